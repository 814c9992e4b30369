// The dialog as qv42.exe runs it, except that the window procedure or callback named on the
// command line throws the first time the system calls it, as memory running out there would:
//   ThrowingWindow <callback> <tool folder>
// The tool folder holds the two files the dialog opens on. Ends with the program's exit code.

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

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const std::wstring wide(argv[1]);
  const std::string where(wide.begin(), wide.end());
  std::u16string folder(reinterpret_cast<const char16_t*>(argv[2]));
  if (folder.back() != u'\\') folder += u'\\';
  bool thrown = false;
  win::SetCallbackFaultForTesting([where, &thrown](const char* name) {
    if (thrown || where != name) return;
    thrown = true;
    throw std::bad_alloc();
  });
  return win::RunWithLastResort(
      [&folder] {
        WindowInFolder window(folder);
        TForm1 form(window);
        if (!window.Create(form)) return 1;
        window.Show(SW_SHOWNORMAL);
        return win::RunMessageLoop(window.Handle());
      },
      [](const std::u16string& text) { win::ShowLastResortBox(text.c_str()); });
}
