// A fault inside any of the dialog's window procedures and callbacks, where the system called it:
// the process shows the last-resort box once and ends with the last-resort code, instead of the
// exception unwinding through the system's frames. Each run is a process of its own
// (ThrowingWindow), watched from here as the user would see it.

#include <windows.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Form1Harness.h"
#include "app/FormLayout.h"
#include "app/Messages.h"
#include "app/win32/LastResort.h"
#include "app/win32/WinHelpers.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"
#include "util/Text.h"

namespace {

// The static control that holds a message box's text.
constexpr int kMessageBoxTextId = 0xFFFF;

std::wstring TextOf(HWND window) {
  std::wstring units(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  units.resize(static_cast<std::size_t>(
      GetWindowTextW(window, units.data(), static_cast<int>(units.size()))));
  return units;
}

struct WindowSearch {
  DWORD process;
  const std::wstring* title;
  bool box;  ///< a message box, or any other window
  HWND found = nullptr;
};

// A visible window of that title which the process shows, a message box or not, or null.
HWND WindowOf(DWORD process, const std::wstring& title, bool box) {
  WindowSearch search{process, &title, box};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<WindowSearch*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        wchar_t kind[16] = {};
        GetClassNameW(window, kind, 16);
        if (owner != s.process || (std::wstring(kind) == L"#32770") != s.box ||
            !IsWindowVisible(window) || TextOf(window) != *s.title) {
          return TRUE;
        }
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

struct Watched {
  DWORD exitCode = STILL_ACTIVE;
  std::vector<std::wstring> boxTexts;  // one per box that appeared
  bool dialogDrawing = false;          // the dialog still drawing itself when the box appeared
};

// Runs the helper on the folder with the fault in `where` (in a paint once the dialog is up,
// when atPaint), reads every box it shows and answers it with OK, and waits (60 s at most) for
// the process to end.
Watched RunThrowing(const char* where, bool atPaint, std::u16string folder) {
  Watched watched;
  // Without its closing separator: a backslash before the closing quote would escape it.
  while (!folder.empty() && (folder.back() == u'\\' || folder.back() == u'/')) folder.pop_back();
  std::wstring command = L"\"" + win::ToWide(util::FromUtf8(THROWING_WINDOW_EXE)) + L"\" " +
                         win::ToWide(util::FromUtf8(where)) + L" \"" + win::ToWide(folder) + L"\"" +
                         (atPaint ? L" paint" : L"");
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    ADD_FAILURE() << "cannot start the helper: error " << GetLastError();
    return watched;
  }
  const std::wstring title = win::ToWide(FormFrame().Caption);
  std::set<HWND> seen;
  for (int tick = 0; tick < 600; ++tick) {
    if (WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0) break;
    HWND box = WindowOf(process.dwProcessId, title, true);
    if (!box) continue;
    if (seen.insert(box).second) {
      watched.boxTexts.push_back(TextOf(GetDlgItem(box, kMessageBoxTextId)));
      // A window whose drawing is stopped is no longer visible to the system, though its last
      // picture stays on the screen.
      watched.dialogDrawing |= WindowOf(process.dwProcessId, title, false) != nullptr;
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }
  if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0)
    TerminateProcess(process.hProcess, 99);
  GetExitCodeProcess(process.hProcess, &watched.exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return watched;
}

TEST(CallbackFaultTest, AFaultInAnyCallbackIsToldOnceAndEndsWithTheLastResortCode) {
  struct Case {
    const char* where;
    bool atPaint;  ///< in a paint once the dialog is up, instead of at the callback's first call
  };
  // A fault in a paint leaves its window unpainted and asking to be painted again.
  const Case cases[] = {
      {win::callback::kForm, false},  {win::callback::kPanel, false},
      {win::callback::kGroup, false}, {win::callback::kButton, false},
      {win::callback::kMemo, false},  {win::callback::kMonitor, false},
      {win::callback::kForm, true},   {win::callback::kPanel, true},
      {win::callback::kGroup, true},  {win::callback::kButton, true},
      {win::callback::kMemo, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.where) + (c.atPaint ? " in a paint" : " at its first call"));
    Dialog files;  // only its folder and files: the dialog runs in the helper
    const std::string datBefore = testsupport::ReadBytes(files.folder.File("qv41.dat"));
    const Watched watched = RunThrowing(c.where, c.atPaint, files.folder.AppDir());
    EXPECT_EQ(watched.exitCode, static_cast<DWORD>(win::kLastResortExitCode));
    ASSERT_EQ(watched.boxTexts.size(), 1u) << "the last-resort box, once";
    EXPECT_EQ(watched.boxTexts[0], win::ToWide(msg::kUnexpectedEnd));
    // With its drawing stopped, a dialog whose paint failed does not keep the box's loop
    // painting it without end.
    EXPECT_FALSE(watched.dialogDrawing);
    EXPECT_EQ(testsupport::ReadBytes(files.folder.File("JWC_TEMP.TXT")), ExchangeBytes());
    EXPECT_EQ(testsupport::ReadBytes(files.folder.File("qv41.dat")), datBefore);
  }
}

}  // namespace
