#pragma once
// The whole program qv42.exe: the options dialog from its creation to the end of the process.

namespace win {

/// Builds and shows the dialog, runs the user-interface loop until it has closed, and returns
/// the process's exit code.
int RunProgram(int showCommand);

}  // namespace win
