#include "app/win32/MessageLoop.h"

#include "app/win32/StepMarks.h"

namespace win {

int RunMessageLoop(HWND dialog) {
  MSG message{};
  while (IsWindow(dialog)) {
    // For a benchmark build: the first time no window waits for its paint, all shown is painted.
    if (StepsWanted() && !(HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT)) MarkStep("painted");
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
