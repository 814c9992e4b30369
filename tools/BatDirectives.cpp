/*
 * Reads a BAT's "REM #" lines and words the problems a run with them would meet. ReadBatDirectives
 * and ReadPointPrompts share one scanner, ForEachDirective, so they agree on which lines count. A
 * directive list then goes to CheckBatDirectives, which looks for fixed names, or through
 * ParseBatDirectives, whose rule table fills the BatRequest that CheckBatRequest judges. Prompts
 * go to CheckPrompts, which quotes ControlBarText. ReadBatProgram makes its own pass over the
 * file, because it needs the other lines.
 */
#include "tools/BatDirectives.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "util/Platform.h"
#include "util/Text.h"

namespace hostsim {

namespace {

/// The host looks for a directive's "#" only this far into a line.
constexpr std::size_t kDirectiveColumn = 10;
/// How many bytes of a prompt the host's control bar shows: the last ones.
constexpr std::size_t kControlBarBytes = 44;

bool Has(const std::vector<std::string>& directives, const std::string& name) {
  for (const std::string& d : directives) {
    if (d == name) return true;
  }
  return false;
}

}  // namespace

namespace {

/// Hands the text after "#" of every directive line to onDirective, in order, up to "#e", as the
/// host finds them. False when the file cannot be read.
bool ForEachDirective(const std::string& batFile,
                      const std::function<void(const std::u16string& rest)>& onDirective) {
  util::LoadedText text = util::LoadTextFile(util::FromUtf8(batFile));
  if (!text.Ok) return false;
  for (const std::u16string& line : text.Lines) {
    std::size_t hash = line.find(u'#');
    if (hash == std::u16string::npos) continue;
    // The width is counted in encoded bytes, not characters: "REM #" has 4 bytes before the "#"
    // and passes, while five two-byte characters before it already make 10 and rule the line out.
    if (util::EncodeAnsi(line.substr(0, hash)).size() >= kDirectiveColumn) continue;
    std::u16string rest = line.substr(hash + 1);
    // Only the first "#" of a line is looked at, so one followed by a blank or by nothing drops
    // the whole line, even if another "#" comes later.
    if (rest.empty() || rest[0] == u' ' || rest[0] == u'\t') continue;
    onDirective(rest);
    // The test comes after the call, so callers receive the "e" itself and can tell that the
    // directives were ended. A longer word such as "end" does not stop the reading.
    if (rest == u"e" || rest.rfind(u"e ", 0) == 0 || rest.rfind(u"e\t", 0) == 0) break;
  }
  return true;
}

/// Whether a byte of code page 932 starts a two-byte character.
bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace

bool ReadBatDirectives(const std::string& batFile, std::vector<std::string>& directives) {
  // Directives are appended, so what the caller's list already holds stays in front. With no blank
  // in the text, find_first_of gives npos and substr keeps all of it.
  return ForEachDirective(batFile, [&directives](const std::u16string& rest) {
    directives.push_back(util::ToUtf8(rest.substr(0, rest.find_first_of(u" \t"))));
  });
}

std::vector<PointPrompt> ReadPointPrompts(const std::string& batFile) {
  std::vector<PointPrompt> prompts;
  ForEachDirective(batFile, [&prompts](const std::u16string& rest) {
    // A number with nothing behind it makes digits npos, which is greater than 2, so a bare "#1"
    // yields no entry here. Three digits or more are left out the same way.
    std::size_t digits = rest.find_first_not_of(u"0123456789");
    if (digits == 0 || digits > 2) return;
    std::string number = util::ToUtf8(rest.substr(0, digits));
    if (number == "0") return;
    // Unlike ReadBatDirectives, this keeps blanks: "1 Pick one" becomes number 1 with the prompt "
    // Pick one", and the leading blank counts toward its bytes.
    prompts.push_back({std::stoi(number), util::EncodeAnsi(rest.substr(digits))});
  });
  return prompts;
}

std::string ControlBarText(const std::string& prompt) {
  if (prompt.size() <= kControlBarBytes) return util::ToUtf8(util::DecodeAnsi(prompt));
  // The walk starts at the front because the second byte of a character can have the value of a
  // lead byte, so a cut in the middle cannot be judged by itself. With 25 two-byte characters and
  // one ASCII letter, 51 bytes, cut is 7; k steps 2, 4, 6, 8 and 43 bytes are shown.
  std::size_t cut = prompt.size() - kControlBarBytes, k = 0;
  while (k < cut) k += IsLeadByte(static_cast<unsigned char>(prompt[k])) ? 2 : 1;
  return util::ToUtf8(util::DecodeAnsi(prompt.substr(k)));
}

std::vector<std::string> CheckPrompts(const std::vector<PointPrompt>& prompts) {
  std::vector<std::string> warnings;
  for (const PointPrompt& p : prompts) {
    if (p.Prompt.size() <= kPromptBytes) continue;
    const std::string head = "the prompt of REM #" + std::to_string(p.Number) + " is " +
                             std::to_string(p.Prompt.size()) + " bytes in code page 932; ";
    const std::string keep = " (keep it within " + std::to_string(kPromptBytes) + " bytes)";
    // Up to the bar's width the whole prompt shows; only beyond it is there a cut to quote.
    if (p.Prompt.size() <= kControlBarBytes) {
      // Reached for 41 to 44 bytes: over the advised length but still shown whole.
      warnings.push_back(head + "the host's control bar shows at most the last " +
                         std::to_string(kControlBarBytes) +
                         ", so all of it shows, with no margin left" + keep);
      continue;
    }
    warnings.push_back(head + "the host's control bar shows only its last " +
                       std::to_string(kControlBarBytes) + ": \"" + ControlBarText(p.Prompt) + "\"" +
                       keep);
  }
  return warnings;
}

std::vector<std::string> CheckBatDirectives(const std::vector<std::string>& directives,
                                            bool& fatal) {
  std::vector<std::string> problems;
  // Both checks reset fatal before looking, so a caller that combines their results must save the
  // flag between calls.
  fatal = false;
  if (!Has(directives, "cd")) {
    fatal = true;
    problems.push_back(
        "no REM #cd: the host would write JWC_TEMP.TXT into its own folder, where the tool "
        "never looks");
  }
  bool point = false;
  for (const std::string& d : directives) {
    // The prompt is part of the directive's text, so "1Pick" has to be found by its first
    // character; Has compares whole texts and would miss it.
    if (!d.empty() && d[0] == '1') point = true;
  }
  if (!point) problems.push_back("no REM #1: the host would not ask for the point to dimension");
  if (!Has(directives, "h0")) {
    problems.push_back("no REM #h0: the host would ask for a range before the point");
  }
  if (!Has(directives, "jww")) {
    problems.push_back("no REM #jww: the host would write the old format without font records");
  }
  if (!Has(directives, "zw")) {
    problems.push_back("no REM #zw: the host would neither report nor take line widths");
  }
  if (!Has(directives, "e")) problems.push_back("no REM #e: the directives do not end");
  return problems;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Lower(std::string text) {
  // tolower needs a value in the range of unsigned char, and the bytes of UTF-8 text above 0x7F
  // can be negative as plain char. The length does not change, so ReadBatProgram can use positions
  // found in the lowered line on the original one.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

void Note(BatRequest& r, const std::string& d, const std::string& what) {
  r.Notes.push_back("REM #" + d + ": " + what);
}
void Unsupported(BatRequest& r, const std::string& d, const std::string& what) {
  r.Unsupported.push_back("REM #" + d + ": " + what);
}

/// The "#h…" family: selection kinds, their comment, the drawing's name, the origin, item
/// menus, and the kinds "hd" leaves alone.
void ApplySelectionDirective(BatRequest& r, const std::string& d) {
  if (d.size() == 2 && d[1] >= '0' && d[1] <= '4') {
    // When several such directives are given, the last one decides.
    r.Selection = d[1] - '0';
  } else if (d.rfind("hc", 0) == 0) {
    r.SelectionComment = d;
  } else if (d == "hf") {
    Note(r, d,
         "hostsim's drawing was never saved, so no file= record is written, as the host does");
  } else if (d == "hp") {
    Note(r, d, "the coordinates hostsim writes are taken as measured from the paper's corner");
  } else if (d.rfind("hm", 0) == 0) {
    Unsupported(r, d, "item menus are not acted out by hostsim");
  } else if (d.size() >= 3 && d.rfind("ht", 0) == 0 && IsDigit(d[2])) {
    Note(r, d, "hostsim's drawing loses every selected entity on hd, exempt kinds included");
  } else {
    // The table's "h" rule takes every directive that starts with "h", so ParseBatDirectives
    // counts it as taken; leftovers such as "h5" must be recorded here or they would vanish.
    r.Unknown.push_back(d);
  }
}

enum class MatchKind { Exact, Prefix };

struct DirectiveRule {
  const char* Name;
  MatchKind Match;
  // A plain function pointer, so the table's lambdas cannot capture anything; all they work on
  // comes in through r and d.
  void (*Apply)(BatRequest& r, const std::string& d);
};

/// The host's directives, tried in order; the first that matches takes the directive. The
/// indicated points ("#1" … "#99") are read before this table.
const DirectiveRule kDirectiveRules[] = {
    {"jww", MatchKind::Exact, [](BatRequest& r, const std::string&) { r.WindowsFormat = true; }},
    {"jw", MatchKind::Exact, [](BatRequest& r, const std::string&) { r.OldFormat = true; }},
    {"cd", MatchKind::Exact, [](BatRequest& r, const std::string&) { r.ToolFolder = true; }},
    {"e", MatchKind::Exact, [](BatRequest& r, const std::string&) { r.Ended = true; }},
    {"h", MatchKind::Prefix, ApplySelectionDirective},
    {"zw", MatchKind::Exact, [](BatRequest& r, const std::string&) { r.Widths = true; }},
    {"zz", MatchKind::Exact, [](BatRequest& r, const std::string&) { r.Attributes = true; }},
    {"zs", MatchKind::Exact, [](BatRequest& r, const std::string&) { r.PaperSize = true; }},
    {"zc", MatchKind::Exact, [](BatRequest& r, const std::string&) { r.BasePoints = true; }},
    {"g0", MatchKind::Exact,
     [](BatRequest& r, const std::string& d) {
       Note(r, d, "the selection is the --selection file, whatever its layer groups");
     }},
    {"g1", MatchKind::Exact,
     [](BatRequest& r, const std::string& d) {
       Note(r, d, "the selection is the --selection file, whatever its layer groups");
     }},
    {"gn", MatchKind::Exact,
     [](BatRequest& r, const std::string& d) {
       Note(r, d, "hostsim writes no layer-group or layer states and names");
     }},
    {"0", MatchKind::Exact,
     [](BatRequest& r, const std::string& d) {
       // PointNumber returns 0 for "0", which is how this directive gets past the point check and
       // reaches the table.
       Unsupported(r, d, "hostsim does not move the origin of the data to an indicated point");
     }},
    {":", MatchKind::Prefix,
     [](BatRequest& r, const std::string& d) {
       Unsupported(r, d, "item menus are not acted out by hostsim");
     }},
    {"c", MatchKind::Prefix,
     [](BatRequest& r, const std::string& d) {
       // This prefix would also match "cd". The exact "cd" rule stands earlier in the table and
       // must stay there, or every BAT with "#cd" would be reported as unsupported.
       Unsupported(r, d, "options typed in the control bar are not acted out by hostsim");
     }},
    {"f", MatchKind::Prefix,
     [](BatRequest& r, const std::string& d) {
       Unsupported(r, d, "options typed in the control bar are not acted out by hostsim");
     }},
};

/// "#1" … "#99" with the prompt behind the number; 0 when the directive is not one.
int PointNumber(const std::string& d) {
  // Counting goes on to a third digit only to reject it: "12Pick" gives 12, while "100" stops at 3
  // and gives 0. The limit also keeps stoi from overflowing.
  std::size_t digits = 0;
  while (digits < d.size() && digits < 3 && IsDigit(d[digits])) ++digits;
  if (digits == 0 || digits == 3) return 0;
  int n = std::stoi(d.substr(0, digits));
  return n >= 1 && n <= 99 ? n : 0;
}

}  // namespace

BatRequest ParseBatDirectives(const std::vector<std::string>& directives) {
  BatRequest r;
  for (const std::string& d : directives) {
    // Points are taken before the table is tried, and repeated numbers are kept as often as they
    // occur.
    if (int n = PointNumber(d); n > 0) {
      r.Points.push_back(n);
      continue;
    }
    bool taken = false;
    for (const DirectiveRule& rule : kDirectiveRules) {
      bool matches = rule.Match == MatchKind::Exact ? d == rule.Name : d.rfind(rule.Name, 0) == 0;
      if (!matches) continue;
      rule.Apply(r, d);
      taken = true;
      break;
    }
    if (!taken) r.Unknown.push_back(d);
  }
  return r;
}

std::vector<std::string> CheckBatRequest(const BatRequest& request, bool& fatal) {
  std::vector<std::string> problems;
  fatal = false;
  if (!request.ToolFolder) {
    fatal = true;
    problems.push_back(
        "no REM #cd: the host would write JWC_TEMP.TXT into its own folder, where the tool "
        "never looks");
  }
  for (const std::string& u : request.Unsupported) {
    // An unsupported directive is fatal, whereas the unknown ones below are only reported. Notes
    // are not turned into problems here.
    fatal = true;
    problems.push_back(u);
  }
  for (const std::string& u : request.Unknown) {
    problems.push_back("REM #" + u + " is no directive of the host; hostsim ignores it");
  }
  if (!request.WindowsFormat && !request.OldFormat) {
    problems.push_back("neither REM #jww nor REM #jw: the host needs to know the data format");
  }
  if (!request.Ended) problems.push_back("no REM #e: the directives do not end");
  return problems;
}

BatProgram ReadBatProgram(const std::string& batFile) {
  BatProgram program;
  util::LoadedText text = util::LoadTextFile(util::FromUtf8(batFile));
  if (!text.Ok) return program;
  for (const std::u16string& wide : text.Lines) {
    std::string line = util::ToUtf8(wide);
    std::string lower = Lower(line);
    // Leading blanks and the "@" that silences echo are skipped first, so "@rem" lines are passed
    // over like "rem" ones.
    std::size_t first = lower.find_first_not_of(" \t@");
    if (first == std::string::npos || lower.compare(first, 3, "rem") == 0 ||
        lower.compare(first, 2, "::") == 0) {
      continue;
    }
    std::size_t dotExe = lower.rfind(".exe");
    if (dotExe == std::string::npos) continue;
    // The search runs back from ".exe" to the nearest quote, slash or blank. In start /wait ""
    // "%~dp0qv42.exe" it stops at the last opening quote, giving "%~dp0qv42.exe", and dropping the
    // 5 characters of "%~dp0" leaves "qv42.exe".
    std::size_t start = line.find_last_of("\"\\/ ", dotExe);
    start = start == std::string::npos ? 0 : start + 1;
    std::string name = line.substr(start, dotExe + 4 - start);
    if (name.rfind("%~dp0", 0) == 0) name = name.substr(5);
    // A bare ".exe" names no program; skipping it keeps what an earlier line gave.
    if (name.size() <= 4) continue;
    // Each later match overwrites Exe and Waits together, so both describe the same line, the last
    // one that names a program.
    program.Exe = name;
    program.Waits =
        lower.find("start") == std::string::npos || lower.find("/wait") != std::string::npos;
  }
  return program;
}

}  // namespace hostsim
