// hostsim test: a tool's cases run through hostsim run, each in a scratch copy of the tool
// folder, and what came back compared with what the case expects.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "tools/BatDirectives.h"
#include "tools/BatFileChecks.h"
#include "tools/DrawingList.h"
#include "tools/Hostsim.h"
#include "tools/LineDiff.h"
#include "tools/OptionParser.h"
#include "tools/ToolCase.h"
#include "tools/ToolFolder.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace hostsim {

namespace {

namespace fs = std::filesystem;

struct TestOptions {
  std::vector<std::string> Tools;  ///< files, or folders whose files, make the tool folder
  bool Wine = false;
  bool Update = false;
  std::vector<std::string> RunOptions;  ///< passed on to every run (--wine-prefix, --timeout)
};

constexpr const char* kTestHelp =
    "Runs each CASE as hostsim run would run the tool by hand: copies the files of the tool\n"
    "(--tool: the program and its BAT, or a folder holding them) into a scratch folder, writes\n"
    "the host's file the case's BAT asks for with the case's selection, points and environment,\n"
    "runs the BAT's program (its native build, or with --wine the Windows exe under Wine), and\n"
    "compares the answer (JWC_TEMP.TXT) and the drawing (in the form of hostsim render --list)\n"
    "with the case's. For a failure it prints the differing lines (- expected, + got) and what\n"
    "hostsim run said, and keeps the scratch folder. The last line is \"N passed, M failed\";\n"
    "the exit status is 0 only when none failed.\n"
    "\n"
    "A CASE is a file NAME.case, a folder holding case.txt, or a folder of such cases. Its\n"
    "format is in the guide of the exchange library (\"Testing your tool\").";

void AddTestOptions(OptionParser& parser, TestOptions& o) {
  parser.Value("--tool", "PATH", "a file of the tool folder, or a folder of them (again for more)",
               [&o](const std::string& v) { o.Tools.push_back(v); });
  parser.Flag("--wine", "run the Windows exe under Wine instead of the native build",
              [&o] { o.Wine = true; });
  parser.Flag("--update", "write the expected answer and drawing from this run, to review",
              [&o] { o.Update = true; });
  parser.Value("--timeout", "SECONDS", "end a tool after this long (as hostsim run)",
               [&o](const std::string& v) {
                 o.RunOptions.insert(o.RunOptions.end(), {"--timeout", v});
               });
  parser.Value("--wine-prefix", "DIR", "the Wine prefix to run in (as hostsim run)",
               [&o](const std::string& v) {
                 o.RunOptions.insert(o.RunOptions.end(), {"--wine-prefix", v});
               });
}

/// A folder of its own for one run; removed when the case passes.
bool MakeScratch(std::string& folder, std::string& error) {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string name = (base / "hostsim-test-XXXXXX").string();
  if (mkdtemp(name.data()) == nullptr) {
    error = "cannot make a scratch folder in " + base.string();
    return false;
  }
  folder = name;
  if (!fs::create_directory(fs::path(folder) / "tool", ec)) {
    error = "cannot make " + folder + "/tool";
    return false;
  }
  return true;
}

bool CopyTool(const std::vector<std::string>& tools, const fs::path& to, std::string& error) {
  std::error_code ec;
  for (const std::string& tool : tools) {
    std::vector<fs::path> files;
    if (fs::is_directory(tool, ec)) {
      for (const fs::directory_entry& entry : fs::directory_iterator(tool, ec)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
      }
    } else {
      files.push_back(tool);
    }
    for (const fs::path& file : files) {
      if (!fs::copy_file(file, to / file.filename(), fs::copy_options::overwrite_existing, ec)) {
        error = "cannot copy the tool's " + file.string() + " into " + to.string() + ": " +
                ec.message();
        return false;
      }
    }
  }
  return true;
}

/// What one run gave back.
struct RunResult {
  int Status = -1;
  std::string Said;  ///< what hostsim run printed
  std::vector<std::string> Answer, Drawing;
};

/// The case's BAT in the run's copy of the tool, found as the run found it.
std::string BatPath(const ToolCase& c, const std::string& scratch) {
  const std::string folder = (fs::path(scratch) / "tool").string() + "/";
  std::vector<std::string> candidates;
  const std::string found = FileAsWindowsFinds(folder, c.Bat, candidates);
  return folder + (found.empty() ? c.Bat : found);
}

/// The drawing of a run that added none to it (未実行): the host's own, as it was before, which
/// the host file of the same case holds. Empty when even that cannot be written.
void ListUnchangedDrawing(const ToolCase& c, const std::string& selection,
                          const std::string& scratch, RunResult& r) {
  const std::string host = (fs::path(scratch) / "host.txt").string();
  std::vector<std::string> args = {"prepare", "-o", host, "--bat", BatPath(c, scratch)};
  if (!selection.empty()) args.insert(args.end(), {"--selection", selection});
  args.insert(args.end(), c.RunOptions.begin(), c.RunOptions.end());
  std::ostringstream ignored;
  std::string error;
  if (HostsimMain(args, ignored, ignored) != kExitOk || !ListDrawing({host}, r.Drawing, error)) {
    r.Drawing.clear();
  }
}

bool RunTool(const ToolCase& c, const TestOptions& o, const std::string& scratch, RunResult& r,
             std::string& error) {
  const fs::path tool = fs::path(scratch) / "tool";
  if (!CopyTool(o.Tools, tool, error)) return false;
  const std::string drawing = (fs::path(scratch) / "drawing.txt").string();
  std::vector<std::string> args = {"run", tool.string(), "--bat", c.Bat, "--drawing", drawing};
  if (!o.Wine) args.push_back("--native");
  std::string selection = c.SelectionFile;
  if (c.Selection.Given) {
    selection = (fs::path(scratch) / "selection.txt").string();
    std::vector<std::u16string> lines;
    for (const std::string& line : c.Selection.Lines) lines.push_back(util::FromUtf8(line));
    if (!util::SaveTextFile(util::FromUtf8(selection), lines, true)) {
      error = "cannot write " + selection;
      return false;
    }
  }
  if (!selection.empty()) args.insert(args.end(), {"--selection", selection});
  args.insert(args.end(), c.RunOptions.begin(), c.RunOptions.end());
  args.insert(args.end(), o.RunOptions.begin(), o.RunOptions.end());
  std::ostringstream said;
  r.Status = HostsimMain(args, said, said);
  r.Said = said.str();
  util::LoadedText answer = util::LoadTextFile(util::FromUtf8((tool / "JWC_TEMP.TXT").string()));
  for (const std::u16string& line : answer.Lines) r.Answer.push_back(util::ToUtf8(line));
  if (!util::FileIsPresent(util::FromUtf8(drawing))) {
    if (r.Status != kExitRefused) ListUnchangedDrawing(c, selection, scratch, r);
    return true;
  }
  return ListDrawing({drawing}, r.Drawing, error);
}

void PrintIndented(std::ostream& out, const std::string& text, const std::string& indent) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) out << indent << line << "\n";
}

/// The failures of one comparison, printed, each hunk at its line of the file the expectation
/// is in (a section of the case file, or a file of the case folder); true when there were none.
bool Compare(const char* what, const ToolCase& c, const Expectation& e,
             const std::vector<std::string>& got, std::ostream& out) {
  if (!e.Given) return true;
  const bool inSection = e.File.empty();
  std::vector<std::string> diff = DiffLines(e.Lines, got, inSection ? e.FirstLine : 1);
  if (diff.empty()) return true;
  out << "  " << what << " differs (- expected in " << (inSection ? c.File : e.File)
      << ", + got):\n";
  for (const std::string& line : diff) out << "    " << line << "\n";
  return false;
}

/// What the BAT of a run holds that the run itself cannot show: a fault that would make the
/// host answer otherwise (so the case fails, whatever it got), and warnings about what the user
/// would see.
struct BatFindings {
  std::string Fault;
  std::vector<std::string> Warnings;
};

BatFindings FindInBat(const ToolCase& c, const std::string& scratch) {
  const std::string bat = BatPath(c, scratch);
  BatFindings found;
  const std::string fault = ProgramLineFault(ReadBatProgram(bat));
  if (!fault.empty()) found.Fault = c.Bat + ": " + fault;
  for (const std::string& w : BatWarnings(bat)) found.Warnings.push_back(c.Bat + ": " + w);
  return found;
}

/// For a run refused for a point the BAT asks for and the case does not give, what to write in
/// the case (hostsim run names its own option); empty otherwise.
std::string MissingPointHint(const ToolCase& c, const std::string& scratch) {
  std::vector<std::string> directives;
  if (!ReadBatDirectives(BatPath(c, scratch), directives)) return "";
  const std::vector<int> asked = ParseBatDirectives(directives).Points;
  const auto given = static_cast<std::size_t>(
      std::count(c.RunOptions.begin(), c.RunOptions.end(), std::string("--point")));
  if (given >= asked.size()) return "";
  const std::string number = std::to_string(asked[given]);
  std::string hint =
      "the BAT asks for point " + number + " (REM #" + number + ") and the case gives " +
      (given == 0 ? "none" : "only " + std::to_string(given)) + ": write 'point X,Y' in its head";
  if (asked.size() > 1) hint += ", once for each point the BAT asks for, in order";
  return hint;
}

/// Judges a run that reached the tool; the reasons of a failure go to report.
bool Judge(const ToolCase& c, const TestOptions& o, const RunResult& r, const BatFindings& bat,
           std::ostream& out, std::ostream& report) {
  if (r.Status != c.Status) {
    report << "  hostsim run ended with status " << r.Status << ", the case expects " << c.Status
           << "\n";
    return false;
  }
  if (!bat.Fault.empty()) {
    report << "  " << bat.Fault << "\n";
    return false;
  }
  std::string error;
  if (o.Update) {
    bool changed = false;
    if (WriteExpectations(c, r.Answer, r.Drawing, changed, error)) {
      out << (changed ? "updated " + c.Name + " (" + c.File + ")" : "ok " + c.Name) << "\n";
      return true;
    }
    report << "  " << error << "\n";
    return false;
  }
  bool passed = true;
  if (!c.Answer.Given && !c.Drawing.Given) {
    report << "  the case expects nothing: give [answer] or [drawing], or write them with "
              "--update\n";
    passed = false;
  }
  passed = Compare("the answer (JWC_TEMP.TXT)", c, c.Answer, r.Answer, report) && passed;
  return Compare("the drawing", c, c.Drawing, r.Drawing, report) && passed;
}

/// Runs and judges one case; true when it passed (or was updated).
bool TestCase(const std::string& path, const TestOptions& o, std::ostream& out) {
  ToolCase c;
  std::string error, scratch;
  if (!ReadToolCase(path, c, error) || !MakeScratch(scratch, error)) {
    out << "FAIL " << path << "\n  " << error << "\n";
    return false;
  }
  RunResult r;
  const bool ran = RunTool(c, o, scratch, r, error);
  std::ostringstream judged, report;
  bool passed = false;
  if (!ran) {
    report << "  " << error << "\n";
  } else if (r.Status == kExitRefused) {
    // A run hostsim refused never reached the tool: whatever the case expects, nothing was tested.
    report << "  hostsim refused the run (status " << kExitRefused
           << "), so the tool never answered\n";
    const std::string hint = MissingPointHint(c, scratch);
    if (!hint.empty()) report << "  " << hint << "\n";
  } else {
    const BatFindings bat = FindInBat(c, scratch);
    passed = Judge(c, o, r, bat, judged, report);
    for (const std::string& w : bat.Warnings) judged << "  warning: " << w << "\n";
  }
  if (passed) {
    out << (o.Update ? "" : "ok " + c.Name + "\n") << judged.str();
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return true;
  }
  out << "FAIL " << c.Name << " (" << c.File << ")\n";
  out << report.str();
  if (!r.Said.empty()) {
    out << "  hostsim run said:\n";
    PrintIndented(out, r.Said, "    ");
  }
  out << "  the run's files are kept in " << scratch << "\n";
  return false;
}

}  // namespace

int TestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& /*err*/) {
  TestOptions o;
  OptionParser parser("hostsim test");
  AddTestOptions(parser, o);
  std::vector<std::string> paths = parser.Parse(args);
  if (parser.HelpRequested()) {
    out << parser.Help("hostsim test --tool PATH… [--wine] [--update] CASE…", kTestHelp);
    return kExitOk;
  }
  if (paths.empty())
    ThrowUsage("CASE", "is needed: a case file, a case folder or a folder of cases");
  if (o.Tools.empty()) ThrowUsage("--tool", "is needed: the tool's program and its BAT");
  int passed = 0, failed = 0;
  for (const std::string& path : paths) {
    std::vector<std::string> cases = FindToolCases(path);
    if (cases.empty()) {
      out << "FAIL " << path << "\n  no case in it (NAME.case files or folders with case.txt)\n";
      ++failed;
    }
    for (const std::string& c : cases) (TestCase(c, o, out) ? passed : failed)++;
  }
  out << passed << " passed, " << failed << " failed\n";
  return failed == 0 ? kExitOk : kExitFailed;
}

}  // namespace hostsim
