#pragma once
// Command identifiers of the dialog's controls, derived from the layout: each control the window
// must find or hear from has one, made from its TControlId; each radio button has one made from
// its group and entry. Labels other than LabelM have none. A notification's identifier leads
// straight to the input control's row.

#include <windows.h>

#include "app/ControlTable.h"
#include "app/FormLayout.h"

enum : int {
  // Labels other than LabelM need no identifier of their own.
  IDC_LABEL = -1,
  // Enter and Esc reach the dialog as IDOK and IDCANCEL: the two buttons carry those identifiers.
  IDC_BUTTON1 = IDOK,
  IDC_BUTTON2 = IDCANCEL,
};

/// The identifier of a control of the layout (IDC_LABEL for the labels other than LabelM).
int ControlCommandId(TControlId id);
/// The row of the input control that carries an identifier; null for any other identifier.
const TInputControl* InputOfCommand(int command);

/// Radio buttons per group that have an identifier: as many as the largest group has entries.
constexpr int kRadioEntries = MostRadioEntries();
/// The identifier of entry `index` (below kRadioEntries) of a radio group.
int RadioItemCommand(TControlId group, int index);
/// The group whose radio button carries the identifier; TControlId::None for any other.
TControlId RadioGroupOfCommand(int command);
