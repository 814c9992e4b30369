#pragma once
// The dialog's input controls, one row each: what the control is, where it keeps its state in
// TForm1's model, which line of qv41.dat holds it, and where it stands. Everything else about
// them derives from this table: the model's designed values (FormControls.cpp), the layout the
// window shows and its tab order, which is the order of the rows (FormLayout.cpp), the settings
// file's control lines and count of lines (SettingsFile.cpp), the binding to the model below,
// and in the window the command identifiers, the radio buttons' among them, and the dispatch of
// the controls' notifications (app/win32). The labels, panels, memo and buttons are FormLayout's.

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "app/ControlId.h"
#include "app/FormControls.h"

/// Where an input control keeps its state in TForm1Controls: the one member of its kind.
struct TControlMember {
  TEditModel TForm1Controls::*Edit = nullptr;
  TComboModel TForm1Controls::*Combo = nullptr;
  TCheckModel TForm1Controls::*Check = nullptr;
  TRadioModel TForm1Controls::*Radio = nullptr;
};

/// The entries of a list or radio group, in the order shown.
struct TEntryList {
  const char16_t* const* Items = nullptr;
  int Count = 0;
};

/// One input control on Panel1: places are pixels within the panel. Tab walks the controls in
/// the order of the table.
struct TInputControl {
  TControlId Id = TControlId::None;
  TControlKind Kind = TControlKind::Edit;
  const char16_t* Name = u"";  ///< component name
  TControlMember Member;
  int SettingsLine = -1;  ///< line of qv41.dat that holds the control's value; -1 none
  int Left = 0, Top = 0, Width = 0, Height = 0;
  const char16_t* Caption = u"";  ///< caption of a check box or group; designed text of an edit
  TEntryList Entries;             ///< entries of a list or group
  int DefaultIndex = -1;          ///< designed selection of a list or group; -1 none
  int MaxLength = 0;              ///< characters that may be typed into an edit; 0 no limit
  bool ImeOff = false;            ///< the input method is disabled for the control
  int Columns = 1;                ///< columns of a radio group
};

namespace inputs {

using Id = TControlId;
using F = TForm1Controls;

// Both lists of end marks offer the same twelve entries. Entries 1 and 11 look alike on purpose:
// the index, not the text, says what is drawn.
inline constexpr const char16_t* kEndMarks[] = {u"線矢印", u"△", u"□",  u"Ｏ", u"○",  u"■",
                                                u"▲",      u"●", u"～", u"＞", u"／", u"△"};
// Entry k stands for a precision of 10 to the power -k.
inline constexpr const char16_t* kPrecisions[] = {u"1",        u"0.1",       u"0.01",
                                                  u"0.001",    u"0.0001",    u"0.00001",
                                                  u"0.000001", u"0.0000001", u"0.00000001"};
inline constexpr const char16_t* kRoundings[] = {u"切り捨て", u"切り上げ", u"四捨五入"};
inline constexpr const char16_t* kZeros[] = {u"無", u"有"};
inline constexpr const char16_t* kUnits[] = {u"mm", u"ｍ"};

template <std::size_t N>
constexpr TEntryList Of(const char16_t* const (&items)[N]) {
  return TEntryList{items, static_cast<int>(N)};
}
constexpr TEntryList kNoEntries{};

// Every field of a row, in the order TInputControl declares them; the member is set apart, by kind.
constexpr TInputControl Row(Id id, TControlKind kind, const char16_t* name, int line, int l, int t,
                            int w, int h, const char16_t* caption, TEntryList entries,
                            int defaultIndex, int maxLength, bool imeOff, int columns) {
  return TInputControl{id, kind,    name,    TControlMember{}, line,      l,      t,      w,
                       h,  caption, entries, defaultIndex,     maxLength, imeOff, columns};
}

/// A pick-only list; the input method is off.
constexpr TInputControl List(Id id, const char16_t* name, TComboModel F::*m, int line, int l, int t,
                             int w, TEntryList entries, int defaultIndex) {
  TInputControl c = Row(id, TControlKind::ComboList, name, line, l, t, w, 24, u"", entries,
                        defaultIndex, 0, true, 1);
  c.Member.Combo = m;
  return c;
}

constexpr TInputControl Edit(Id id, const char16_t* name, TEditModel F::*m, int line, int l, int t,
                             int w, const char16_t* text, int maxLength, bool imeOff) {
  TInputControl c = Row(id, TControlKind::Edit, name, line, l, t, w, 24, text, kNoEntries, -1,
                        maxLength, imeOff, 1);
  c.Member.Edit = m;
  return c;
}

constexpr TInputControl Check(Id id, const char16_t* name, TCheckModel F::*m, int line, int l,
                              int t, int w, const char16_t* caption) {
  TInputControl c = Row(id, TControlKind::CheckBox, name, line, l, t, w, 17, caption, kNoEntries,
                        -1, 0, false, 1);
  c.Member.Check = m;
  return c;
}

/// A group of two columns in the row at top 184; its first entry is selected as designed.
constexpr TInputControl Radio(Id id, const char16_t* name, TRadioModel F::*m, int line, int l,
                              const char16_t* caption, TEntryList entries) {
  TInputControl c = Row(id, TControlKind::RadioGroup, name, line, l, 184, 145, 41, caption, entries,
                        0, 0, false, 2);
  c.Member.Radio = m;
  return c;
}

// clang-format off
/// The table, in tab order. Settings lines: the lists 2 to 6, the edits 7 to 15 in the order of
/// their numbers, the groups 16 and 17, the check boxes 18 to 21; lines 0, 1 and 22 to 30 hold
/// the dialog's position and the chain (SettingsFile.h).
inline constexpr TInputControl kTable[] = {
  //    id              name            member          line left top  width  entries or text        designed limit IME off
  List (Id::ComboBox1,  u"ComboBox1",   &F::ComboBox1,   2,   48,   4,  81,  Of(kEndMarks),          0),
  List (Id::ComboBox2,  u"ComboBox2",   &F::ComboBox2,   3,   48,  28,  81,  Of(kEndMarks),          0),
  List (Id::ComboBox3,  u"ComboBox3",   &F::ComboBox3,   4,  136,  28, 169,  kNoEntries,            -1),
  Edit (Id::Edit1,      u"Edit1",       &F::Edit1,       7,   72, 112,  57,  u"1",                        16, true),
  Edit (Id::Edit2,      u"Edit2",       &F::Edit2,       8,  200,  56, 105,  u"",                         32, false),
  Edit (Id::Edit3,      u"Edit3",       &F::Edit3,       9,  200,  80, 105,  u"",                         32, false),
  Edit (Id::Edit4,      u"Edit4",       &F::Edit4,      10,  200, 252,  57,  u"0.5",                      16, true),
  List (Id::ComboBox4,  u"ComboBox4",   &F::ComboBox4,   5,  200, 136, 105,  Of(kPrecisions),        3),
  Edit (Id::Edit7,      u"Edit7",       &F::Edit7,      13,   48,  64,  33,  u"3",                         8, true),
  Edit (Id::Edit8,      u"Edit8",       &F::Edit8,      14,   48,  88,  33,  u"15",                        8, true),
  Check(Id::CheckBox1,  u"CheckBox1",   &F::CheckBox1,  18,    8, 232, 145,  u"３桁毎カンマ付加"),
  Check(Id::CheckBox2,  u"CheckBox2",   &F::CheckBox2,  19,  152, 232, 105,  u"単位の付加"),
  List (Id::ComboBox5,  u"ComboBox5",   &F::ComboBox5,   6,  200, 160, 105,  Of(kRoundings),         2),
  Radio(Id::RadioGroup1, u"RadioGroup1", &F::RadioGroup1, 16,   8, u"小数点以下の０表示", Of(kZeros)),
  Radio(Id::RadioGroup2, u"RadioGroup2", &F::RadioGroup2, 17, 160, u"寸法値の単位",       Of(kUnits)),
  Check(Id::CheckBox3,  u"CheckBox3",   &F::CheckBox3,  20,  256, 232, 129,  u"寸法値を全角化"),
  Check(Id::CheckBox4,  u"CheckBox4",   &F::CheckBox4,  21,  384, 232, 105,  u"寸法図形化"),
  Edit (Id::Edit5,      u"Edit5",       &F::Edit5,      11,  200, 276,  57,  u"2",                        16, true),
  Edit (Id::Edit6,      u"Edit6",       &F::Edit6,      12,  200, 300,  57,  u"2",                        16, true),
  Edit (Id::Edit9,      u"Edit9",       &F::Edit9,      15,  200, 324,  57,  u"2",                        16, true),
};
// clang-format on

}  // namespace inputs

/// Every input control, in tab order.
inline constexpr const auto& kInputControls = inputs::kTable;

namespace inputs {

constexpr std::size_t kControlCount = static_cast<std::size_t>(TControlId::None);

// Each control's place in the table, -1 for a control the table does not hold: a control's row,
// and so a notification's, is found by one index.
constexpr std::array<int, kControlCount> PlacesInTable() {
  std::array<int, kControlCount> places{};
  for (int& place : places) place = -1;
  for (std::size_t i = 0; i < std::size(kTable); ++i) {
    const auto id = static_cast<std::size_t>(kTable[i].Id);
    if (id < kControlCount) places[id] = static_cast<int>(i);
  }
  return places;
}
inline constexpr std::array<int, kControlCount> kPlaceInTable = PlacesInTable();

constexpr bool EachControlOnce() {
  for (std::size_t i = 0; i < std::size(kTable); ++i) {
    const auto id = static_cast<std::size_t>(kTable[i].Id);
    if (id >= kControlCount || kPlaceInTable[id] != static_cast<int>(i)) return false;
  }
  return true;
}

constexpr bool BindsOneMemberOfItsKind(const TInputControl& c) {
  const TControlMember& m = c.Member;
  const int bound =
      (m.Edit != nullptr) + (m.Combo != nullptr) + (m.Check != nullptr) + (m.Radio != nullptr);
  switch (c.Kind) {
    case TControlKind::Edit:
      return bound == 1 && m.Edit;
    case TControlKind::ComboList:
      return bound == 1 && m.Combo;
    case TControlKind::CheckBox:
      return bound == 1 && m.Check;
    case TControlKind::RadioGroup:
      return bound == 1 && m.Radio;
    default:
      return false;
  }
}

constexpr bool EachRowBindsOneMemberOfItsKind() {
  for (const TInputControl& c : kTable) {
    if (!BindsOneMemberOfItsKind(c)) return false;
  }
  return true;
}

}  // namespace inputs

static_assert(inputs::EachControlOnce(), "a control with two rows, or a row that names no control");
static_assert(inputs::EachRowBindsOneMemberOfItsKind(),
              "a row that binds no model member, or one of another kind");

/// The row of an input control; null for any other control.
constexpr const TInputControl* InputControl(TControlId id) {
  const auto index = static_cast<std::size_t>(id);
  if (index >= inputs::kControlCount || inputs::kPlaceInTable[index] < 0) return nullptr;
  return &kInputControls[static_cast<std::size_t>(inputs::kPlaceInTable[index])];
}

/// Entries of the largest radio group.
constexpr int MostRadioEntries() {
  int most = 0;
  for (const TInputControl& c : kInputControls) {
    if (c.Kind == TControlKind::RadioGroup && c.Entries.Count > most) most = c.Entries.Count;
  }
  return most;
}

/// The entries' texts.
std::vector<std::u16string> EntryTexts(TEntryList entries);

/// The model of an edit box, list, check box or radio group; null for any other control.
TEditModel* EditModel(TForm1Controls& model, TControlId id);
TComboModel* ComboModel(TForm1Controls& model, TControlId id);
TCheckModel* CheckModel(TForm1Controls& model, TControlId id);
TRadioModel* RadioModel(TForm1Controls& model, TControlId id);
