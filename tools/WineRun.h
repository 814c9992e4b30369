#pragma once
// Running the Windows tool under Wine the way the host runs it: its BAT through cmd in the tool
// folder, waiting until it ends. Optionally plays the user on a screen without one: presses
// Enter in every window the tool opens, and keeps a picture of the first one (the dialog).

#include <string>

namespace hostsim {

struct WineRequest {
  std::string Folder;  ///< the tool folder, ending with "/"
  bool ViaBat = true;  ///< "cmd /c <bat>"; false starts <exe> directly
  std::string Bat = "qv42.bat";
  std::string Exe = "qv42.exe";  ///< also names the tool's windows (Wine's class is its stem)
  std::string Prefix;            ///< the Wine prefix, an absolute path (ChooseWinePrefix)
  double TimeoutSeconds = 600.0;
  bool PressEnter = false;  ///< needs DISPLAY and xdotool
  std::string Screenshot;   ///< PNG of the dialog when given (needs pressEnter and import)
};

struct WineOutcome {
  bool Started = false;
  bool TimedOut = false;
  int ExitStatus = -1;
  int WindowsSeen = 0;  ///< windows of the tool that Enter was pressed in
  /// Windows of the tool open on the screen when it was ended for taking too long (0 without
  /// a screen or xdotool to look with).
  int WindowsOpenAtTimeout = 0;
  bool ScreenshotTaken = false;
  std::string Error;  ///< why it did not start, or what Wine said when it failed
};

/// The Wine prefix a run uses: the one named (--wine-prefix) when not empty, else WINEPREFIX,
/// else hostsim's own in the user's cache folder (kOwnPrefixFolder under XDG_CACHE_HOME, or
/// under ~/.cache), made absolute. Empty, with the reason in error, when there is none to take.
std::string ChooseWinePrefix(const std::string& named, std::string& error);

/// hostsim's own Wine prefix within the user's cache folder.
constexpr const char* kOwnPrefixFolder = "hostsim/wineprefix";

WineOutcome RunUnderWine(const WineRequest& request);

}  // namespace hostsim
