// qv42.exe: shows the options dialog and ends when it closes. The host waits for this process
// and then reads JWC_TEMP.TXT back.

#include <windows.h>

#include "app/FormLayout.h"
#include "app/Unit1.h"
#include "app/win32/Form1Window.h"
#include "app/win32/LastResort.h"
#include "app/win32/MessageLoop.h"
#include "app/win32/WinHelpers.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  return win::RunWithLastResort(
      [showCommand] {
        // The window is the main window: it has its own taskbar button and the application's
        // title (FormFrame().Caption), which the plain message boxes carry too.
        TForm1Window window;
        TForm1 form(window);
        if (!window.Create(form)) return 1;
        window.Show(showCommand);
        return win::RunMessageLoop(window.Handle());
      },
      [](const std::u16string& text) {
        // The dialog is gone by now: the box stands on its own, in the plain kind.
        MessageBoxW(nullptr, win::ToWide(text).c_str(), win::ToWide(FormFrame().Caption).c_str(),
                    MB_OK);
      });
}
