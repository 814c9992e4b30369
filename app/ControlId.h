#pragma once
// The names of the dialog's controls and their kinds: the words the control table
// (app/ControlTable.h), the layout (app/FormLayout.h) and the window share. A new control is
// named here first.

/// Every control of the dialog, named after its component.
enum class TControlId {
  Panel1,
  Panel2,
  Memo1,
  ComboBox1,
  ComboBox2,
  ComboBox3,
  ComboBox4,
  ComboBox5,
  Edit1,
  Edit2,
  Edit3,
  Edit4,
  Edit5,
  Edit6,
  Edit7,
  Edit8,
  Edit9,
  CheckBox1,
  CheckBox2,
  CheckBox3,
  CheckBox4,
  RadioGroup1,
  RadioGroup2,
  Label1,
  Label2,
  Label3,
  Label4,
  Label5,
  Label6,
  Label7,
  Label8,
  Label9,
  Label10,
  Label11,
  Label12,
  Label13,
  Label14,
  Label15,
  Label16,
  Label17,
  Label18,
  Label19,
  Label20,
  Label21,
  Label22,
  LabelM,
  Button1,
  Button2,
  None,  ///< the parent of the two panels: the form's client area
};

enum class TControlKind {
  Panel,      ///< no caption, the form's background colour
  Label,      ///< static text; Width/Height 0 means sized to its text
  Edit,       ///< one-line edit box
  ComboList,  ///< drop-down list whose entry can only be picked
  CheckBox,
  RadioGroup,  ///< framed group of radio buttons, Columns wide
  Memo,        ///< read-only multi-line text box with a vertical scroll bar, no word wrap
  Button,      ///< the last kind: the window's table of classes counts on it
};
