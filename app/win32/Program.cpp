#include <windows.h>

#include "app/win32/Program.h"

#include "app/Unit1.h"
#include "app/win32/Form1Window.h"
#include "app/win32/LastResort.h"
#include "app/win32/MessageLoop.h"
#include "app/win32/StepMarks.h"

namespace win {

int RunProgram(int showCommand) {
  MarkStep("entry");
  const int code = RunWithLastResort(
      [showCommand] {
        // The window is the main window: it has its own taskbar button and the application's
        // title (FormFrame().Caption), which the plain message boxes carry too.
        TForm1Window window;
        TForm1 form(window);
        if (!window.Create(form)) return 1;
        window.EndProcessAfterClose(0);
        window.Show(showCommand);
        return RunMessageLoop(window.Handle());
      },
      [](const std::u16string& text) { ShowLastResortBox(text.c_str()); });
  MarkStep("end");
  return code;
}

}  // namespace win
