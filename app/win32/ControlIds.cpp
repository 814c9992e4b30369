#include "app/win32/ControlIds.h"

namespace {

// Identifiers from here on are a control's TControlId plus this; those of radio buttons start
// above all of them.
constexpr int kFirstControlCommand = 100;
constexpr int kFirstRadioCommand = kFirstControlCommand + static_cast<int>(TControlId::None) + 1;

bool HasCommand(const TControlLayout& row) {
  return row.Kind != TControlKind::Label || row.Id == TControlId::LabelM;
}

}  // namespace

int ControlCommandId(TControlId id) {
  const TControlLayout& row = ControlLayout(id);
  if (row.Id == TControlId::None || !HasCommand(row)) return IDC_LABEL;
  if (row.Role == TButtonRole::Default) return IDC_BUTTON1;
  if (row.Role == TButtonRole::Cancel) return IDC_BUTTON2;
  return kFirstControlCommand + static_cast<int>(id);
}

const TInputControl* InputOfCommand(int command) {
  const int offset = command - kFirstControlCommand;
  if (offset < 0 || offset >= static_cast<int>(TControlId::None)) return nullptr;
  return InputControl(static_cast<TControlId>(offset));
}

int RadioItemCommand(TControlId group, int index) {
  return kFirstRadioCommand + static_cast<int>(group) * kRadioEntries + index;
}

TControlId RadioGroupOfCommand(int command) {
  const int offset = command - kFirstRadioCommand;
  if (offset < 0) return TControlId::None;
  const TControlId group = static_cast<TControlId>(offset / kRadioEntries);
  if (group >= TControlId::None) return TControlId::None;
  const TInputControl* row = InputControl(group);
  return row && row->Kind == TControlKind::RadioGroup ? group : TControlId::None;
}
