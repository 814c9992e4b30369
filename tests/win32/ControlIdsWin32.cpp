// Command identifiers, derived from the layout: each one names one control or radio button, and
// an input control's leads to its row of the control table.

#include <windows.h>
#include <gtest/gtest.h>

#include <set>

#include "app/ControlTable.h"
#include "app/FormLayout.h"
#include "app/win32/ControlIds.h"
#include "util/Text.h"

namespace {

TEST(ControlIdsTest, EachIdentifierLeadsBackToItsControl) {
  std::set<int> taken;
  for (const TControlLayout& row : FormLayout()) {
    SCOPED_TRACE(util::ToUtf8(row.Name));
    const int command = ControlCommandId(row.Id);
    if (row.Kind == TControlKind::Label && row.Id != TControlId::LabelM) {
      EXPECT_EQ(command, IDC_LABEL);
      continue;
    }
    EXPECT_TRUE(taken.insert(command).second) << "identifier " << command << " taken twice";
    const bool isInput = row.Kind == TControlKind::Edit || row.Kind == TControlKind::ComboList ||
                         row.Kind == TControlKind::CheckBox || row.Kind == TControlKind::RadioGroup;
    const TInputControl* input = InputOfCommand(command);
    EXPECT_EQ(input != nullptr, isInput) << "the row of an input control, none for another kind";
    if (input) {
      EXPECT_EQ(input->Id, row.Id);
    }
    EXPECT_EQ(RadioGroupOfCommand(command), TControlId::None);
    if (row.Kind != TControlKind::RadioGroup) continue;
    for (int index = 0; index < kRadioEntries; ++index) {
      const int item = RadioItemCommand(row.Id, index);
      EXPECT_TRUE(taken.insert(item).second) << "radio identifier " << item << " taken twice";
      EXPECT_EQ(RadioGroupOfCommand(item), row.Id);
      EXPECT_EQ(InputOfCommand(item), nullptr);
    }
  }
  EXPECT_EQ(ControlCommandId(TControlId::Button1), IDOK) << "Enter presses OK";
  EXPECT_EQ(ControlCommandId(TControlId::Button2), IDCANCEL) << "Esc presses Cancel";
  EXPECT_EQ(InputOfCommand(IDC_LABEL), nullptr);
  EXPECT_EQ(InputOfCommand(IDC_BUTTON1), nullptr);
}

}  // namespace
