#pragma once
// Containers of the dialog: the two panels and the frames of the radio groups. Controls inside a
// container send their notifications to it; it hands them on to its parent, so the form's window
// procedure sees every control's WM_COMMAND and colour request in one place. A close that reaches
// a container is handed on the same way: only the form closes.

#include <windows.h>

namespace win {

/// The panel window class. Its windows fill themselves with the brush given to
/// SetPanelBackground and draw a raised edge one pixel wide; made with WS_EX_CONTROLPARENT, a
/// panel has its own tab order (Tab walks into it).
inline constexpr wchar_t kPanelClass[] = L"qv42Panel";

/// Registers the panel window class once per process.
bool RegisterPanelClass(HINSTANCE instance);

/// The brush a panel fills itself with; it stays the caller's.
void SetPanelBackground(HWND panel, HBRUSH background);

/// Lets a group box hold radio buttons as its children: their notifications are passed on to
/// the group's parent, the interior is filled with `background`, and Tab walks into it.
void MakeGroupContainer(HWND groupBox, HBRUSH background);

}  // namespace win
