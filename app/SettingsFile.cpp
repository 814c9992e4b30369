// Reading and writing qv41.dat for TForm1.

#include "app/SettingsFile.h"

#include <algorithm>
#include <functional>
#include <new>
#include <vector>

#include "app/Unit1.h"
#include "exchange/TJGdata.h"
#include "util/NumberText.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace {

// A scale at or below this cannot have been a layer group's scale; it reads as 1.
constexpr double kSmallestScale = 1e-10;

int IndexFrom(const std::u16string& line) {
  const int index = util::TextToInt(line);
  return index < 0 ? 0 : index;
}

}  // namespace

std::u16string DatLineValue(std::u16string text) { return util::OneLineText(text); }

void TForm1::OpenDatFile() {
  plg = -1;
  psc = 1.0;
  pjk = 0.0;
  DatUnreadable = false;
  if (!util::FileIsPresent(DatFile)) return;
  try {
    ApplyDatFile();
  } catch (const std::bad_alloc&) {
    // A file too big for the memory reads as one that cannot be read: no chain from it.
    plg = -1;
    psc = 1.0;
    pjk = 0.0;
    DatUnreadable = true;
  }
}

void TForm1::ApplyDatFile() {
  const util::LoadedText file = util::LoadTextFile(DatFile);
  if (!file.ok) {
    DatUnreadable = true;
    return;
  }

  using Rule = std::function<void(const std::u16string&)>;
  auto combo = [](TComboModel& c) {
    return Rule([&c](const auto& s) { c.SetItemIndex(IndexFrom(s)); });
  };
  auto radio = [](TRadioModel& r) {
    return Rule([&r](const auto& s) { r.SetItemIndex(IndexFrom(s)); });
  };
  auto edit = [](TEditModel& e) { return Rule([&e](const auto& s) { e.Text = s; }); };
  auto check = [](TCheckModel& c) {
    return Rule([&c](const auto& s) { c.Checked = util::TextToInt(s) != 0; });
  };
  auto number = [](double& v) { return Rule([&v](const auto& s) { v = util::TextToFloat(s); }); };
  auto integer = [](int& v) { return Rule([&v](const auto& s) { v = util::TextToInt(s); }); };

  const std::vector<Rule> rules = {
      integer(Fmx),  // line 0
      integer(Fmy),
      combo(ComboBox1),  // line 2
      combo(ComboBox2),
      combo(ComboBox3),
      combo(ComboBox4),
      combo(ComboBox5),
      edit(Edit1),  // line 7: the edit texts in the order of their numbers
      edit(Edit2),
      edit(Edit3),
      edit(Edit4),
      edit(Edit5),
      edit(Edit6),
      edit(Edit7),
      edit(Edit8),
      edit(Edit9),
      radio(RadioGroup1),  // line 16
      radio(RadioGroup2),
      check(CheckBox1),  // line 18
      check(CheckBox2),
      check(CheckBox3),
      check(CheckBox4),
      [this](const std::u16string& s) {  // line 22: also marks that a chain exists
        const int group = util::TextToInt(s);
        plg = (group < 0 || group > 15) ? 0 : group;
      },
      [this](const std::u16string& s) {
        const double scale = util::TextToFloat(s);
        psc = scale <= kSmallestScale ? 1.0 : scale;
      },
      number(pjk),
      number(p1x),  // line 25
      number(p1y),
      number(p2x),
      number(p2y),
      number(p3x),
      number(p3y),
  };

  // A short file is read as far as it goes; what it lacks keeps its designed default.
  const std::size_t count = std::min(rules.size(), file.lines.size());
  for (std::size_t i = 0; i < count; ++i) rules[i](file.lines[i]);
}

bool TForm1::SaveDatFile() {
  // Normally the chain was just placed in the current layer group, so its group, scale and
  // axis angle are the current ones. When the computation refused before touching the chain,
  // the points are still in the scale they were read in, and so must be what describes them.
  int group = plg;
  double scale = psc;
  double axis = pjk;
  if (JG && !ChainKeptAsRead) {
    group = JG->CurLGrp;
    scale = (group >= 0 && group < 16) ? JG->LGrpScale[static_cast<std::size_t>(group)] : 1.0;
    axis = JG->Jikukaku;
  }

  using util::BoolToText;
  using util::FloatToText;
  using util::IntToText;
  std::vector<std::u16string> lines = {
      IntToText(Fmx),
      IntToText(Fmy),
      IntToText(ComboBox1.ItemIndex),
      IntToText(ComboBox2.ItemIndex),
      IntToText(ComboBox3.ItemIndex),
      IntToText(ComboBox4.ItemIndex),
      IntToText(ComboBox5.ItemIndex),
      Edit1.Text,
      Edit2.Text,
      Edit3.Text,
      Edit4.Text,
      Edit5.Text,
      Edit6.Text,
      Edit7.Text,
      Edit8.Text,
      Edit9.Text,
      IntToText(RadioGroup1.ItemIndex),
      IntToText(RadioGroup2.ItemIndex),
      BoolToText(CheckBox1.Checked),
      BoolToText(CheckBox2.Checked),
      BoolToText(CheckBox3.Checked),
      BoolToText(CheckBox4.Checked),
      IntToText(group),
      FloatToText(scale),
      FloatToText(axis),
      FloatToText(p1x),
      FloatToText(p1y),
      FloatToText(p2x),
      FloatToText(p2y),
      FloatToText(p3x),
      FloatToText(p3y),
  };
  for (std::u16string& line : lines) line = DatLineValue(std::move(line));
  // The write replaces the file only once it is complete; a failure leaves the old one intact.
  return util::SaveTextFile(DatFile, lines, true);
}
