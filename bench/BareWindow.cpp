// qv42bare.exe: a window with nothing behind it, for the whole-cycle comparison of bench/compare.
// It starts, shows itself and ends the way qv42.exe does (same manifest, a default OK button,
// the same kind of message loop, closed by Enter), but reads and writes nothing: what Wine and
// Windows spend on any such program, which qv42.exe's own cycle is measured against.
// Built twice: qv42bare.exe as it is, and qv42baresteps.exe (QV42_BENCH_STEPS) with the same
// steps timed as qv42steps.exe, for the time to the first complete paint.

#include <windows.h>
#include <commctrl.h>

#ifdef QV42_BENCH_STEPS
#include "bench/StepRecorder.h"
#endif

namespace {

#ifdef QV42_BENCH_STEPS
constexpr bool kTimed = true;
void Mark(const char* step) { benchsteps::Record(step); }
#else
constexpr bool kTimed = false;
void Mark(const char*) {}
#endif

constexpr wchar_t kClassName[] = L"qv42bare";
constexpr wchar_t kTitle[] = L"qv42 bare window";

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        Mark("close");
        DestroyWindow(window);
        Mark("destroyed");
        return 0;
      }
      break;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  Mark("entry");
  // The same common controls as the dialog's.
  INITCOMMONCONTROLSEX commonControls{sizeof(commonControls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&commonControls);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kClassName;
  if (!RegisterClassExW(&windowClass)) return 1;

  HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kClassName, kTitle,
                                WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, CW_USEDEFAULT,
                                CW_USEDEFAULT, 480, 360, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  Mark("window");
  HWND ok = CreateWindowExW(
      0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 360, 280, 90, 28,
      window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), instance, nullptr);
  Mark("controls");
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  SetFocus(ok);
  Mark("shown");

  MSG message{};
  while (IsWindow(window)) {
    // Timed: the first time no window waits for its paint, everything shown is painted.
    if (kTimed && !(HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT)) Mark("painted");
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) break;
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  Mark("end");
  return 0;
}
