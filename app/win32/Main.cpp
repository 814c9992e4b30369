// qv42.exe: shows the options dialog and ends when it closes. The host waits for this process
// and then reads JWC_TEMP.TXT back.

#include <windows.h>

#include "app/win32/Program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  return win::RunProgram(showCommand);
}
