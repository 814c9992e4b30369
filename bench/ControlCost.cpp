// qv42controlcost.exe: what making one window of each kind the dialog uses costs, for
// bench/control-cost. Makes five of each kind under one hidden top-level window, with the
// dialog's manifest (common controls 6), and prints one line per kind and round: its name and
// the milliseconds one window took on average. The first round pays for what a process does
// once (classes, fonts); the later ones are what each further window costs.

#include <windows.h>
#include <commctrl.h>

#include <cstdio>

namespace {

double NowMs() {
  LARGE_INTEGER frequency{};
  LARGE_INTEGER now{};
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

struct Kind {
  const char* name;
  const wchar_t* windowClass;
  DWORD style;
};

// The drop-down list makes its list as a pop-up window of its own; the same combo box with its
// list always shown (CBS_SIMPLE) makes it as a child, and the two list boxes hold the pop-up
// against the child alone.
constexpr Kind kKinds[] = {
    {"drop-down-list", L"COMBOBOX", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST},
    {"combo-list-shown", L"COMBOBOX", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_SIMPLE},
    {"list-popup", L"LISTBOX", WS_POPUP | WS_BORDER},
    {"list-child", L"LISTBOX", WS_CHILD | WS_VISIBLE | WS_BORDER},
    {"edit", L"EDIT", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL},
    {"check-box", L"BUTTON", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX},
    {"label", L"STATIC", WS_CHILD | WS_VISIBLE},
};

constexpr int kEach = 5;
constexpr int kRounds = 3;

}  // namespace

int main() {
  INITCOMMONCONTROLSEX commonControls{sizeof(commonControls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&commonControls);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  HWND top = CreateWindowExW(0, L"STATIC", L"qv42 control cost", WS_OVERLAPPEDWINDOW, 0, 0, 640,
                             480, nullptr, nullptr, instance, nullptr);
  if (top == nullptr) return 1;
  for (int round = 1; round <= kRounds; ++round) {
    for (const Kind& kind : kKinds) {
      const double start = NowMs();
      for (int i = 0; i < kEach; ++i) {
        if (!CreateWindowExW(0, kind.windowClass, L"", kind.style, 10, 10 + 30 * i, 120, 200, top,
                             nullptr, instance, nullptr)) {
          return 1;
        }
      }
      std::printf("%d %s %.3f\n", round, kind.name, (NowMs() - start) / kEach);
    }
  }
  DestroyWindow(top);
  return 0;
}
