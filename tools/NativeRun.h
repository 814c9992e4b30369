#pragma once
// Running the tool's logic in-process, without Wine: TForm1 with a view that plays the user who
// opens the dialog and presses OK with the values the settings file gave it.

#include <string>
#include <vector>

namespace hostsim {

struct NativeOutcome {
  bool Opened = false;     ///< the dialog opened (qv41.dat held a chain)
  bool Confirmed = false;  ///< every OK check passed
  /// Every message box, in order, as "title: text" ("確認" for the confirmation kind).
  std::vector<std::string> Messages;
};

/// Runs the tool for the tool folder (ending with "/"): show, OK, and close, exactly as the
/// window would call TForm1's handlers. When an OK check fails the user gives up with Cancel.
NativeOutcome RunNative(const std::string& folder);

}  // namespace hostsim
