// hostsim run: what the host does around one run of an external tool.
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "exchange/TJGdata.h"
#include "tools/BatDirectives.h"
#include "tools/CommandLine.h"
#include "tools/Drawing.h"
#include "tools/HostFile.h"
#include "tools/Hostsim.h"
#include "tools/NativeRun.h"
#include "tools/Process.h"
#include "tools/ToolFolder.h"
#include "tools/WineRun.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace hostsim {

namespace {

enum class RunMode { Bat, Exe, Native };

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

}  // namespace

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  HostEnvironment env;
  RunMode mode = RunMode::Bat;
  WineRequest wine;
  wine.wineEnv = DefaultWineEnv();
  std::string drawing, hostFile;
  OptionParser parser("hostsim run");
  AddEnvironmentOptions(parser, env);
  parser.Flag("--native", "run the tool's logic in-process and press OK (no Wine)",
              [&mode] { mode = RunMode::Native; });
  parser.Flag("--exe", "start qv42.exe under Wine directly instead of through qv42.bat",
              [&mode] { mode = RunMode::Exe; });
  parser.Value("--host-file", "FILE",
               "use FILE, copied byte for byte, as the host's JWC_TEMP.TXT instead of writing one",
               [&hostFile](const std::string& v) { hostFile = v; });
  parser.Value("--drawing", "FILE", "append the host's file and the answer to this drawing",
               [&drawing](const std::string& v) { drawing = v; });
  parser.Flag("--press-enter", "press Enter in each window of the tool (needs DISPLAY, xdotool)",
              [&wine] { wine.pressEnter = true; });
  parser.Value("--screenshot", "FILE.png", "with --press-enter: a picture of the dialog",
               [&wine](const std::string& v) { wine.screenshot = v; });
  parser.Value("--timeout", "SECONDS", "end the tool after this long (default 600)",
               [&wine](const std::string& v) {
                 wine.timeoutSeconds = ReadNumber("--timeout", v);
                 if (wine.timeoutSeconds <= 0.0) {
                   ThrowUsage("--timeout", "takes a number of seconds above 0, not '" + v + "'");
                 }
               });
  parser.Value("--wine-env", "FILE", "the script that sets up Wine (default scripts/wine-env)",
               [&wine](const std::string& v) { wine.wineEnv = v; });
  std::vector<std::string> positional = parser.Parse(args);
  if (parser.HelpRequested()) {
    out << parser.Help(
        "hostsim run FOLDER [options]",
        "Does what the host does around one run of the tool in FOLDER: writes JWC_TEMP.TXT as\n"
        "prepare does, runs qv42.bat with Wine's cmd in that folder (or qv42.exe, or the tool's\n"
        "logic in-process with --native) and waits for it, then reads the answer back. An answer\n"
        "that still starts with \"hq\" is reported as 未実行 (not executed), as the host would,\n"
        "and the exit status is 1; otherwise its entities are listed and, with --drawing, added\n"
        "to the drawing. Without --press-enter, someone presses OK in the dialog.\n"
        "\n"
        "The environment options are those of hostsim prepare; --host-file replaces them with a\n"
        "host's file recorded earlier.");
    return kExitOk;
  }
  if (positional.size() != 1) {
    ThrowUsage("FOLDER", positional.empty() ? "is needed: the tool folder to run in"
                                            : "is one folder; unexpected '" + positional[1] + "'");
  }
  if (!wine.screenshot.empty() && !wine.pressEnter) {
    ThrowUsage("--screenshot", "is taken only together with --press-enter");
  }
  if (mode == RunMode::Native && (wine.pressEnter || !wine.screenshot.empty())) {
    ThrowUsage("--press-enter", "is for the Wine run; --native presses OK itself");
  }
  if (!hostFile.empty() && env.OptionsGiven > 0) {
    ThrowUsage("--host-file", "replaces the environment options; give one or the other");
  }
  std::string folder = RequireFolder(positional[0]);
  std::string tempFile = TempFilePath(folder);

  if (mode == RunMode::Bat) {
    std::vector<std::string> directives;
    if (!ReadBatDirectives(folder + "qv42.bat", directives)) {
      err << "hostsim run: no qv42.bat in " << folder << "\n";
      return kExitFailed;
    }
    bool fatal = false;
    for (const std::string& problem : CheckBatDirectives(directives, fatal)) {
      err << "hostsim run: qv42.bat: " << problem << "\n";
    }
    if (fatal) return kExitFailed;
  }
  if (mode != RunMode::Native) {
    if (!util::FileIsPresent(util::FromUtf8(folder + "qv42.exe"))) {
      err << "hostsim run: no qv42.exe in " << folder << "\n";
      return kExitFailed;
    }
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
      err << "hostsim run: the tool's dialog needs a screen and DISPLAY is not set (start Xvfb "
             "and set DISPLAY, or use --native)\n";
      return kExitFailed;
    }
  }

  std::vector<std::u16string> hostLines;
  if (hostFile.empty()) {
    hostLines = HostFileLines(env);
    if (!WriteHostFile(util::FromUtf8(tempFile), env)) {
      err << "hostsim run: cannot write " << tempFile << "\n";
      return kExitFailed;
    }
  } else {
    util::LoadedText recorded = util::LoadTextFile(util::FromUtf8(hostFile));
    std::error_code ec;
    if (!recorded.ok ||
        !std::filesystem::copy_file(hostFile, tempFile,
                                    std::filesystem::copy_options::overwrite_existing, ec)) {
      err << "hostsim run: cannot copy " << hostFile << " to " << tempFile << "\n";
      return kExitFailed;
    }
    hostLines = std::move(recorded.lines);
  }

  if (mode == RunMode::Native) {
    NativeOutcome native = RunNative(folder);
    for (const std::string& message : native.messages) out << "message box: " << message << "\n";
    if (native.opened && !native.confirmed) out << "an OK check failed: the run was cancelled\n";
  } else {
    wine.folder = folder;
    wine.viaBat = mode == RunMode::Bat;
    WineOutcome result = RunUnderWine(wine);
    if (!result.started || result.timedOut || !result.error.empty()) {
      err << "hostsim run: " << result.error << "\n";
      return kExitFailed;
    }
    if (wine.pressEnter) {
      out << "pressed Enter in " << result.windowsSeen << " window"
          << (result.windowsSeen == 1 ? "" : "s") << " of the tool\n";
    }
    if (!wine.screenshot.empty()) {
      if (result.screenshotTaken) {
        out << "wrote " << wine.screenshot << "\n";
      } else {
        err << "hostsim run: no picture of the dialog could be taken\n";
      }
    }
  }

  util::LoadedText answer = util::LoadTextFile(util::FromUtf8(tempFile));
  if (!answer.ok) {
    err << "hostsim run: 未実行: the tool left no " << tempFile << "\n";
    return kExitFailed;
  }
  if (answer.lines.empty() || answer.lines[0] == u"hq") {
    out << "未実行: " << tempFile << " still starts with \"hq\": the tool drew nothing\n";
    return kExitFailed;
  }
  TJGdata jg;
  jg.OpenTempFile(util::FromUtf8(tempFile));
  out << "answer: " << answer.lines.size() << " lines ("
      << (answer.encoding == util::TextEncoding::Utf8Bom ? "UTF-8" : "code page 932")
      << "), drawn: " << DescribeAnswer(jg) << "\n";
  if (!drawing.empty()) {
    std::vector<std::u16string> lines = hostLines;
    lines.insert(lines.end(), answer.lines.begin(), answer.lines.end());
    if (!AppendToDrawing(drawing, lines)) {
      err << "hostsim run: cannot write the drawing " << drawing << "\n";
      return kExitFailed;
    }
    out << "added to " << drawing << "\n";
  }
  return kExitOk;
}

}  // namespace hostsim
