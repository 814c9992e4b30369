#include <windows.h>

#include "app/win32/LastResort.h"

#include <exception>
#include <utility>

#include "app/FormLayout.h"
#include "app/Messages.h"

namespace win {

namespace {

std::function<void(const char*)> callbackFault;

// Straight to the default procedure: the window's own procedure may be the one that failed.
BOOL CALLBACK StopPainting(HWND window, LPARAM) {
  if (IsWindowVisible(window)) DefWindowProcW(window, WM_SETREDRAW, FALSE, 0);
  return TRUE;
}

}  // namespace

int RunWithLastResort(const std::function<int()>& body,
                      const std::function<void(const std::u16string&)>& tell) {
  try {
    return body();
  } catch (const std::exception&) {
    tell(msg::kUnexpectedEnd);
    return kLastResortExitCode;
  }
}

void ShowLastResortBox(const char16_t* text) {
  // The dialog may be gone or broken: the box stands on its own, in the plain kind. Memory may
  // have run out, so the texts go to the system as they are, without a copy.
  static_assert(sizeof(wchar_t) == sizeof(char16_t),
                "UTF-16 texts pass to the wide API as they are");
  MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text),
              reinterpret_cast<const wchar_t*>(FormFrame().Caption.c_str()), MB_OK);
}

void EndThroughLastResort() {
  static bool ending = false;
  if (ending) return;
  ending = true;
  // A window whose paint failed stays unpainted, and from here on every paint of it returns at
  // once: the box's message loop would be handed WM_PAINT for it without end and keep the
  // processor busy while the box waits for the user. With its drawing stopped the dialog asks
  // for nothing; it stays where it is, so the box still comes up in front, from the program the
  // user is working with.
  EnumThreadWindows(GetCurrentThreadId(), StopPainting, 0);
  ShowLastResortBox(msg::kUnexpectedEnd);
  ExitProcess(kLastResortExitCode);
}

void SetCallbackFaultForTesting(std::function<void(const char* where)> fault) {
  callbackFault = std::move(fault);
}

void CallbackFaultHook(const char* where) {
  if (callbackFault) callbackFault(where);
}

}  // namespace win
