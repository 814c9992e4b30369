#pragma once
// The "REM #…" directives of a tool's BAT file, which tell the host what to ask for and what to
// write into JWC_TEMP.TXT before it starts the tool, and the program line that starts the tool.

#include <string>
#include <vector>

namespace hostsim {

/// The directives of the BAT (the text after "#" up to the first blank: "jww", "cd", "h0",
/// "zw", "1<prompt>", "e"), in order. Only lines whose "#" stands within their first 10 bytes
/// (in the BAT's code page) count, as the host reads them; reading stops at "#e".
/// False when the file cannot be read.
bool ReadBatDirectives(const std::string& batFile, std::vector<std::string>& directives);

/// The prompt of an indicated point ("REM #1<prompt>"), as the host shows it in its control bar.
struct PointPrompt {
  int Number = 0;
  std::string Prompt;  ///< the text after "#<n>", in the BAT's code page 932 bytes
};

/// The prompts of the points the BAT asks for, in order. Empty when the file cannot be read.
std::vector<PointPrompt> ReadPointPrompts(const std::string& batFile);

/// The longest prompt, in code page 932 bytes, that the host's control bar was seen to show
/// whole, with a margin.
constexpr std::size_t kPromptBytes = 40;

/// What the host's control bar shows of a prompt (code page 932 bytes): only its last 44 bytes,
/// from the first whole character among them; as UTF-8.
std::string ControlBarText(const std::string& prompt);

/// One warning for each prompt longer than kPromptBytes, with what the control bar would show.
std::vector<std::string> CheckPrompts(const std::vector<PointPrompt>& prompts);

/// What the host would do differently from hostsim's assumptions for qv42 (one indicated point,
/// no selection, widths, Windows records, the BAT's folder as the current one): one line per
/// problem; fatal is set when the tool could not find or answer the exchange file at all.
std::vector<std::string> CheckBatDirectives(const std::vector<std::string>& directives,
                                            bool& fatal);

/// What a BAT asks of the host, for any tool.
struct BatRequest {
  bool WindowsFormat = false;  ///< "#jww": font records and dimension objects
  bool OldFormat = false;      ///< "#jw"
  bool ToolFolder = false;     ///< "#cd": JWC_TEMP.TXT goes beside the BAT
  /// 0 none ("#h0"), 1 to 4 the kinds of range selection ("#h1" … "#h4"); 1 when no "#h…".
  int Selection = 1;
  std::vector<int> Points;  ///< indicated points asked for ("#1" … "#99"), in order
  bool Widths = false;      ///< "#zw": "lw" records are written
  bool Attributes = false;  ///< "#zz": "z1" … "z5" are written
  bool PaperSize = false;   ///< "#zs": "hzs" is written
  bool BasePoints = false;  ///< "#zc": text base points "cc" are written
  bool Ended = false;       ///< "#e" was seen
  /// "#hc…" as written: the comment the host shows while the user selects, which matters only
  /// to a run without a selection given (hostsim selects nothing itself).
  std::string SelectionComment;
  /// Directives that hostsim takes but does not act out, each with what that means for the run.
  std::vector<std::string> Notes;
  /// Directives hostsim cannot stand in for (menus, control-bar options): the run would differ.
  std::vector<std::string> Unsupported;
  /// Texts after "#" that are no directive of the host.
  std::vector<std::string> Unknown;
};

/// Reads the directives (as ReadBatDirectives gives them) the way the host does.
BatRequest ParseBatDirectives(const std::vector<std::string>& directives);

/// Problems of a BAT for any tool, one line each; fatal when hostsim cannot run it as the host
/// would (no "#cd", an unsupported directive).
std::vector<std::string> CheckBatRequest(const BatRequest& request, bool& fatal);

/// The program a BAT starts: the last "….exe" named on a line outside the directives, without
/// its folder ("%~dp0" and the like); waits tells whether the line waits for it ("start /wait",
/// or no "start" at all). An empty exe when no line names one.
struct BatProgram {
  std::string Exe;
  bool Waits = false;
};
BatProgram ReadBatProgram(const std::string& batFile);

}  // namespace hostsim
