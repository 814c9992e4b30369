/*
 * Finds the model member behind a control through its table row, and fills a new dialog model with
 * the designed values by running those same lookups over the table.
 */
#include "app/ControlTable.h"

namespace {

// The model member a row binds, when it is of the kind asked for.
template <class Model>
Model* Bound(TForm1Controls& model, TControlId id, Model TForm1Controls::*TControlMember::*kind) {
  const TInputControl* row = InputControl(id);
  // A row of another kind holds a null member pointer here, which must not be applied to the
  // model: Edit1 asked for as a list yields null.
  if (!row || !(row->Member.*kind)) return nullptr;
  return &(model.*(row->Member.*kind));
}

}  // namespace

std::vector<std::u16string> EntryTexts(TEntryList entries) {
  // For kNoEntries this is null plus 0, an empty range, so ComboBox3 starts without entries.
  return std::vector<std::u16string>(entries.Items, entries.Items + entries.Count);
}

TEditModel* EditModel(TForm1Controls& model, TControlId id) {
  return Bound(model, id, &TControlMember::Edit);
}

TComboModel* ComboModel(TForm1Controls& model, TControlId id) {
  return Bound(model, id, &TControlMember::Combo);
}

TCheckModel* CheckModel(TForm1Controls& model, TControlId id) {
  return Bound(model, id, &TControlMember::Check);
}

TRadioModel* RadioModel(TForm1Controls& model, TControlId id) {
  return Bound(model, id, &TControlMember::Radio);
}

TForm1Controls::TForm1Controls() {
  for (const TInputControl& c : kInputControls) {
    // Check box rows match no branch and keep TCheckModel's own initial state.
    if (TEditModel* edit = EditModel(*this, c.Id)) {
      edit->Text = c.Caption;
      edit->MaxLength = c.MaxLength;
    } else if (TComboModel* combo = ComboModel(*this, c.Id)) {
      combo->Items = EntryTexts(c.Entries);
      combo->SetItemIndex(c.DefaultIndex);
    } else if (TRadioModel* radio = RadioModel(*this, c.Id)) {
      radio->Items = EntryTexts(c.Entries);
      radio->SetItemIndex(c.DefaultIndex);
    }
  }
}
