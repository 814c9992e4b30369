#pragma once
// The dialog's controls as plain state. TForm1 reads and writes these; a window copies them
// into its controls and back. Each model keeps the one rule of its toolkit control that the
// tool relies on: what an out-of-range selection does.

#include <string>
#include <vector>

struct TEditModel {
  std::u16string Text;
  int MaxLength = 0;  ///< limits typing only; a longer text set by the program stays whole
};

struct TComboModel {
  std::vector<std::u16string> Items;
  int ItemIndex = -1;  ///< -1: no entry selected
  /// An index that names no entry leaves the list without a selection.
  void SetItemIndex(int index);
};

struct TRadioModel {
  std::vector<std::u16string> Items;
  int ItemIndex = -1;  ///< -1: no entry selected
  /// An index beyond the last entry selects the last entry; one below 0 clears the selection.
  void SetItemIndex(int index);
};

struct TCheckModel {
  bool Checked = false;
};

struct TLabelModel {
  std::u16string Caption;
};

/// The controls that hold state. A new one starts from the designed values of the control table
/// (app/ControlTable.h), which also says which of these members each control binds.
struct TForm1Controls {
  TForm1Controls();

  TComboModel ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5;
  TEditModel Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9;
  TCheckModel CheckBox1, CheckBox2, CheckBox3, CheckBox4;
  TRadioModel RadioGroup1, RadioGroup2;
  TLabelModel LabelM;
};
