/*
 * Pumps the thread's messages, offering each to the dialog's key handling before ordinary
 * dispatch.
 */
#include "app/win32/MessageLoop.h"

namespace win {

int RunMessageLoop(HWND dialog) {
  MSG message{};
  // Tested before each wait, since GetMessageW could block for good once the dialog is gone.
  while (IsWindow(dialog)) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);  // WM_QUIT from elsewhere
    if (got < 0) return 1;
    DispatchDialogMessage(dialog, message);
  }
  return 0;
}

void DispatchDialogMessage(HWND dialog, MSG& message) {
  if (IsDialogMessageW(dialog, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace win
