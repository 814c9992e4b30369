// qv42steps.exe: qv42.exe with its steps timed, for bench/compare. The same program, except that
// it writes steps.txt beside itself when it ends (bench/StepRecorder.h).

#include <windows.h>

#include "app/win32/Program.h"
#include "app/win32/StepMarks.h"
#include "bench/StepRecorder.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  win::SetStepListener(benchsteps::Record);
  return win::RunProgram(showCommand);
}
