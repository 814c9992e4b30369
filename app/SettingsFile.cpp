// Reading and writing qv41.dat for TForm1, both through the one table of its lines.

#include "app/SettingsFile.h"

#include <algorithm>
#include <array>
#include <functional>
#include <new>
#include <vector>

#include "app/Unit1.h"
#include "exchange/EntityCodes.h"
#include "util/NumberText.h"
#include "util/Platform.h"
#include "util/Text.h"

/// How one line of qv41.dat is read into TForm1 and written from it. Each maker below gives
/// both directions for one kind of value, so that no line can be read one way and written
/// another.
struct DatLineRule {
  std::function<void(TForm1&, const std::u16string&)> read;
  std::function<std::u16string(const TForm1&)> write;
};

/// The makers and the table; a friend of TForm1, whose fields the lines hold.
struct DatFileTable {
  using Lines = std::array<DatLineRule, datline::kLineCount>;
  static const Lines& Rules();
};

namespace {

// A scale at or below this cannot have been a layer group's scale; it reads as 1.
constexpr double kSmallestScale = 1e-10;

DatLineRule WholeNumber(int TForm1::*field) {
  return {[field](TForm1& f, const std::u16string& s) { f.*field = util::TextToInt(s); },
          [field](const TForm1& f) { return util::IntToText(f.*field); }};
}

/// A list's or radio group's entry index; a negative one reads as the first entry.
template <class Model>
DatLineRule EntryIndex(Model TForm1Controls::*control) {
  return {[control](TForm1& f, const std::u16string& s) {
            const int index = util::TextToInt(s);
            (f.*control).SetItemIndex(index < 0 ? 0 : index);
          },
          [control](const TForm1& f) { return util::IntToText((f.*control).ItemIndex); }};
}

DatLineRule EditText(TEditModel TForm1Controls::*control) {
  return {[control](TForm1& f, const std::u16string& s) { (f.*control).Text = s; },
          [control](const TForm1& f) { return (f.*control).Text; }};
}

/// Written "1" or "0"; any number but 0 reads as marked.
DatLineRule CheckMark(TCheckModel TForm1Controls::*control) {
  return {[control](TForm1& f, const std::u16string& s) {
            (f.*control).Checked = util::TextToInt(s) != 0;
          },
          [control](const TForm1& f) { return util::BoolToText((f.*control).Checked); }};
}

DatLineRule LayerGroup(int TForm1::*field) {
  return {[field](TForm1& f, const std::u16string& s) {
            const int group = util::TextToInt(s);
            f.*field = exchange::IsLayerNumber(group) ? group : 0;
          },
          [field](const TForm1& f) { return util::IntToText(f.*field); }};
}

DatLineRule Scale(double TForm1::*field) {
  return {[field](TForm1& f, const std::u16string& s) {
            const double scale = util::TextToFloat(s);
            f.*field = scale <= kSmallestScale ? 1.0 : scale;
          },
          [field](const TForm1& f) { return util::FloatToText(f.*field); }};
}

DatLineRule Real(double TForm1::*field) {
  return {[field](TForm1& f, const std::u16string& s) { f.*field = util::TextToFloat(s); },
          [field](const TForm1& f) { return util::FloatToText(f.*field); }};
}

}  // namespace

const DatFileTable::Lines& DatFileTable::Rules() {
  using namespace datline;
  static const Lines rules = [] {
    Lines r;
    r[kLeft] = WholeNumber(&TForm1::Fmx);
    r[kTop] = WholeNumber(&TForm1::Fmy);
    r[kComboBox1] = EntryIndex(&TForm1::ComboBox1);
    r[kComboBox2] = EntryIndex(&TForm1::ComboBox2);
    r[kComboBox3] = EntryIndex(&TForm1::ComboBox3);
    r[kComboBox4] = EntryIndex(&TForm1::ComboBox4);
    r[kComboBox5] = EntryIndex(&TForm1::ComboBox5);
    r[kEdit1] = EditText(&TForm1::Edit1);
    r[kEdit2] = EditText(&TForm1::Edit2);
    r[kEdit3] = EditText(&TForm1::Edit3);
    r[kEdit4] = EditText(&TForm1::Edit4);
    r[kEdit5] = EditText(&TForm1::Edit5);
    r[kEdit6] = EditText(&TForm1::Edit6);
    r[kEdit7] = EditText(&TForm1::Edit7);
    r[kEdit8] = EditText(&TForm1::Edit8);
    r[kEdit9] = EditText(&TForm1::Edit9);
    r[kRadioGroup1] = EntryIndex(&TForm1::RadioGroup1);
    r[kRadioGroup2] = EntryIndex(&TForm1::RadioGroup2);
    r[kCheckBox1] = CheckMark(&TForm1::CheckBox1);
    r[kCheckBox2] = CheckMark(&TForm1::CheckBox2);
    r[kCheckBox3] = CheckMark(&TForm1::CheckBox3);
    r[kCheckBox4] = CheckMark(&TForm1::CheckBox4);
    r[kLayerGroup] = LayerGroup(&TForm1::plg);  // also the mark that a chain exists
    r[kScale] = Scale(&TForm1::psc);
    r[kAxisAngle] = Real(&TForm1::pjk);
    r[kChainEnd1X] = Real(&TForm1::p1x);
    r[kChainEnd1Y] = Real(&TForm1::p1y);
    r[kChainEnd2X] = Real(&TForm1::p2x);
    r[kChainEnd2Y] = Real(&TForm1::p2y);
    r[kDimLineX] = Real(&TForm1::p3x);
    r[kDimLineY] = Real(&TForm1::p3y);
    return r;
  }();
  return rules;
}

std::u16string DatLineValue(std::u16string text) { return util::OneLineText(text); }

void TForm1::OpenDatFile() {
  plg = -1;
  psc = 1.0;
  pjk = 0.0;
  DatUnreadable = false;
  if (!util::FileIsPresent(DatFile)) return;
  try {
    const util::LoadedText file = util::LoadTextFile(DatFile);
    if (!file.ok) {
      DatUnreadable = true;
      return;
    }
    // A short file is read as far as it goes; what it lacks keeps its designed default.
    const DatFileTable::Lines& rules = DatFileTable::Rules();
    const std::size_t count = std::min(rules.size(), file.lines.size());
    for (std::size_t i = 0; i < count; ++i) rules[i].read(*this, file.lines[i]);
  } catch (const std::bad_alloc&) {
    // A file too big for the memory reads as one that cannot be read: no chain from it.
    plg = -1;
    psc = 1.0;
    pjk = 0.0;
    DatUnreadable = true;
  }
}

bool TForm1::SaveDatFile() {
  std::vector<std::u16string> lines;
  lines.reserve(datline::kLineCount);
  for (const DatLineRule& rule : DatFileTable::Rules())
    lines.push_back(DatLineValue(rule.write(*this)));
  // The write replaces the file only once it is complete; a failure leaves the old one intact.
  return util::SaveTextFile(DatFile, lines, true);
}
