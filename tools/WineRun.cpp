#include "tools/WineRun.h"

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "tools/Process.h"
#include "tools/WinePrefixScript.h"

namespace hostsim {

namespace {

// After the Wine setup: takes the environment of prefix $1 (the Japanese locale, the 64-bit
// loader), makes the prefix on first use and starts the tool as the host would: cmd runs the
// BAT, whose "start /wait" waits for it.
constexpr const char* kLauncher = R"sh(
wine_environment "$1"
wine_prefix_make || exit 125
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
  if (!r.Started || r.TimedOut || r.ExitStatus != 0) return {};
  std::vector<std::string> ids;
  for (const std::string& line : Lines(r.Output)) {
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

std::string ChooseWinePrefix(const std::string& named, std::string& error) {
  auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value == nullptr ? "" : value);
  };
  std::string prefix = named.empty() ? variable("WINEPREFIX") : named;
  if (prefix.empty()) {
    std::string cache = variable("XDG_CACHE_HOME");
    if (cache.empty() && !variable("HOME").empty()) cache = variable("HOME") + "/.cache";
    if (cache.empty()) {
      error = "no Wine prefix: neither WINEPREFIX nor HOME is set (name one with --wine-prefix)";
      return "";
    }
    prefix = cache + "/" + kOwnPrefixFolder;
  }
  // The tool runs in its own folder: a relative prefix would be taken from there.
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(prefix, ec);
  return ec ? prefix : absolute.lexically_normal().string();
}

namespace {

/// Why the run cannot be done as asked (a program or a screen missing); empty when it can.
std::string MissingPrerequisite(const WineRequest& request) {
  if (!ProgramExists("bash")) return "bash is missing";
  if (!request.PressEnter) return "";
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    return "pressing Enter needs a screen: DISPLAY is not set";
  }
  if (!ProgramExists("xdotool")) return "pressing Enter needs xdotool (Debian package xdotool)";
  if (!request.Screenshot.empty() && !ProgramExists("import")) {
    return "a screenshot needs import (Debian package imagemagick)";
  }
  return "";
}

/// Plays the user at the screen while the tool runs: Enter in every window of the tool once it
/// has settled (again when it stays), and a picture of the first one.
class EnterPresser {
 public:
  EnterPresser(const WineRequest& request, WineOutcome& outcome)
      : request_(request), outcome_(outcome) {}

  void Look() {
    for (const std::string& window : ToolWindows(request_.Exe)) {
      auto seen = firstSeen_.emplace(window, Clock::now()).first->second;
      if (Seconds(seen) < kSettleSeconds) continue;
      auto pressed = lastPressed_.find(window);
      if (pressed != lastPressed_.end() && Seconds(pressed->second) < kRepressSeconds) continue;
      if (!request_.Screenshot.empty() && !outcome_.ScreenshotTaken) {
        ProcessResult shot =
            RunProcess({"import", "-window", window, request_.Screenshot}, "", kHelperTimeout);
        outcome_.ScreenshotTaken = shot.Started && !shot.TimedOut && shot.ExitStatus == 0;
      }
      if (pressed == lastPressed_.end()) ++outcome_.WindowsSeen;
      PressEnter(window);
      lastPressed_[window] = Clock::now();
    }
  }

 private:
  using Clock = std::chrono::steady_clock;
  static double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
  }

  const WineRequest& request_;
  WineOutcome& outcome_;
  std::map<std::string, Clock::time_point> firstSeen_, lastPressed_;
};

/// Waits for the tool to end (or ends it after the request's time-out), pressing Enter for it
/// when asked.
void WatchUntilEnd(ChildProcess& wine, const WineRequest& request, WineOutcome& outcome) {
  const auto start = std::chrono::steady_clock::now();
  EnterPresser presser(request, outcome);
  while (!wine.Poll(outcome.ExitStatus)) {
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (request.TimeoutSeconds > 0.0 && elapsed > request.TimeoutSeconds) {
      outcome.TimedOut = true;
      const char* display = std::getenv("DISPLAY");
      if (display != nullptr && *display != '\0') {
        outcome.WindowsOpenAtTimeout = static_cast<int>(ToolWindows(request.Exe).size());
      }
      wine.Kill();
      return;
    }
    if (request.PressEnter) presser.Look();
    std::this_thread::sleep_for(kWatchInterval);
  }
}

/// Why a run was ended, with the likeliest cause when the tool still had a window open.
std::string TimeoutMessage(int windowsOpen) {
  const std::string message = "the tool did not end in time";
  if (windowsOpen == 0) return message;
  const std::string windows =
      windowsOpen == 1 ? "a window of it was" : std::to_string(windowsOpen) + " windows of it were";
  return message + "; " + windows +
         " open on the screen, which may be waiting for someone (a message box left in the tool?)";
}

}  // namespace

WineOutcome RunUnderWine(const WineRequest& request) {
  WineOutcome outcome;
  outcome.Error = MissingPrerequisite(request);
  if (!outcome.Error.empty()) return outcome;
  char logName[] = "/tmp/hostsim-wine-XXXXXX";
  int fd = mkstemp(logName);
  if (fd < 0) {
    outcome.Error = "cannot make a log file in /tmp";
    return outcome;
  }
  close(fd);

  ChildProcess wine;
  outcome.Started = wine.Start(
      {"bash", "-c", std::string(kWinePrefixScript) + kLauncher, "hostsim-wine", request.Prefix,
       request.ViaBat ? "bat" : "exe", request.ViaBat ? request.Bat : request.Exe},
      request.Folder, logName);
  if (!outcome.Started) {
    outcome.Error = wine.Error();
    std::remove(logName);
    return outcome;
  }
  WatchUntilEnd(wine, request, outcome);
  std::string log = ReadAll(logName);
  std::remove(logName);
  if (outcome.ExitStatus == 125) {
    outcome.Error = "the Wine prefix " + request.Prefix + " could not be made: " + log;
  }
  if (outcome.TimedOut) outcome.Error = TimeoutMessage(outcome.WindowsOpenAtTimeout);
  while (!outcome.Error.empty() && outcome.Error.back() == '\n') outcome.Error.pop_back();
  return outcome;
}

}  // namespace hostsim
