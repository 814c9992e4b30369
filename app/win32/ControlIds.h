#pragma once
// Command identifiers of the dialog's controls, named after the components, so that a search for
// Edit1 finds the control, its identifier and the code that handles it.

#include <windows.h>

#include "app/FormLayout.h"

enum : int {
  IDC_PANEL1 = 100,
  IDC_PANEL2,
  IDC_MEMO1,
  IDC_COMBOBOX1,
  IDC_COMBOBOX2,
  IDC_COMBOBOX3,
  IDC_COMBOBOX4,
  IDC_COMBOBOX5,
  IDC_EDIT1,
  IDC_EDIT2,
  IDC_EDIT3,
  IDC_EDIT4,
  IDC_EDIT5,
  IDC_EDIT6,
  IDC_EDIT7,
  IDC_EDIT8,
  IDC_EDIT9,
  IDC_CHECKBOX1,
  IDC_CHECKBOX2,
  IDC_CHECKBOX3,
  IDC_CHECKBOX4,
  IDC_RADIOGROUP1,
  IDC_RADIOGROUP2,
  // The radio buttons of each group, entry 0 and 1.
  IDC_RADIOGROUP1_ITEM0,
  IDC_RADIOGROUP1_ITEM1,
  IDC_RADIOGROUP2_ITEM0,
  IDC_RADIOGROUP2_ITEM1,
  IDC_LABELM,
  // Labels other than LabelM need no identifier of their own.
  IDC_LABEL = -1,
  // Enter and Esc reach the dialog as IDOK and IDCANCEL: the two buttons carry those identifiers.
  IDC_BUTTON1 = IDOK,
  IDC_BUTTON2 = IDCANCEL,
};

/// The identifier of a control of the layout (IDC_LABEL for the labels other than LabelM).
int ControlCommandId(TControlId id);
/// The control that carries an identifier; TControlId::None for radio buttons and labels.
TControlId ControlOfCommand(int command);

/// Radio buttons per group that have an identifier above: as many as the dialog's groups have.
constexpr int kRadioEntries = 2;
/// The identifier of entry `index` (below kRadioEntries) of RadioGroup1 or RadioGroup2.
int RadioItemCommand(TControlId group, int index);
