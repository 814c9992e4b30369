// The layout table that the window iterates and TForm1 takes its defaults from.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/FormControls.h"
#include "app/FormLayout.h"
#include "util/Text.h"

namespace {

// Walks the layout table once and checks the rules that its users depend on: unique ids, panels
// listed before their controls, controls within their panel, and distinct tab places within one
// parent. The second test checks that a newly built model takes its lists, selections and texts
// from the designed values.
TEST(FormLayoutTest, EveryControlOnceAfterItsPanelWithADistinctTabPlace) {
  std::set<TControlId> seen;
  std::map<TControlId, std::set<int>> tabPlaces;
  int tabStops = 0;
  for (const TControlLayout& row : FormLayout()) {
    SCOPED_TRACE(util::ToUtf8(row.Name));
    EXPECT_TRUE(seen.insert(row.Id).second) << "listed twice";
    // Comparing addresses shows that the lookup returns the table's own row and not another one
    // with equal contents.
    EXPECT_EQ(&ControlLayout(row.Id), &row);
    if (row.Parent != TControlId::None) {
      EXPECT_TRUE(seen.count(row.Parent)) << "listed before its panel";
      const TControlLayout& panel = ControlLayout(row.Parent);
      EXPECT_LE(row.Left + row.Width, panel.Width);
      EXPECT_LE(row.Top + row.Height, panel.Height);
    }
    if (row.TabOrder >= 0) {
      EXPECT_TRUE(tabPlaces[row.Parent].insert(row.TabOrder).second) << "tab place taken";
    }
    if (row.TabStop) {
      ++tabStops;
      EXPECT_GE(row.TabOrder, 0);
    }
  }
  // None doubles as the number of controls, so it must stay behind the real ids in the
  // enumeration. Since duplicates fail above, a smaller count means that an id has no row.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(TControlId::None));
  // Panel1: Memo1 at 0 and the twenty inputs at 1 to 20; Panel2: the two buttons.
  EXPECT_EQ(tabPlaces[TControlId::Panel1].size(), 21u);
  // Twenty-one distinct places from 0 up with 20 as the highest leave no gap.
  EXPECT_EQ(*tabPlaces[TControlId::Panel1].rbegin(), 20);
  EXPECT_EQ(tabPlaces[TControlId::Panel2], (std::set<int>{0, 1}));
  EXPECT_EQ(tabStops, 22) << "the twenty inputs and the two buttons; not Memo1";
  const TFormFrame& frame = FormFrame();
  EXPECT_EQ(ControlLayout(TControlId::Panel1).Height + ControlLayout(TControlId::Panel2).Height,
            frame.ClientHeight);
}

TEST(FormLayoutTest, ModelStartsFromTheDesignedValues) {
  const TForm1Controls controls;
  EXPECT_EQ(controls.ComboBox1.Items.size(), 12u);
  EXPECT_EQ(controls.ComboBox1.Items[1], controls.ComboBox1.Items[11]);
  EXPECT_EQ(controls.ComboBox1.ItemIndex, 0);
  // This list has no designed entries; the show event fills it, so nothing can be selected before.
  EXPECT_TRUE(controls.ComboBox3.Items.empty());
  EXPECT_EQ(controls.ComboBox3.ItemIndex, -1);
  EXPECT_EQ(controls.ComboBox4.Items[controls.ComboBox4.ItemIndex], u"0.001");
  EXPECT_EQ(controls.ComboBox5.Items[controls.ComboBox5.ItemIndex], u"四捨五入");
  EXPECT_EQ(controls.RadioGroup2.Items[1], u"ｍ");
  EXPECT_EQ(controls.Edit4.Text, u"0.5");
  EXPECT_EQ(controls.Edit7.MaxLength, 8);
  EXPECT_EQ(controls.Edit2.MaxLength, 32);
  EXPECT_FALSE(controls.CheckBox4.Checked);
  EXPECT_EQ(controls.LabelM.Caption, u"");
}

}  // namespace
