// The dialog as qv42.exe runs it, except that the window procedure or callback named on the
// command line throws the first time the system calls it, as memory running out there would:
//   ThrowingWindow <callback> <tool folder> [paint]
// With "paint" the fault waits until the dialog is up and idle, and then comes in the next
// paint of a window that the callback serves, and in every call of that callback after it. The tool
// folder holds the two files the dialog opens on. Ends with the program's exit code.

#include <windows.h>

#include <new>
#include <string>

#include "app/Unit1.h"
#include "app/win32/Form1Window.h"
#include "app/win32/LastResort.h"
#include "app/win32/MessageLoop.h"

namespace {

class WindowInFolder : public TForm1Window {
 public:
  explicit WindowInFolder(std::u16string folder) : folder_(std::move(folder)) {}
  std::u16string ExeFolder() override { return folder_; }

 private:
  std::u16string folder_;
};

// A window whose paint passes through the named callback.
HWND PaintedBy(const WindowInFolder& window, const std::string& where) {
  if (where == win::callback::kForm) return window.Handle();
  if (where == win::callback::kPanel) return window.Control(TControlId::Panel1);
  if (where == win::callback::kGroup) return window.Control(TControlId::RadioGroup1);
  if (where == win::callback::kButton) return window.Control(TControlId::Button1);
  if (where == win::callback::kMemo) return window.Control(TControlId::Memo1);
  return nullptr;
}

// For the paint fault: armed by a timer once the message loop runs, when that window is asked
// to paint itself again.
bool armed = true;
HWND paintTarget = nullptr;

void CALLBACK ArmAndRepaint(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  armed = true;
  InvalidateRect(paintTarget, nullptr, TRUE);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3 && !(argc == 4 && std::wstring(argv[3]) == L"paint")) return 2;
  const std::wstring wide(argv[1]);
  const std::string where(wide.begin(), wide.end());
  std::u16string folder(reinterpret_cast<const char16_t*>(argv[2]));
  if (folder.back() != u'\\') folder += u'\\';
  const bool atPaint = argc == 4;
  armed = !atPaint;
  bool thrown = false;
  win::SetCallbackFaultForTesting([where, atPaint, &thrown](const char* name) {
    // A fault in a paint comes back with every paint, as memory that has run out stays out.
    if (!armed || (thrown && !atPaint) || where != name) return;
    thrown = true;
    throw std::bad_alloc();
  });
  return win::RunWithLastResort(
      [&folder, &where, atPaint] {
        WindowInFolder window(folder);
        TForm1 form(window);
        if (!window.Create(form)) return 1;
        window.Show(SW_SHOWNORMAL);
        if (atPaint) {
          paintTarget = PaintedBy(window, where);
          if (!paintTarget) return 2;
          SetTimer(nullptr, 0, 300, ArmAndRepaint);
        }
        return win::RunMessageLoop(window.Handle());
      },
      [](const std::u16string& text) { win::ShowLastResortBox(text.c_str()); });
}
