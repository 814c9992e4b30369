/*
 * Translates between the layout's control ids and Win32 command numbers through one table,
 * searched in order from either side. What the table lacks yields a fallback, not an error:
 * IDC_LABEL one way, TControlId::None the other. The numbers of radio buttons are computed from
 * their group instead, so they have no row here.
 */
#include "app/win32/ControlIds.h"

namespace {

struct CommandBinding {
  TControlId Id;
  int Command;
};

const CommandBinding kCommands[] = {
    {TControlId::Panel1, IDC_PANEL1},
    {TControlId::Panel2, IDC_PANEL2},
    {TControlId::Memo1, IDC_MEMO1},
    {TControlId::ComboBox1, IDC_COMBOBOX1},
    {TControlId::ComboBox2, IDC_COMBOBOX2},
    {TControlId::ComboBox3, IDC_COMBOBOX3},
    {TControlId::ComboBox4, IDC_COMBOBOX4},
    {TControlId::ComboBox5, IDC_COMBOBOX5},
    {TControlId::Edit1, IDC_EDIT1},
    {TControlId::Edit2, IDC_EDIT2},
    {TControlId::Edit3, IDC_EDIT3},
    {TControlId::Edit4, IDC_EDIT4},
    {TControlId::Edit5, IDC_EDIT5},
    {TControlId::Edit6, IDC_EDIT6},
    {TControlId::Edit7, IDC_EDIT7},
    {TControlId::Edit8, IDC_EDIT8},
    {TControlId::Edit9, IDC_EDIT9},
    {TControlId::CheckBox1, IDC_CHECKBOX1},
    {TControlId::CheckBox2, IDC_CHECKBOX2},
    {TControlId::CheckBox3, IDC_CHECKBOX3},
    {TControlId::CheckBox4, IDC_CHECKBOX4},
    {TControlId::RadioGroup1, IDC_RADIOGROUP1},
    {TControlId::RadioGroup2, IDC_RADIOGROUP2},
    {TControlId::LabelM, IDC_LABELM},
    {TControlId::Button1, IDC_BUTTON1},
    {TControlId::Button2, IDC_BUTTON2},
};

}  // namespace

int ControlCommandId(TControlId id) {
  for (const CommandBinding& binding : kCommands) {
    if (binding.Id == id) return binding.Command;
  }
  return IDC_LABEL;
}

TControlId ControlOfCommand(int command) {
  for (const CommandBinding& binding : kCommands) {
    if (binding.Command == command) return binding.Id;
  }
  return TControlId::None;
}

// Needs the items of a group to be consecutive in the enum: RadioGroup2 with index 1 gives 125 + 1
// = 126, IDC_RADIOGROUP2_ITEM1. Any group but RadioGroup1 counts as RadioGroup2.
int RadioItemCommand(TControlId group, int index) {
  return (group == TControlId::RadioGroup1 ? IDC_RADIOGROUP1_ITEM0 : IDC_RADIOGROUP2_ITEM0) + index;
}
