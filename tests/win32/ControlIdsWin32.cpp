// Command identifiers, derived from the layout: each one names one control or radio button.

#include <windows.h>
#include <gtest/gtest.h>

#include <set>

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
    EXPECT_EQ(ControlOfCommand(command), row.Id);
    EXPECT_EQ(RadioGroupOfCommand(command), TControlId::None);
    if (row.Kind != TControlKind::RadioGroup) continue;
    for (int index = 0; index < kRadioEntries; ++index) {
      const int item = RadioItemCommand(row.Id, index);
      EXPECT_TRUE(taken.insert(item).second) << "radio identifier " << item << " taken twice";
      EXPECT_EQ(RadioGroupOfCommand(item), row.Id);
      EXPECT_EQ(ControlOfCommand(item), TControlId::None);
    }
  }
  EXPECT_EQ(ControlCommandId(TControlId::Button1), IDOK) << "Enter presses OK";
  EXPECT_EQ(ControlCommandId(TControlId::Button2), IDCANCEL) << "Esc presses Cancel";
  EXPECT_EQ(ControlOfCommand(IDC_LABEL), TControlId::None);
}

}  // namespace
