/*
 * Gives the dialog's control models their starting state and applies the selection rules of lists
 * and radio groups. Constructing TForm1Controls looks up the layout row of each list, edit box and
 * radio group and copies its values, so later changes to a model leave the table alone.
 */
#include "app/FormControls.h"

#include "app/FormLayout.h"

void TComboModel::SetItemIndex(int index) {
  ItemIndex = (index >= 0 && index < static_cast<int>(Items.size())) ? index : -1;
}

// With two entries, 5 selects 1; with no entries last is -1, and so is every result.
void TRadioModel::SetItemIndex(int index) {
  const int last = static_cast<int>(Items.size()) - 1;
  ItemIndex = index < 0 ? -1 : (index > last ? last : index);
}

namespace {

void Designed(TComboModel& combo, TControlId id) {
  const TControlLayout& row = ControlLayout(id);
  combo.Items = row.Entries;
  // Items must be filled first, since SetItemIndex checks the index against them.
  combo.SetItemIndex(row.DefaultIndex);
}

void Designed(TRadioModel& group, TControlId id) {
  const TControlLayout& row = ControlLayout(id);
  group.Items = row.Entries;
  group.SetItemIndex(row.DefaultIndex);
}

void Designed(TEditModel& edit, TControlId id) {
  const TControlLayout& row = ControlLayout(id);
  // For an edit box the row's Caption is the starting text.
  edit.Text = row.Caption;
  edit.MaxLength = row.MaxLength;
}

}  // namespace

TForm1Controls::TForm1Controls() {
  Designed(ComboBox1, TControlId::ComboBox1);
  Designed(ComboBox2, TControlId::ComboBox2);
  Designed(ComboBox3, TControlId::ComboBox3);
  Designed(ComboBox4, TControlId::ComboBox4);
  Designed(ComboBox5, TControlId::ComboBox5);
  Designed(Edit1, TControlId::Edit1);
  Designed(Edit2, TControlId::Edit2);
  Designed(Edit3, TControlId::Edit3);
  Designed(Edit4, TControlId::Edit4);
  Designed(Edit5, TControlId::Edit5);
  Designed(Edit6, TControlId::Edit6);
  Designed(Edit7, TControlId::Edit7);
  Designed(Edit8, TControlId::Edit8);
  Designed(Edit9, TControlId::Edit9);
  Designed(RadioGroup1, TControlId::RadioGroup1);
  Designed(RadioGroup2, TControlId::RadioGroup2);
}
