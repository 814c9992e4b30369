#pragma once
// The tool's user-interface loop.

#include <windows.h>

namespace win {

/// Dispatches messages until `dialog` no longer exists. Tab, Shift+Tab, Enter, Esc and the
/// Alt+letter access keys work in it as in a dialog box.
int RunMessageLoop(HWND dialog);

}  // namespace win
