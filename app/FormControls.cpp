/*
 * Settles out-of-range selections: with three entries, index 5 clears a combo but selects radio
 * entry 2.
 */
#include "app/FormControls.h"

void TComboModel::SetItemIndex(int index) {
  ItemIndex = (index >= 0 && index < static_cast<int>(Items.size())) ? index : -1;
}

void TRadioModel::SetItemIndex(int index) {
  // Without entries this is -1, so nothing gets selected.
  const int last = static_cast<int>(Items.size()) - 1;
  ItemIndex = index < 0 ? -1 : (index > last ? last : index);
}
