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
#include "util/Tolerances.h"

/// How one line of qv41.dat is read into TForm1 and written from it. Each maker below gives
/// both directions for one kind of value, so that no line can be read one way and written
/// another.
struct DatLineRule {
  std::function<void(TForm1&, const std::u16string&)> Read;
  std::function<std::u16string(const TForm1&)> Write;
};

/// The makers and the table; a friend of TForm1, whose fields the lines hold.
struct DatFileTable {
  using Lines = std::array<DatLineRule, datline::kLineCount>;
  static const Lines& Rules();
};

namespace {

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

/// The value of an input control, by the kind of the member it binds.
DatLineRule ControlValue(const TControlMember& m) {
  if (m.Edit) return EditText(m.Edit);
  if (m.Combo) return EntryIndex(m.Combo);
  if (m.Check) return CheckMark(m.Check);
  return EntryIndex(m.Radio);
}

// The chain's lines; chain is TForm1's member, which only DatFileTable may name.
using ChainMember = ChainState TForm1::*;

DatLineRule LayerGroup(ChainMember chain) {
  return {[chain](TForm1& f, const std::u16string& s) {
            const int group = util::TextToInt(s);
            (f.*chain).plg = exchange::IsLayerNumber(group) ? group : 0;
          },
          [chain](const TForm1& f) { return util::IntToText((f.*chain).plg); }};
}

DatLineRule Scale(ChainMember chain) {
  return {[chain](TForm1& f, const std::u16string& s) {
            const double scale = util::TextToFloat(s);
            (f.*chain).psc = util::UsableScale(scale);
          },
          [chain](const TForm1& f) { return util::FloatToText((f.*chain).psc); }};
}

DatLineRule Real(ChainMember chain, double ChainState::*field) {
  return {[chain, field](TForm1& f, const std::u16string& s) {
            (f.*chain).*field = util::TextToFloat(s);
          },
          [chain, field](const TForm1& f) { return util::FloatToText((f.*chain).*field); }};
}

}  // namespace

const DatFileTable::Lines& DatFileTable::Rules() {
  using namespace datline;
  static const Lines kRules = [] {
    Lines r;
    r[kLeft] = WholeNumber(&TForm1::Fmx);
    r[kTop] = WholeNumber(&TForm1::Fmy);
    for (const TInputControl& c : kInputControls) {
      if (c.SettingsLine >= 0) r[static_cast<std::size_t>(c.SettingsLine)] = ControlValue(c.Member);
    }
    const ChainMember chain = &TForm1::chain_;
    r[kLayerGroup] = LayerGroup(chain);  // also the mark that a chain exists
    r[kScale] = Scale(chain);
    r[kAxisAngle] = Real(chain, &ChainState::pjk);
    r[kChainEnd1X] = Real(chain, &ChainState::p1x);
    r[kChainEnd1Y] = Real(chain, &ChainState::p1y);
    r[kChainEnd2X] = Real(chain, &ChainState::p2x);
    r[kChainEnd2Y] = Real(chain, &ChainState::p2y);
    r[kDimLineX] = Real(chain, &ChainState::p3x);
    r[kDimLineY] = Real(chain, &ChainState::p3y);
    return r;
  }();
  return kRules;
}

std::u16string DatLineValue(std::u16string text) { return util::OneLineText(text); }

void TForm1::OpenDatFile() {
  chain_ = chain_.WithoutFrame();
  datError_ = util::LoadError{};
  if (!util::FileIsPresent(DatFile)) return;
  try {
    const util::LoadedText file = util::LoadTextFile(DatFile);
    if (!file.Ok) {
      datError_ = file.Error;
      return;
    }
    // A short file is read as far as it goes; what it lacks keeps its designed default.
    const DatFileTable::Lines& rules = DatFileTable::Rules();
    const std::size_t count = std::min(rules.size(), file.Lines.size());
    for (std::size_t i = 0; i < count; ++i) rules[i].Read(*this, file.Lines[i]);
  } catch (const std::bad_alloc&) {
    // A file too big for the memory reads as one that cannot be read: no chain from it.
    chain_ = ChainState();
    datError_ = util::LoadError{util::LoadCause::OutOfMemory, {}};
  }
}

bool TForm1::SaveDatFile(util::SaveError* err) {
  try {
    std::vector<std::u16string> lines;
    lines.reserve(datline::kLineCount);
    for (const DatLineRule& rule : DatFileTable::Rules())
      lines.push_back(DatLineValue(rule.Write(*this)));
    // The write replaces the file only once it is complete; a failure leaves the old one intact.
    return util::SaveTextFile(DatFile, lines, true, err);
  } catch (const std::bad_alloc&) {
    if (err != nullptr) *err = util::SaveError{util::SaveCause::OutOfMemory, {}};
    return false;
  }
}
