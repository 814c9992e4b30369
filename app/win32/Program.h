#pragma once
// The whole program qv42.exe: the options dialog from its creation to the end of the process.

class TForm1Window;

namespace win {

/// The exit code of a run whose dialog Windows refused to make.
constexpr int kDialogNotCreatedExitCode = 1;

/// Builds and shows the dialog, runs the user-interface loop until it has closed, and returns
/// the process's exit code.
int RunProgram(int showCommand);

/// The dialog on `window`, from its creation until it has closed. When Windows refuses the
/// window or any of its controls, says so in a plain box and returns kDialogNotCreatedExitCode,
/// with neither file read or written.
int RunDialog(TForm1Window& window, int showCommand);

}  // namespace win
