#include "tools/WineRun.h"

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "tools/InstalledFiles.h"
#include "tools/Process.h"

namespace hostsim {

namespace {

// Sets up the private Wine prefix when needed, takes the environment (prefix, Japanese locale)
// and starts the tool as the host would: cmd runs the BAT, whose "start /wait" waits for it.
constexpr const char* kLauncher = R"sh(here="$(dirname "$1")"
if [ -x "$here/wine-setup" ]; then "$here/wine-setup" || exit 125; fi
source "$1" || exit 125
if [ "$2" = bat ]; then exec "$WINE" cmd /c "$3"; else exec "$WINE" "$3"; fi)sh";

/// Time a new window gets to paint itself before it is photographed and Enter goes to it.
constexpr double kSettleSeconds = 1.5;
/// Enter is pressed again in a window still there after this long (a key can get lost while
/// Wine maps the window).
constexpr double kRepressSeconds = 4.0;
constexpr auto kWatchInterval = std::chrono::milliseconds(300);
/// xdotool and import answer within a second; more means the X server is gone.
constexpr double kHelperTimeout = 20.0;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

/// The visible top-level windows that Wine made for the tool (its class is the executable's
/// name), which are the dialog and its message boxes.
std::vector<std::string> ToolWindows(const std::string& exe) {
  std::string stem = exe.size() > 4 ? exe.substr(0, exe.size() - 4) : exe;
  ProcessResult r =
      RunProcess({"xdotool", "search", "--onlyvisible", "--class", stem}, "", kHelperTimeout);
  if (!r.started || r.timedOut || r.exitStatus != 0) return {};
  std::vector<std::string> ids;
  for (const std::string& line : Lines(r.output)) {
    if (line.find_first_not_of("0123456789") == std::string::npos) ids.push_back(line);
  }
  return ids;
}

void PressEnter(const std::string& window) {
  RunProcess({"xdotool", "windowfocus", window}, "", kHelperTimeout);
  RunProcess({"xdotool", "key", "--clearmodifiers", "Return"}, "", kHelperTimeout);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string DefaultWineEnv() {
#ifdef QV42_SOURCE_DIR
  return std::string(QV42_SOURCE_DIR) + "/scripts/wine-env";
#else
  // Built without a tree to find it in: installed with the package, beside the program.
  std::string installed = InstalledFile("wine-env");
  return installed.empty() ? "scripts/wine-env" : installed;
#endif
}

WineOutcome RunUnderWine(const WineRequest& request) {
  WineOutcome outcome;
  if (!ProgramExists("bash")) {
    outcome.error = "bash is missing";
    return outcome;
  }
  if (request.pressEnter) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
      outcome.error = "pressing Enter needs a screen: DISPLAY is not set";
      return outcome;
    }
    if (!ProgramExists("xdotool")) {
      outcome.error = "pressing Enter needs xdotool (Debian package xdotool)";
      return outcome;
    }
    if (!request.screenshot.empty() && !ProgramExists("import")) {
      outcome.error = "a screenshot needs import (Debian package imagemagick)";
      return outcome;
    }
  }
  char logName[] = "/tmp/hostsim-wine-XXXXXX";
  int fd = mkstemp(logName);
  if (fd < 0) {
    outcome.error = "cannot make a log file in /tmp";
    return outcome;
  }
  close(fd);

  ChildProcess wine;
  outcome.started =
      wine.Start({"bash", "-c", kLauncher, "hostsim-wine", request.wineEnv,
                  request.viaBat ? "bat" : "exe", request.viaBat ? request.bat : request.exe},
                 request.folder, logName);
  if (!outcome.started) {
    outcome.error = "cannot start bash in " + request.folder;
    std::remove(logName);
    return outcome;
  }

  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  auto Seconds = [](Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
  };
  std::map<std::string, Clock::time_point> firstSeen, lastPressed;
  while (!wine.Poll(outcome.exitStatus)) {
    if (request.timeoutSeconds > 0.0 && Seconds(start) > request.timeoutSeconds) {
      outcome.timedOut = true;
      wine.Kill();
      break;
    }
    if (request.pressEnter) {
      for (const std::string& window : ToolWindows(request.exe)) {
        auto seen = firstSeen.emplace(window, Clock::now()).first->second;
        if (Seconds(seen) < kSettleSeconds) continue;
        auto pressed = lastPressed.find(window);
        if (pressed != lastPressed.end() && Seconds(pressed->second) < kRepressSeconds) continue;
        if (!request.screenshot.empty() && !outcome.screenshotTaken) {
          ProcessResult shot =
              RunProcess({"import", "-window", window, request.screenshot}, "", kHelperTimeout);
          outcome.screenshotTaken = shot.started && !shot.timedOut && shot.exitStatus == 0;
        }
        if (pressed == lastPressed.end()) ++outcome.windowsSeen;
        PressEnter(window);
        lastPressed[window] = Clock::now();
      }
    }
    std::this_thread::sleep_for(kWatchInterval);
  }
  std::string log = ReadAll(logName);
  std::remove(logName);
  if (outcome.exitStatus == 125) outcome.error = "the Wine environment could not be set up: " + log;
  if (outcome.timedOut) outcome.error = "the tool did not end in time";
  while (!outcome.error.empty() && outcome.error.back() == '\n') outcome.error.pop_back();
  return outcome;
}

}  // namespace hostsim
