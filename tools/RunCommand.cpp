// hostsim run: what the host does around one run of an external tool.
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "exchange/TJGdata.h"
#include "tools/Answer.h"
#include "tools/BatDirectives.h"
#include "tools/Drawing.h"
#include "tools/HostFile.h"
#include "tools/Hostsim.h"
#include "tools/NativeRun.h"
#include "tools/OptionParser.h"
#include "tools/Process.h"
#include "tools/SelectionFile.h"
#include "tools/ToolFolder.h"
#include "tools/WineRun.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace hostsim {

namespace {

enum class RunMode { Bat, Exe, Native };

struct RunOptions {
  HostEnvironment env;
  RunMode mode = RunMode::Bat;
  WineRequest wine;
  std::string drawing, hostFile, selectionFile;
  std::string bat;  ///< --bat: any tool's BAT; empty: qv42
  std::string folder;
  std::string winePrefix;  ///< --wine-prefix; empty: WINEPREFIX, else hostsim's own
  SelectionCheck selectionCheck = SelectionCheck::Records;
};

/// What the run writes and starts, once the tool folder and its BAT are checked.
struct RunPlan {
  HostFileShape shape;  ///< what the host writes
  std::string exe;      ///< the program the BAT starts
  bool anyTool = false;
};

constexpr const char* kRunHelp =
    "Does what the host does around one run of a tool in FOLDER: writes JWC_TEMP.TXT as\n"
    "prepare does, runs the tool's BAT with Wine's cmd in that folder and waits for it, then\n"
    "reads the answer back as the host does: an answer that still starts with \"hq\" is 未実行\n"
    "(not executed), \"he\" messages are errors, \"h#\" messages notices, \"hd\" deletes the\n"
    "selection; the entities are listed and, with --drawing, added to the drawing.\n"
    "\n"
    "Exit status: 0 when the tool answered; 1 when it refused (\"he\") or did not run (未実行:\n"
    "the answer still starts with \"hq\", or the tool left no JWC_TEMP.TXT); 2 when hostsim\n"
    "itself refused the run, so that no tool answered: bad arguments, no BAT or no program in\n"
    "FOLDER, a BAT hostsim cannot run as the host would (no REM #cd, no program line), a\n"
    "selection file it cannot read or that holds a line that is no record, a point the BAT\n"
    "asks for and --point does not give, a tool that cannot be started or does not end in\n"
    "time, a Wine prefix that cannot be made, a file hostsim cannot write.\n"
    "\n"
    "Without --bat the tool is qv42 (qv42.bat, qv42.exe; --native runs its logic in-process and\n"
    "presses OK; without --press-enter, someone presses OK in its dialog). With --bat NAME.BAT\n"
    "any tool runs: its directives decide what is written (#h0 … #h4 selection, #1 … #99\n"
    "points, #zw, #zz, #zs, #zc, #jww); --native then runs the native build of the program the\n"
    "BAT starts (its name without .exe) instead of Wine. A tool without a window needs no\n"
    "DISPLAY.\n"
    "\n"
    "The environment options are those of hostsim prepare; --host-file replaces them with a\n"
    "host's file recorded earlier.\n"
    "\n"
    "Under Wine the tool runs in the Wine prefix --wine-prefix names, else in $WINEPREFIX, else\n"
    "in hostsim's own, ${XDG_CACHE_HOME:-$HOME/.cache}/hostsim/wineprefix. A prefix is made\n"
    "on first use (about 10 s): 64-bit, with the Japanese locale (LANG=ja_JP.UTF-8, so that\n"
    "the ANSI code page is 932; the locale must be installed) and Japanese fonts mapped to\n"
    "IPA Gothic (Debian package fonts-ipafont-gothic). Besides the prefix, hostsim writes only\n"
    "into FOLDER, the --drawing and --screenshot files and the temporary folder.";

void AddRunOptions(OptionParser& parser, RunOptions& o) {
  AddEnvironmentOptions(parser, o.env);
  parser.Value("--bat", "NAME.BAT", "run this tool's BAT from FOLDER instead of qv42's",
               [&o](const std::string& v) { o.bat = v; });
  parser.Value("--selection", "FILE",
               "with --bat: the selected entities, as host records in UTF-8 or code page 932",
               [&o](const std::string& v) { o.selectionFile = v; });
  parser.Flag(kSelectionAsGivenOption, kSelectionAsGivenHelp,
              [&o] { o.selectionCheck = SelectionCheck::AsGiven; });
  parser.Flag("--native", "no Wine: qv42's logic in-process, or with --bat the native build",
              [&o] { o.mode = RunMode::Native; });
  parser.Flag("--exe", "start the exe under Wine directly instead of through the BAT",
              [&o] { o.mode = RunMode::Exe; });
  parser.Value("--host-file", "FILE",
               "use FILE, copied byte for byte, as the host's JWC_TEMP.TXT instead of writing one",
               [&o](const std::string& v) { o.hostFile = v; });
  parser.Value("--drawing", "FILE", "append the host's file and the answer to this drawing",
               [&o](const std::string& v) { o.drawing = v; });
  parser.Flag("--press-enter", "press Enter in each window of the tool (needs DISPLAY, xdotool)",
              [&o] { o.wine.pressEnter = true; });
  parser.Value("--screenshot", "FILE.png", "with --press-enter: a picture of the first window",
               [&o](const std::string& v) { o.wine.screenshot = v; });
  parser.Value("--timeout", "SECONDS", "end the tool after this long (default 600)",
               [&o](const std::string& v) {
                 o.wine.timeoutSeconds = ReadNumber("--timeout", v);
                 if (o.wine.timeoutSeconds <= 0.0) {
                   ThrowUsage("--timeout", "takes a number of seconds above 0, not '" + v + "'");
                 }
               });
  parser.Value("--wine-prefix", "DIR",
               "the Wine prefix to run in (default $WINEPREFIX, else hostsim's own)",
               [&o](const std::string& v) { o.winePrefix = v; });
}

/// Reads the command line; false when only the help was asked for (and printed).
bool ParseRunOptions(const std::vector<std::string>& args, RunOptions& o, std::ostream& out) {
  OptionParser parser("hostsim run");
  AddRunOptions(parser, o);
  std::vector<std::string> positional = parser.Parse(args);
  if (parser.HelpRequested()) {
    out << parser.Help("hostsim run FOLDER [--bat NAME.BAT] [options]", kRunHelp);
    return false;
  }
  if (positional.size() != 1) {
    ThrowUsage("FOLDER", positional.empty() ? "is needed: the tool folder to run in"
                                            : "is one folder; unexpected '" + positional[1] + "'");
  }
  if (!o.wine.screenshot.empty() && !o.wine.pressEnter) {
    ThrowUsage("--screenshot", "is taken only together with --press-enter");
  }
  if (o.mode == RunMode::Native && (o.wine.pressEnter || !o.wine.screenshot.empty())) {
    ThrowUsage("--press-enter", "is for the Wine run; --native presses OK itself");
  }
  if (!o.hostFile.empty() && (o.env.OptionsGiven > 0 || !o.selectionFile.empty())) {
    ThrowUsage("--host-file", "replaces the environment options; give one or the other");
  }
  if (!o.selectionFile.empty() && o.bat.empty()) {
    ThrowUsage("--selection", "is for a tool run with --bat; qv42 takes no selection");
  }
  o.folder = RequireFolder(positional[0]);
  return true;
}

/// The native build of the program a BAT starts: its name without ".exe".
std::string NativeBuildName(const std::string& exe) { return exe.substr(0, exe.size() - 4); }

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr && *display != '\0';
}

/// qv42's BAT, its exe and the screen its dialog needs, checked as before any tool of its own.
int CheckQv42(const RunOptions& o, RunPlan& plan, std::ostream& err) {
  plan.exe = "qv42.exe";
  if (o.hostFile.empty()) CheckPointsGiven(o.env, plan.shape.points);
  if (o.mode == RunMode::Bat) {
    std::vector<std::string> directives;
    if (!ReadBatDirectives(o.folder + "qv42.bat", directives)) {
      err << "hostsim run: no qv42.bat in " << o.folder << "\n";
      return kExitRefused;
    }
    bool fatal = false;
    for (const std::string& problem : CheckBatDirectives(directives, fatal)) {
      err << "hostsim run: qv42.bat: " << problem << "\n";
    }
    for (const std::string& warning : CheckPrompts(ReadPointPrompts(o.folder + "qv42.bat"))) {
      err << "hostsim run: qv42.bat: " << warning << "\n";
    }
    if (fatal) return kExitRefused;
  }
  if (o.hostFile.empty()) RequirePointsAskedFor(o.env, plan.shape.points);
  if (o.mode == RunMode::Native) return kExitOk;
  if (!util::FileIsPresent(util::FromUtf8(o.folder + plan.exe))) {
    err << "hostsim run: no qv42.exe in " << o.folder << "\n";
    return kExitRefused;
  }
  if (!HasDisplay()) {
    err << "hostsim run: the tool's dialog needs a screen and DISPLAY is not set (start Xvfb "
           "and set DISPLAY, or use --native)\n";
    return kExitRefused;
  }
  return kExitOk;
}

/// The --selection file for a BAT, read and checked; with no selection where the BAT asks for
/// one, notes that nothing is selected (and that its comment is not shown).
int ReadRunSelection(const RunOptions& o, const BatRequest& request,
                     std::vector<std::u16string>& selection, std::vector<std::string>& notes,
                     std::ostream& err) {
  if (!o.selectionFile.empty()) {
    if (request.selection == 0) {
      ThrowUsage("--selection", "is not taken: the BAT asks for no selection (REM #h0)");
    }
    std::string error;
    if (!ReadSelectionFile(o.selectionFile, selection, error, o.selectionCheck)) {
      err << "hostsim run: " << error << "\n";
      return kExitRefused;
    }
  } else if (request.selection != 0 && o.hostFile.empty()) {
    notes.push_back("the BAT asks for a selection (REM #h" + std::to_string(request.selection) +
                    ") and no --selection was given: nothing is selected");
    if (!request.SelectionComment.empty()) {
      notes.push_back("REM #" + request.SelectionComment +
                      ": the comment shown while selecting; hostsim selects nothing itself");
    }
  }
  return kExitOk;
}

/// Any tool's BAT: its directives say what the host writes; its program line what runs. Its
/// notes are printed only once nothing refuses the run.
int CheckAnyTool(const RunOptions& o, RunPlan& plan, std::ostream& out, std::ostream& err) {
  plan.anyTool = true;
  const std::string where = "hostsim run: " + o.bat + ": ";
  std::vector<std::string> directives;
  if (!ReadBatDirectives(o.folder + o.bat, directives)) {
    err << "hostsim run: no " << o.bat << " in " << o.folder << "\n";
    return kExitRefused;
  }
  BatRequest request = ParseBatDirectives(directives);
  bool fatal = false;
  for (const std::string& problem : CheckBatRequest(request, fatal))
    err << where << problem << "\n";
  for (const std::string& warning : CheckPrompts(ReadPointPrompts(o.folder + o.bat))) {
    err << where << warning << "\n";
  }
  if (fatal) return kExitRefused;
  if (o.hostFile.empty()) {
    CheckPointsGiven(o.env, request.points);
    RequirePointsAskedFor(o.env, request.points);
  }
  std::vector<std::u16string> selection;
  std::vector<std::string> notes = request.notes;
  if (ReadRunSelection(o, request, selection, notes, err) != kExitOk) return kExitRefused;
  plan.shape = ShapeFor(request, selection);
  BatProgram program = ReadBatProgram(o.folder + o.bat);
  if (program.exe.empty()) {
    err << where << "no line starts a program (….exe)\n";
    return kExitRefused;
  }
  if (!program.waits) {
    err << where << "the program line does not wait (start without /wait): the host would "
        << "read \"hq\" back before the tool has answered\n";
  }
  plan.exe = program.exe;
  if (o.mode != RunMode::Native && !FolderHoldsFile(o.folder, plan.exe)) {
    err << "hostsim run: no " << plan.exe << " in " << o.folder << " (the program " << o.bat
        << " starts)\n";
    return kExitRefused;
  }
  if (o.mode == RunMode::Native &&
      !util::FileIsPresent(util::FromUtf8(o.folder + NativeBuildName(plan.exe)))) {
    err << "hostsim run: no " << NativeBuildName(plan.exe) << " in " << o.folder
        << " (the native build of " << plan.exe << ")\n";
    return kExitRefused;
  }
  for (const std::string& note : notes) out << "note: " << note << "\n";
  return kExitOk;
}

/// Writes the host's side of the exchange file; hostLines receives what went into it.
int WriteHostSide(const RunOptions& o, const RunPlan& plan, std::vector<std::u16string>& hostLines,
                  std::ostream& err) {
  std::string tempFile = TempFilePath(o.folder);
  if (o.hostFile.empty()) {
    hostLines = HostFileLines(o.env, plan.shape);
    if (!WriteHostFile(util::FromUtf8(tempFile), o.env, plan.shape)) {
      err << "hostsim run: cannot write " << tempFile << "\n";
      return kExitRefused;
    }
    return kExitOk;
  }
  util::LoadedText recorded = util::LoadTextFile(util::FromUtf8(o.hostFile));
  std::error_code ec;
  if (!recorded.ok ||
      !std::filesystem::copy_file(o.hostFile, tempFile,
                                  std::filesystem::copy_options::overwrite_existing, ec)) {
    err << "hostsim run: cannot copy " << o.hostFile << " to " << tempFile << "\n";
    return kExitRefused;
  }
  hostLines = std::move(recorded.lines);
  return kExitOk;
}

/// The native build of a tool, run in the tool folder.
int RunNativeProgram(const RunOptions& o, const RunPlan& plan, std::ostream& err) {
  std::string stem = NativeBuildName(plan.exe);
  std::string program = o.folder + stem;
  ProcessResult r = RunProcess({program}, o.folder, o.wine.timeoutSeconds);
  if (!r.started || r.timedOut) {
    err << "hostsim run: " << (r.started ? program + " did not end in time" : r.error) << "\n";
    return kExitRefused;
  }
  if (!r.output.empty()) err << stem << ": " << r.output << (r.output.back() == '\n' ? "" : "\n");
  return kExitOk;
}

int RunUnderWineAndReport(RunOptions& o, const RunPlan& plan, std::ostream& out,
                          std::ostream& err) {
  o.wine.folder = o.folder;
  o.wine.viaBat = o.mode == RunMode::Bat;
  o.wine.bat = plan.anyTool ? o.bat : "qv42.bat";
  o.wine.exe = plan.exe;
  if (plan.anyTool && !HasDisplay()) {
    out << "note: DISPLAY is not set: the tool runs without a screen, so a window it opens "
           "cannot appear (give it one, e.g. from Xvfb, if it has a window)\n";
  }
  std::string error;
  o.wine.prefix = ChooseWinePrefix(o.winePrefix, error);
  if (o.wine.prefix.empty()) {
    err << "hostsim run: " << error << "\n";
    return kExitRefused;
  }
  out << "note: under Wine in the prefix " << o.wine.prefix << "\n";
  WineOutcome result = RunUnderWine(o.wine);
  if (!result.started || result.timedOut || !result.error.empty()) {
    err << "hostsim run: " << result.error << "\n";
    return kExitRefused;
  }
  if (o.wine.pressEnter) {
    out << "pressed Enter in " << result.windowsSeen << " window"
        << (result.windowsSeen == 1 ? "" : "s") << " of the tool\n";
  }
  if (!o.wine.screenshot.empty()) {
    if (result.screenshotTaken) {
      out << "wrote " << o.wine.screenshot << "\n";
    } else {
      err << "hostsim run: no picture of the dialog could be taken\n";
    }
  }
  return kExitOk;
}

int StartTool(RunOptions& o, const RunPlan& plan, std::ostream& out, std::ostream& err) {
  if (o.mode != RunMode::Native) return RunUnderWineAndReport(o, plan, out, err);
  if (plan.anyTool) return RunNativeProgram(o, plan, err);
  NativeOutcome native = RunNative(o.folder);
  for (const std::string& message : native.messages) out << "message box: " << message << "\n";
  if (native.opened && !native.confirmed) out << "an OK check failed: the run was cancelled\n";
  return kExitOk;
}

/// What the entities of an answer are, e.g. "5 lines, 1 text, 2 markers".
std::string DescribeAnswer(const TJGdata& jg) {
  struct Kind {
    int count;
    const char* one;
    const char* many;
  };
  const Kind kinds[] = {
      {jg.EntLineN, "line", "lines"},
      {jg.EntCircN, "circle", "circles"},
      {jg.EntArcN, "arc", "arcs"},
      {jg.EntTextN, "text", "texts"},
      {jg.EntPntN, "point", "points"},
      {jg.EntMarkN, "marker", "markers"},
      {jg.EntDimN, "dimension", "dimensions"},
      {jg.EntBlkN, "block", "blocks"},
      {jg.EntSld2N + jg.EntSld3N + jg.EntSld4N + jg.EntSldCN + jg.EntSldEN + jg.EntSldON +
           jg.EntSldGN,
       "solid", "solids"},
  };
  std::string text;
  for (const Kind& k : kinds) {
    if (k.count == 0) continue;
    text += (text.empty() ? "" : ", ") + std::to_string(k.count) + " " +
            (k.count == 1 ? k.one : k.many);
  }
  return text.empty() ? "nothing to draw" : text;
}

/// The drawing after the run, as the host has it: the host's file without the selection when
/// the answer deleted it, then what the answer draws.
std::vector<std::u16string> DrawingLines(const RunOptions& o, const RunPlan& plan,
                                         const std::vector<std::u16string>& hostLines,
                                         const AnswerControl& control) {
  std::vector<std::u16string> lines = hostLines;
  if (control.deleteSelection && plan.anyTool && o.hostFile.empty()) {
    HostFileShape header = plan.shape;
    header.selection.clear();
    lines = HostFileLines(o.env, header);
  }
  lines.insert(lines.end(), control.drawn.begin(), control.drawn.end());
  return lines;
}

/// Reads the answer back as the host does and reports it.
int ReadAnswer(const RunOptions& o, const RunPlan& plan,
               const std::vector<std::u16string>& hostLines, std::ostream& out, std::ostream& err) {
  std::string tempFile = TempFilePath(o.folder);
  util::LoadedText answer = util::LoadTextFile(util::FromUtf8(tempFile));
  if (!answer.ok) {
    err << "hostsim run: 未実行: the tool left no " << tempFile << "\n";
    return kExitFailed;
  }
  AnswerControl control = ReadAnswerControl(answer.lines);
  if (control.notExecuted) {
    out << "未実行: " << tempFile << " still starts with \"hq\": the tool drew nothing\n";
    return kExitFailed;
  }
  for (const std::string& line : DescribeControl(control)) out << line << "\n";
  TJGdata jg;
  std::string error;
  ReadDrawing({tempFile}, jg, error);
  out << "answer: " << answer.lines.size() << " lines ("
      << (answer.encoding == util::TextEncoding::Utf8Bom ? "UTF-8" : "code page 932")
      << "), drawn: " << DescribeAnswer(jg) << "\n";
  if (!o.drawing.empty()) {
    if (!AppendToDrawing(o.drawing, DrawingLines(o, plan, hostLines, control))) {
      err << "hostsim run: cannot write the drawing " << o.drawing << "\n";
      return kExitRefused;
    }
    out << "added to " << o.drawing << "\n";
  }
  return control.errors.empty() ? kExitOk : kExitFailed;
}

}  // namespace

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  RunOptions o;
  if (!ParseRunOptions(args, o, out)) return kExitOk;
  RunPlan plan;
  int status = o.bat.empty() ? CheckQv42(o, plan, err) : CheckAnyTool(o, plan, out, err);
  if (status != kExitOk) return status;
  std::vector<std::u16string> hostLines;
  if ((status = WriteHostSide(o, plan, hostLines, err)) != kExitOk) return status;
  if ((status = StartTool(o, plan, out, err)) != kExitOk) return status;
  return ReadAnswer(o, plan, hostLines, out, err);
}

}  // namespace hostsim
