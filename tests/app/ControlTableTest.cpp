// The control table, from which the model's designed values, the layout rows, the settings
// file's control lines and the window's binding derive.

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>

#include "app/ControlTable.h"
#include "app/FormLayout.h"
#include "app/SettingsFile.h"
#include "util/Text.h"

namespace {

// Cross-checks the table of input controls against the form layout, the model and the settings
// file. One test walks the layout rows, uses IsInputKind to pick those that need a table entry,
// and asks the four model lookups which member each is bound to. The other gives every settings
// line an owner, from the fixed line constants and from the table, so that gaps and clashes both
// show.
bool IsInputKind(TControlKind kind) {
  return kind == TControlKind::Edit || kind == TControlKind::ComboList ||
         kind == TControlKind::CheckBox || kind == TControlKind::RadioGroup;
}

TEST(ControlTableTest, EveryInputOfTheLayoutBindsOneModelMemberOfItsKind) {
  TForm1Controls model;
  // Holds addresses as untyped pointers, so members of different types can share one set and a
  // repeated address shows up as a failed insert.
  std::set<const void*> bound;
  int inputs = 0;
  for (const TControlLayout& row : FormLayout()) {
    SCOPED_TRACE(util::ToUtf8(row.Name));
    const TInputControl* input = InputControl(row.Id);
    if (!IsInputKind(row.Kind)) {
      EXPECT_EQ(input, nullptr) << "not an input control";
      continue;
    }
    ++inputs;
    ASSERT_NE(input, nullptr) << "an input control without a row";
    EXPECT_EQ(input->Kind, row.Kind);
    const void* models[] = {EditModel(model, row.Id), ComboModel(model, row.Id),
                            CheckModel(model, row.Id), RadioModel(model, row.Id)};
    const TControlKind kinds[] = {TControlKind::Edit, TControlKind::ComboList,
                                  TControlKind::CheckBox, TControlKind::RadioGroup};
    // The two arrays pair up by index: only the lookup for the row's own kind may return a member,
    // the other three must return null.
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(models[k] != nullptr, kinds[k] == row.Kind) << "binding of kind " << k;
      if (models[k]) {
        EXPECT_TRUE(bound.insert(models[k]).second) << "member bound twice";
      }
    }
  }
  // Catches the opposite gap, a table entry that no layout row uses.
  EXPECT_EQ(inputs, static_cast<int>(std::size(kInputControls)));
}

TEST(ControlTableTest, EveryLineOfTheSettingsFileHasOneOwner) {
  std::map<std::size_t, std::string> owners;
  const auto own = [&owners](std::size_t line, const std::string& who) {
    SCOPED_TRACE(who);
    // A failed ASSERT leaves only this lambda, so an out-of-range line goes unrecorded and the
    // remaining lines are still checked.
    ASSERT_LT(line, datline::kLineCount);
    EXPECT_TRUE(owners.emplace(line, who).second) << "line " << line << " is " << owners[line];
  };
  own(datline::kLeft, "left");
  own(datline::kTop, "top");
  for (std::size_t line = datline::kLayerGroup; line <= datline::kDimLineY; ++line) {
    own(line, "chain");
  }
  for (const TInputControl& c : kInputControls) {
    // A negative SettingsLine means the control has no line in the file, so it must be skipped
    // before the cast to unsigned.
    if (c.SettingsLine >= 0) own(static_cast<std::size_t>(c.SettingsLine), util::ToUtf8(c.Name));
  }
  EXPECT_EQ(owners.size(), datline::kLineCount) << "a line nobody writes";
  // The file qv41 shares: its control lines stand where qv41 reads them.
  EXPECT_EQ(datline::kLineCount, 31u);
  EXPECT_EQ(datline::Of(TControlId::ComboBox1), 2u);
  EXPECT_EQ(datline::Of(TControlId::Edit1), 7u);
  EXPECT_EQ(datline::Of(TControlId::Edit9), 15u);
  EXPECT_EQ(datline::Of(TControlId::RadioGroup1), 16u);
  EXPECT_EQ(datline::Of(TControlId::CheckBox4), 21u);
}

}  // namespace
