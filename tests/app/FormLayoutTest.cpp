// The layout table that the window iterates and TForm1 takes its defaults from.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ControlTable.h"
#include "app/FormControls.h"
#include "app/FormLayout.h"
#include "util/Text.h"

namespace {

// Walks the table once and collects the ids seen so far, so a parent's presence in that set proves
// it was listed earlier.
TEST(FormLayoutTest, EveryControlOnceAfterItsPanelTabStopsInTheOrderOfTheTable) {
  std::set<TControlId> seen;
  std::map<TControlId, std::vector<TControlId>> tabStops;  // by parent, in the layout's order
  for (const TControlLayout& row : FormLayout()) {
    SCOPED_TRACE(util::ToUtf8(row.Name));
    EXPECT_TRUE(seen.insert(row.Id).second) << "listed twice";
    // Compares addresses: the lookup has to return the table's own row, not an equal copy.
    EXPECT_EQ(&ControlLayout(row.Id), &row);
    if (row.Parent != TControlId::None) {
      EXPECT_TRUE(seen.count(row.Parent)) << "listed before its panel";
      const TControlLayout& panel = ControlLayout(row.Parent);
      // Positions count from the panel's corner, so the right and bottom edges must fit its size.
      EXPECT_LE(row.Left + row.Width, panel.Width);
      EXPECT_LE(row.Top + row.Height, panel.Height);
    }
    if (row.TabStop) tabStops[row.Parent].push_back(row.Id);
  }
  // None follows the real controls, so its value is their number. With duplicates excluded above,
  // equal sizes mean that none is missing.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(TControlId::None));
  // Panel1: the inputs as the control table orders them, not Memo1; Panel2: the two buttons.
  std::vector<TControlId> inputs;
  for (const TInputControl& c : kInputControls) inputs.push_back(c.Id);
  EXPECT_EQ(tabStops[TControlId::Panel1], inputs);
  EXPECT_EQ(tabStops[TControlId::Panel2],
            (std::vector<TControlId>{TControlId::Button1, TControlId::Button2}));
  // A third key would be a Tab stop with another parent, or with none.
  EXPECT_EQ(tabStops.size(), 2u) << "Tab stops on no panel";
  const TFormFrame& frame = FormFrame();
  // The two panels fill the client area from top to bottom with no gap.
  EXPECT_EQ(ControlLayout(TControlId::Panel1).Height + ControlLayout(TControlId::Panel2).Height,
            frame.ClientHeight);
}

TEST(FormLayoutTest, ModelStartsFromTheDesignedValues) {
  const TForm1Controls controls;
  EXPECT_EQ(controls.ComboBox1.Items.size(), 12u);
  // Two entries share one text, so a selection has to be told apart by index.
  EXPECT_EQ(controls.ComboBox1.Items[1], controls.ComboBox1.Items[11]);
  EXPECT_EQ(controls.ComboBox1.ItemIndex, 0);
  // Stays empty until the show event builds the entries from the host's text types.
  EXPECT_TRUE(controls.ComboBox3.Items.empty());
  EXPECT_EQ(controls.ComboBox3.ItemIndex, -1);
  // Reading the text through the index checks the list and the default together.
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
