#include <windows.h>

#include "app/win32/Program.h"

#include "app/Messages.h"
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
        window.EndProcessAfterClose(0);
        return RunDialog(window, showCommand);
      },
      [](const std::u16string& text) { ShowLastResortBox(text.c_str()); });
  MarkStep("end");
  return code;
}

int RunDialog(TForm1Window& window, int showCommand) {
  TForm1 form(window);
  if (!window.Create(form)) {
    // Without a word the host would only report that the tool did nothing.
    window.ShowPlainMessage(msg::kDialogNotCreated);
    return kDialogNotCreatedExitCode;
  }
  window.Show(showCommand);
  return RunMessageLoop(window.Handle());
}

}  // namespace win
