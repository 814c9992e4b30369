// hostsim run: what the host does around one run of an external tool.
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "exchange/TJGdata.h"
#include "tools/Answer.h"
#include "tools/BatDirectives.h"
#include "tools/BatFileChecks.h"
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

// How the tool gets started. For a tool named with --bat its BAT is read in all three modes, since
// its directives shape the host's file and its program line names the exe; for qv42 only Bat mode
// opens the BAT.
enum class RunMode { Bat, Exe, Native };

// Filled by ParseRunOptions, but not final after it: FindBat replaces Bat with the name on disk,
// and RunUnderWineAndReport completes Wine just before the start.
struct RunOptions {
  HostEnvironment Env;
  RunMode Mode = RunMode::Bat;
  WineRequest Wine;
  std::string Drawing, HostFile, SelectionFile;
  std::string Bat;  ///< --bat: any tool's BAT; empty: qv42
  std::string Folder;
  std::string WinePrefix;  ///< --wine-prefix; empty: WINEPREFIX, else hostsim's own
  SelectionCheck CheckSelection = SelectionCheck::Records;
};

/// What the run writes and starts, once the tool folder and its BAT are checked.
struct RunPlan {
  // Stays as constructed for qv42; for any other tool CheckAnyTool derives it from the BAT's
  // directives and the selection.
  HostFileShape Shape;  ///< what the host writes
  std::string Exe;      ///< the program the BAT starts
  bool AnyTool = false;
};

// The three exit statuses described here are kExitOk, kExitFailed and kExitRefused as the
// functions below return them, so a changed return path needs a matching change in this text.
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

// The callbacks keep a reference to o and run while the parser parses, so o has to outlive the
// parser.
void AddRunOptions(OptionParser& parser, RunOptions& o) {
  AddEnvironmentOptions(parser, o.Env);
  parser.Value("--bat", "NAME.BAT", "run this tool's BAT from FOLDER instead of qv42's",
               [&o](const std::string& v) { o.Bat = v; });
  parser.Value("--selection", "FILE",
               "with --bat: the selected entities, as host records in UTF-8 or code page 932",
               [&o](const std::string& v) { o.SelectionFile = v; });
  parser.Flag(kSelectionAsGivenOption, kSelectionAsGivenHelp,
              [&o] { o.CheckSelection = SelectionCheck::AsGiven; });
  // --native and --exe set the same field, so when both are given the callback that runs last
  // decides the mode.
  parser.Flag("--native", "no Wine: qv42's logic in-process, or with --bat the native build",
              [&o] { o.Mode = RunMode::Native; });
  parser.Flag("--exe", "start the exe under Wine directly instead of through the BAT",
              [&o] { o.Mode = RunMode::Exe; });
  parser.Value("--host-file", "FILE",
               "use FILE, copied byte for byte, as the host's JWC_TEMP.TXT instead of writing one",
               [&o](const std::string& v) { o.HostFile = v; });
  parser.Value("--drawing", "FILE", "append the host's file and the answer to this drawing",
               [&o](const std::string& v) { o.Drawing = v; });
  parser.Flag("--press-enter", "press Enter in each window of the tool (needs DISPLAY, xdotool)",
              [&o] { o.Wine.PressEnter = true; });
  parser.Value("--screenshot", "FILE.png", "with --press-enter: a picture of the first window",
               [&o](const std::string& v) { o.Wine.Screenshot = v; });
  parser.Value("--timeout", "SECONDS", "end the tool after this long (default 600)",
               [&o](const std::string& v) {
                 o.Wine.TimeoutSeconds = ReadNumber("--timeout", v);
                 // Zero is refused along with negative values, so no run starts with a limit that
                 // has already passed.
                 if (o.Wine.TimeoutSeconds <= 0.0) {
                   ThrowUsage("--timeout", "takes a number of seconds above 0, not '" + v + "'");
                 }
               });
  parser.Value("--wine-prefix", "DIR",
               "the Wine prefix to run in (default $WINEPREFIX, else hostsim's own)",
               [&o](const std::string& v) { o.WinePrefix = v; });
}

/// Reads the command line; false when only the help was asked for (and printed).
bool ParseRunOptions(const std::vector<std::string>& args, RunOptions& o, std::ostream& out) {
  OptionParser parser("hostsim run");
  AddRunOptions(parser, o);
  std::vector<std::string> positional = parser.Parse(args);
  // Help is looked at before the folder is counted; otherwise asking for help without a FOLDER
  // would end in a usage error.
  if (parser.HelpRequested()) {
    out << parser.Help("hostsim run FOLDER [--bat NAME.BAT] [options]", kRunHelp);
    return false;
  }
  // ThrowUsage must not return, here and in the checks below: positional[0] is read further down
  // on the strength of this test.
  if (positional.size() != 1) {
    ThrowUsage("FOLDER", positional.empty() ? "is needed: the tool folder to run in"
                                            : "is one folder; unexpected '" + positional[1] + "'");
  }
  if (!o.Wine.Screenshot.empty() && !o.Wine.PressEnter) {
    ThrowUsage("--screenshot", "is taken only together with --press-enter");
  }
  // A screenshot without --press-enter has already been turned away above, so what reaches this
  // test with --native is --press-enter, with or without a screenshot.
  if (o.Mode == RunMode::Native && (o.Wine.PressEnter || !o.Wine.Screenshot.empty())) {
    ThrowUsage("--press-enter", "is for the Wine run; --native presses OK itself");
  }
  // A recorded file already holds the environment and the selection, so options that would shape a
  // written one have nothing left to act on. Even a single environment option is enough for the
  // refusal.
  if (!o.HostFile.empty() && (o.Env.OptionsGiven > 0 || !o.SelectionFile.empty())) {
    ThrowUsage("--host-file", "replaces the environment options; give one or the other");
  }
  if (!o.SelectionFile.empty() && o.Bat.empty()) {
    ThrowUsage("--selection", "is for a tool run with --bat; qv42 takes no selection");
  }
  // File names are appended straight to Folder from here on (Folder + "qv42.bat"), so it has to
  // end in a path separator.
  o.Folder = RequireFolder(positional[0]);
  return true;
}

/// The native build of the program a BAT starts: its name without ".exe".
std::string NativeBuildName(const std::string& exe) { return exe.substr(0, exe.size() - 4); }

// A DISPLAY that is set but empty counts as no screen, the same as one that is not set.
bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr && *display != '\0';
}

/// qv42's BAT, its exe and the screen its dialog needs, checked as before any tool of its own.
int CheckQv42(const RunOptions& o, RunPlan& plan, std::ostream& err) {
  plan.Exe = "qv42.exe";
  // Points matter only when hostsim writes the host's file itself; with --host-file both point
  // checks are skipped.
  if (o.HostFile.empty()) CheckPointsGiven(o.Env, plan.Shape.Points);
  if (o.Mode == RunMode::Bat) {
    std::vector<std::string> directives;
    if (!ReadBatDirectives(o.Folder + "qv42.bat", directives)) {
      err << "hostsim run: no qv42.bat in " << o.Folder << "\n";
      return kExitRefused;
    }
    // Problems and warnings are all printed before fatal is acted on, so one run shows the user
    // everything there is to correct. Problems that leave fatal unset are reported and the run
    // goes on.
    bool fatal = false;
    for (const std::string& problem : CheckBatDirectives(directives, fatal)) {
      err << "hostsim run: qv42.bat: " << problem << "\n";
    }
    for (const std::string& warning : BatWarnings(o.Folder + "qv42.bat")) {
      err << "hostsim run: qv42.bat: " << warning << "\n";
    }
    if (fatal) return kExitRefused;
  }
  if (o.HostFile.empty()) RequirePointsAskedFor(o.Env, plan.Shape.Points);
  // The native run of qv42 happens inside this process, so it needs neither the exe nor a screen
  // and skips the two checks below.
  if (o.Mode == RunMode::Native) return kExitOk;
  if (!util::FileIsPresent(util::FromUtf8(o.Folder + plan.Exe))) {
    err << "hostsim run: no qv42.exe in " << o.Folder << "\n";
    return kExitRefused;
  }
  // A missing screen refuses the run for qv42, because its dialog has to be answered; for other
  // tools RunUnderWineAndReport only prints a note, as they may have no window.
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
  if (!o.SelectionFile.empty()) {
    // A request value of 0 means the BAT asks for no selection. A file given all the same is a
    // usage error, so that the user does not believe the tool received it.
    if (request.Selection == 0) {
      ThrowUsage("--selection", "is not taken: the BAT asks for no selection (REM #h0)");
    }
    std::string error;
    if (!ReadSelectionFile(o.SelectionFile, selection, error, o.CheckSelection)) {
      err << "hostsim run: " << error << "\n";
      return kExitRefused;
    }
  } else if (request.Selection != 0 && o.HostFile.empty()) {
    // This is a note and no refusal: the run goes on with an empty selection. With --host-file it
    // is not given, since the selection is then whatever the recorded file holds.
    notes.push_back("the BAT asks for a selection (REM #h" + std::to_string(request.Selection) +
                    ") and no --selection was given: nothing is selected");
    if (!request.SelectionComment.empty()) {
      notes.push_back("REM #" + request.SelectionComment +
                      ": the comment shown while selecting; hostsim selects nothing itself");
    }
  }
  return kExitOk;
}

/// The BAT as the host on Windows finds it, its letters compared without case: o.Bat becomes
/// the name of the file that is there.
int FindBat(RunOptions& o, std::ostream& out, std::ostream& err) {
  // Receives the names that differ from o.Bat only in case when none of them could be chosen. With
  // Tool.bat and TOOL.bat there, the message ends in "(Tool.bat, TOOL.bat differ from it only in
  // case: name one of them)"; with no such names it stops after the folder.
  std::vector<std::string> candidates;
  const std::string found = FileAsWindowsFinds(o.Folder, o.Bat, candidates);
  if (found.empty()) {
    err << "hostsim run: no " << o.Bat << " in " << o.Folder;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
      err << (k == 0 ? " (" : ", ") << candidates[k];
    }
    err << (candidates.empty() ? "" : " differ from it only in case: name one of them)") << "\n";
    return kExitRefused;
  }
  if (found != o.Bat) out << "note: " << o.Bat << " is " << found << " here, as Windows finds it\n";
  // CheckAnyTool and the Wine run build paths from o.Bat, and on a file system that respects case
  // only the real spelling opens the file. That is why this step comes before both.
  o.Bat = found;
  return kExitOk;
}

/// Any tool's BAT: its directives say what the host writes; its program line what runs. Its
/// notes are printed only once nothing refuses the run.
int CheckAnyTool(const RunOptions& o, RunPlan& plan, std::ostream& out, std::ostream& err) {
  plan.AnyTool = true;
  const std::string where = "hostsim run: " + o.Bat + ": ";
  std::vector<std::string> directives;
  if (!ReadBatDirectives(o.Folder + o.Bat, directives)) {
    err << "hostsim run: no " << o.Bat << " in " << o.Folder << "\n";
    return kExitRefused;
  }
  // The request drives the rest of the function: which points are required, whether a selection is
  // taken and what shape the host's file gets.
  BatRequest request = ParseBatDirectives(directives);
  bool fatal = false;
  for (const std::string& problem : CheckBatRequest(request, fatal))
    err << where << problem << "\n";
  for (const std::string& warning : BatWarnings(o.Folder + o.Bat)) {
    err << where << warning << "\n";
  }
  if (fatal) return kExitRefused;
  if (o.HostFile.empty()) {
    CheckPointsGiven(o.Env, request.Points);
    RequirePointsAskedFor(o.Env, request.Points);
  }
  std::vector<std::u16string> selection;
  // Starts with the parser's notes and is added to by ReadRunSelection. The list is held back
  // until the end, so a refused run prints errors without notes about a run that never happens.
  std::vector<std::string> notes = request.Notes;
  if (ReadRunSelection(o, request, selection, notes, err) != kExitOk) return kExitRefused;
  // Needs the selection already read, because the shape carries the entities as well as what the
  // directives ask for.
  plan.Shape = ShapeFor(request, selection);
  BatProgram program = ReadBatProgram(o.Folder + o.Bat);
  if (program.Exe.empty()) {
    err << where << "no line starts a program (….exe)\n";
    return kExitRefused;
  }
  // A fault in the program line is reported but does not stop the run; only a BAT without any
  // program line does.
  const std::string fault = ProgramLineFault(program);
  if (!fault.empty()) err << where << fault << "\n";
  plan.Exe = program.Exe;
  // Bat and Exe mode both end up starting this program, so it has to be in the folder even when
  // the BAT is what gets run.
  if (o.Mode != RunMode::Native && !FolderHoldsFile(o.Folder, plan.Exe)) {
    err << "hostsim run: no " << plan.Exe << " in " << o.Folder << " (the program " << o.Bat
        << " starts)\n";
    return kExitRefused;
  }
  // Native mode looks for the build instead of the exe, which may be absent: for "tool.exe" the
  // file needed is "tool".
  if (o.Mode == RunMode::Native &&
      !util::FileIsPresent(util::FromUtf8(o.Folder + NativeBuildName(plan.Exe)))) {
    err << "hostsim run: no " << NativeBuildName(plan.Exe) << " in " << o.Folder
        << " (the native build of " << plan.Exe << ")\n";
    return kExitRefused;
  }
  for (const std::string& note : notes) out << "note: " << note << "\n";
  return kExitOk;
}

/// Writes the host's side of the exchange file; hostLines receives what went into it.
int WriteHostSide(const RunOptions& o, const RunPlan& plan, std::vector<std::u16string>& hostLines,
                  std::ostream& err) {
  std::string tempFile = TempFilePath(o.Folder);
  if (o.HostFile.empty()) {
    // Built from the same environment and shape as the file written next, so hostLines matches
    // what the tool is given and DrawingLines can use it later without reading the file again,
    // which the tool will have overwritten by then.
    hostLines = HostFileLines(o.Env, plan.Shape);
    if (!WriteHostFile(util::FromUtf8(tempFile), o.Env, plan.Shape)) {
      err << "hostsim run: cannot write " << tempFile << "\n";
      return kExitRefused;
    }
    return kExitOk;
  }
  // Loaded only to obtain the lines for the drawing. The tool gets a copy of the file's bytes, so
  // encoding and line ends reach it unchanged.
  util::LoadedText recorded = util::LoadTextFile(util::FromUtf8(o.HostFile));
  std::error_code ec;
  // The load is tested first, so an unreadable recording leaves an existing JWC_TEMP.TXT as it
  // was. The error code makes a failed copy return false instead of throwing.
  if (!recorded.Ok ||
      !std::filesystem::copy_file(o.HostFile, tempFile,
                                  std::filesystem::copy_options::overwrite_existing, ec)) {
    err << "hostsim run: cannot copy " << o.HostFile << " to " << tempFile << "\n";
    return kExitRefused;
  }
  hostLines = std::move(recorded.Lines);
  return kExitOk;
}

/// The native build of a tool, run in the tool folder.
int RunNativeProgram(const RunOptions& o, const RunPlan& plan, std::ostream& err) {
  std::string stem = NativeBuildName(plan.Exe);
  std::string program = o.Folder + stem;
  // The tool folder is the working directory, so the program finds JWC_TEMP.TXT by its bare name.
  ProcessResult r = RunProcess({program}, o.Folder, o.Wine.TimeoutSeconds);
  // Only a failed start or a timeout counts as a refusal here; whether the tool did its work is
  // judged afterwards from the answer file.
  if (!r.Started || r.TimedOut) {
    err << "hostsim run: " << (r.Started ? program + " did not end in time" : r.Error) << "\n";
    return kExitRefused;
  }
  // Whatever the tool printed goes to the error stream under its name, apart from hostsim's own
  // report. A line break is added only when the output does not end in one.
  if (!r.Output.empty()) err << stem << ": " << r.Output << (r.Output.back() == '\n' ? "" : "\n");
  return kExitOk;
}

// Completes the Wine request with what the checks settled, makes sure of a prefix and then runs
// the tool. PressEnter, Screenshot and TimeoutSeconds are already in o.Wine from the command line.
int RunUnderWineAndReport(RunOptions& o, const RunPlan& plan, std::ostream& out,
                          std::ostream& err) {
  o.Wine.Folder = o.Folder;
  o.Wine.ViaBat = o.Mode == RunMode::Bat;
  o.Wine.Bat = plan.AnyTool ? o.Bat : "qv42.bat";
  o.Wine.Exe = plan.Exe;
  if (plan.AnyTool && !HasDisplay()) {
    out << "note: DISPLAY is not set: the tool runs without a screen, so a window it opens "
           "cannot appear (give it one, e.g. from Xvfb, if it has a window)\n";
  }
  std::string error;
  o.Wine.Prefix = ChooseWinePrefix(o.WinePrefix, error);
  // An empty prefix is how ChooseWinePrefix reports failure; the reason is then in error.
  if (o.Wine.Prefix.empty()) {
    err << "hostsim run: " << error << "\n";
    return kExitRefused;
  }
  out << "note: under Wine in the prefix " << o.Wine.Prefix << "\n";
  WineOutcome result = RunUnderWine(o.Wine);
  // An error text alone is enough to refuse, even when the tool was started and ended in time.
  if (!result.Started || result.TimedOut || !result.Error.empty()) {
    err << "hostsim run: " << result.Error << "\n";
    return kExitRefused;
  }
  if (o.Wine.PressEnter) {
    out << "pressed Enter in " << result.WindowsSeen << " window"
        << (result.WindowsSeen == 1 ? "" : "s") << " of the tool\n";
  }
  if (!o.Wine.Screenshot.empty()) {
    if (result.ScreenshotTaken) {
      out << "wrote " << o.Wine.Screenshot << "\n";
    } else {
      // A missing picture is reported but leaves the status alone, since the tool's answer does
      // not depend on it.
      err << "hostsim run: no picture of the dialog could be taken\n";
    }
  }
  return kExitOk;
}

// Picks one of three ways to run: Wine for Bat and Exe mode, a separate native process for a tool
// named with --bat, or qv42's logic in this process.
int StartTool(RunOptions& o, const RunPlan& plan, std::ostream& out, std::ostream& err) {
  if (o.Mode != RunMode::Native) return RunUnderWineAndReport(o, plan, out, err);
  if (plan.AnyTool) return RunNativeProgram(o, plan, err);
  NativeOutcome native = RunNative(o.Folder);
  for (const std::string& message : native.Messages) out << "message box: " << message << "\n";
  // A cancelled run still returns kExitOk. ReadAnswer decides the final status from the file, as
  // it does for the other ways of running.
  if (native.Opened && !native.Confirmed) out << "an OK check failed: the run was cancelled\n";
  return kExitOk;
}

/// What the entities of an answer are, e.g. "5 lines, 1 text, 2 markers".
std::string DescribeAnswer(const TJGdata& jg) {
  struct Kind {
    int Count;
    const char* One;
    const char* Many;
  };
  // The order here is the order in the report. The solid counters are summed into one entry: one
  // EntSld3N and two EntSldCN become "3 solids".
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
    // Kinds that do not occur are left out, so an answer without entities leaves text empty and is
    // reported as "nothing to draw".
    if (k.Count == 0) continue;
    text += (text.empty() ? "" : ", ") + std::to_string(k.Count) + " " +
            (k.Count == 1 ? k.One : k.Many);
  }
  return text.empty() ? "nothing to draw" : text;
}

/// The drawing after the run, as the host has it: the host's file without the selection when
/// the answer deleted it, then what the answer draws.
std::vector<std::u16string> DrawingLines(const RunOptions& o, const RunPlan& plan,
                                         const std::vector<std::u16string>& hostLines,
                                         const AnswerControl& control) {
  std::vector<std::u16string> lines = hostLines;
  // The selection is not searched for in hostLines; the host's lines are built anew from a shape
  // whose selection is empty. That works only where hostsim wrote the file from a shape with a
  // selection, hence the three conditions.
  if (control.DeleteSelection && plan.AnyTool && o.HostFile.empty()) {
    HostFileShape header = plan.Shape;
    header.Selection.clear();
    lines = HostFileLines(o.Env, header);
  }
  // The answer follows the host's lines, so settings made in the host's file come before the
  // entities drawn after them.
  lines.insert(lines.end(), control.Drawn.begin(), control.Drawn.end());
  return lines;
}

/// Reads the answer back as the host does and reports it.
int ReadAnswer(const RunOptions& o, const RunPlan& plan,
               const std::vector<std::u16string>& hostLines, std::ostream& out, std::ostream& err) {
  // The exchange goes both ways through one file: the path read here is the one WriteHostSide
  // wrote, now expected to hold the tool's answer.
  std::string tempFile = TempFilePath(o.Folder);
  util::LoadedText answer = util::LoadTextFile(util::FromUtf8(tempFile));
  // The tool was started but left nothing to read, which counts as the tool's failure
  // (kExitFailed) and not as a refusal by hostsim.
  if (!answer.Ok) {
    err << "hostsim run: 未実行: the tool left no " << tempFile << "\n";
    return kExitFailed;
  }
  AnswerControl control = ReadAnswerControl(answer.Lines);
  // A tool that ends without touching the file leaves the host's own text in place. Its "hq" start
  // gives that away, and the host's lines are not mistaken for an answer.
  if (control.NotExecuted) {
    out << "未実行: " << tempFile << " still starts with \"hq\": the tool drew nothing\n";
    return kExitFailed;
  }
  for (const std::string& line : DescribeControl(control)) out << line << "\n";
  // Parsed only to count the entities for the report; the drawing below is extended with the lines
  // in control.Drawn.
  TJGdata jg;
  std::string error;
  ReadDrawing({tempFile}, jg, error);
  out << "answer: " << answer.Lines.size() << (answer.Lines.size() == 1 ? " line (" : " lines (")
      << (answer.Encoding == util::TextEncoding::Utf8Bom ? "UTF-8" : "code page 932")
      << "), drawn: " << DescribeAnswer(jg) << "\n";
  if (!o.Drawing.empty()) {
    // A drawing that cannot be written gives kExitRefused, even when the tool itself answered
    // properly.
    if (!AppendToDrawing(o.Drawing, DrawingLines(o, plan, hostLines, control))) {
      err << "hostsim run: cannot write the drawing " << o.Drawing << "\n";
      return kExitRefused;
    }
    out << "added to " << o.Drawing << "\n";
  }
  // Only error messages make the answer a failure; notices and a deleted selection still count as
  // success.
  return control.Errors.empty() ? kExitOk : kExitFailed;
}

}  // namespace

// Runs the steps in a fixed order: options, BAT name, checks, host's file, tool, answer. Each step
// relies on what the earlier ones left in o, plan and hostLines, and the first status other than
// kExitOk ends the run. Usage errors are not caught here and go to the caller.
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  RunOptions o;
  if (!ParseRunOptions(args, o, out)) return kExitOk;
  RunPlan plan;
  if (!o.Bat.empty() && FindBat(o, out, err) != kExitOk) return kExitRefused;
  int status = o.Bat.empty() ? CheckQv42(o, plan, err) : CheckAnyTool(o, plan, out, err);
  // All checks on folder, BAT and program come before the first write, so a run refused here
  // leaves the JWC_TEMP.TXT in the folder untouched.
  if (status != kExitOk) return status;
  std::vector<std::u16string> hostLines;
  // Has to come before the start: the tool reads this file, and ReadAnswer recognises a run
  // without effect by finding it unchanged.
  if ((status = WriteHostSide(o, plan, hostLines, err)) != kExitOk) return status;
  if ((status = StartTool(o, plan, out, err)) != kExitOk) return status;
  return ReadAnswer(o, plan, hostLines, out, err);
}

}  // namespace hostsim
