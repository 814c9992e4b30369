#pragma once
// The tool's user-interface loop.

#include <windows.h>

namespace win {

/// Dispatches messages until `dialog` no longer exists. Tab, Shift+Tab, Enter, Esc and the
/// Alt+letter access keys work in it as in a dialog box.
int RunMessageLoop(HWND dialog);
/// One message of that loop: the dialog's keys first, then the message's own window.
void DispatchDialogMessage(HWND dialog, MSG& message);

}  // namespace win
