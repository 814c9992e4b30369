#pragma once
// Containers of the dialog: the two panels and the frames of the radio groups. Controls inside a
// container send their notifications to it; it hands them on to its parent, so the form's window
// procedure sees every control's WM_COMMAND and colour request in one place. A close that reaches
// a container is handed on the same way: only the form closes.

#include <windows.h>

namespace win {

/// Registers the panel window class once per process; its windows fill themselves with the brush
/// given to CreatePanel and draw a raised edge one pixel wide.
bool RegisterPanelClass(HINSTANCE instance);

/// A panel child window with its own tab order (Tab walks into it).
HWND CreatePanel(HWND parent, int id, const RECT& place, HBRUSH background, HINSTANCE instance);

/// Lets a group box hold radio buttons as its children: their notifications are passed on to
/// the group's parent, the interior is filled with `background`, and Tab walks into it.
void MakeGroupContainer(HWND groupBox, HBRUSH background);

}  // namespace win
