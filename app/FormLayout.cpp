/*
 * Builds the dialog's description as one ordered list of rows, plus a frame record for the window
 * itself. Small helpers fill in what rows of one kind share, BuildLayout appends them in sequence,
 * and FormLayout keeps the result for the rest of the run. ControlLayout searches that same list,
 * so both ways of reading it see identical rows. The sequence of the appends matters, because it
 * is also the creation and tab order.
 */
#include "app/FormLayout.h"

#include "app/ControlTable.h"

namespace {

using Id = TControlId;
using Kind = TControlKind;

constexpr TRgb kFormBackground{192, 220, 192};
// The form's client area in pixels; Panel2 is the strip docked at its bottom, Panel1 the rest.
constexpr int kClientWidth = 494;
constexpr int kClientHeight = 407;
// Both panels derive their size from this: Panel1 takes 407 - 41 = 366 pixels, and Panel2 starts
// at 366.
constexpr int kPanel2Height = 41;
constexpr TRgb kMemoBackground{187, 235, 244};

// Sets the fields that all kinds share. The rest keep their defaults, such as no tab stop, no
// typing limit and the form's font, until a caller changes them.
TControlLayout Row(Id id, Kind kind, const char16_t* name, Id parent, int l, int t, int w, int h,
                   const char16_t* caption, std::vector<std::u16string> entries = {}) {
  TControlLayout c;
  c.Id = id;
  c.Kind = kind;
  c.Name = name;
  c.Parent = parent;
  c.Left = l;
  c.Top = t;
  c.Width = w;
  c.Height = h;
  c.Caption = caption;
  c.Entries = std::move(entries);
  return c;
}

// A panel has no parent, so its top counts from the form's client area, and it spans the full
// client width.
TControlLayout Panel(Id id, const char16_t* name, int top, int height) {
  TControlLayout c = Row(id, Kind::Panel, name, Id::None, 0, top, kClientWidth, height, u"");
  c.HasBackground = true;
  c.Background = kFormBackground;
  return c;
}

// An input control's row: everything comes from the control table.
TControlLayout InputRow(const TInputControl& c) {
  // Input controls always sit on Panel1, so the table's positions are relative to that panel.
  TControlLayout row = Row(c.Id, c.Kind, c.Name, Id::Panel1, c.Left, c.Top, c.Width, c.Height,
                           c.Caption, EntryTexts(c.Entries));
  row.MaxLength = c.MaxLength;
  row.ImeOff = c.ImeOff;
  // Memo, label and panel rows leave this false; only inputs and buttons are reached by Tab.
  row.TabStop = true;
  row.Columns = c.Columns;
  return row;
}

// Width and height stay 0 because only the position of these captions is laid down here.
TControlLayout Label(Id id, const char16_t* name, int l, int t, const char16_t* caption) {
  return Row(id, Kind::Label, name, Id::Panel1, l, t, 0, 0, caption);
}

// Buttons share a top of 4 and a height of 35, which leaves 2 pixels free below them in the
// 41-pixel strip.
TControlLayout Button(Id id, const char16_t* name, int l, int w, const char16_t* caption,
                      TButtonRole role) {
  TControlLayout c = Row(id, Kind::Button, name, Id::Panel2, l, 4, w, 35, caption);
  c.Role = role;
  c.TabStop = true;
  return c;
}

// A panel's row must come before the rows that name it as parent, and a new control's place in
// this sequence decides when Tab reaches it.
std::vector<TControlLayout> BuildLayout() {
  std::vector<TControlLayout> rows;

  rows.push_back(Panel(Id::Panel1, u"Panel1", 0, kClientHeight - kPanel2Height));

  TControlLayout memo =
      Row(Id::Memo1, Kind::Memo, u"Memo1", Id::Panel1, 312, 0, 177, 225, u"",
          {u"◆設定データは qv41と", u"　共用利用します。", u"◆追加する寸法線は",
           u"　外側のみです。", u"　内側には出来ません。", u"　", u"◆ブロック図形内のもの",
           u"　は処理出来ませんので", u"　御注意下さい。", u"　ブロック編集内で行う",
           u"　場合には、本ソフトを", u"　Jw_cadのインストール・", u"　フォルダに配置して",
           u"　実行を行う必要がある", u"　場合があります。"});
  // First in Panel1's order, but Tab never stops on it.
  memo.HasBackground = true;
  memo.Background = kMemoBackground;
  rows.push_back(memo);

  // The order of the entries in the control table becomes the tab order of the inputs.
  for (const TInputControl& c : kInputControls) rows.push_back(InputRow(c));

  rows.push_back(Label(Id::Label1, u"Label1", 8, 116, u"端点倍率"));
  rows.push_back(Label(Id::Label2, u"Label2", 136, 8, u"寸法値の文字種"));
  rows.push_back(Label(Id::Label3, u"Label3", 8, 256, u"寸法値と水平線との距離"));
  rows.push_back(Label(Id::Label4, u"Label4", 264, 256, u"図寸mm"));
  rows.push_back(Label(Id::Label5, u"Label5", 8, 280, u"計測点と寸法補助線の距離"));
  rows.push_back(Label(Id::Label6, u"Label6", 8, 8, u"始点"));
  rows.push_back(Label(Id::Label7, u"Label7", 8, 32, u"終点"));
  rows.push_back(Label(Id::Label8, u"Label8", 264, 280, u"図寸mm"));
  rows.push_back(Label(Id::Label9, u"Label9", 8, 304, u"寸法補助線のはみ出し距離"));
  rows.push_back(Label(Id::Label10, u"Label10", 264, 304, u"図寸mm"));
  rows.push_back(Label(Id::Label11, u"Label11", 136, 60, u"接頭文字"));
  rows.push_back(Label(Id::Label12, u"Label12", 136, 84, u"接尾文字"));
  rows.push_back(Label(Id::Label13, u"Label13", 8, 140, u"寸法値の精度"));
  rows.push_back(Label(Id::Label14, u"Label14", 8, 328, u"逆矢印の寸法はみだし距離"));
  // Kept in a local first because this label alone replaces the form's font, with its own name,
  // pixel height and character set.
  TControlLayout label15 = Label(Id::Label15, u"Label15", 8, 52, u"（線矢印）");
  label15.FontName = u"ＭＳ ゴシック";
  label15.FontHeight = 11;
  label15.ShiftJisCharset = true;
  rows.push_back(label15);
  rows.push_back(Label(Id::Label16, u"Label16", 8, 92, u"角度"));
  rows.push_back(Label(Id::Label17, u"Label17", 8, 69, u"長さ"));
  rows.push_back(Label(Id::Label18, u"Label18", 84, 69, u"図寸mm"));
  rows.push_back(Label(Id::Label19, u"Label19", 84, 90, u"°"));
  rows.push_back(Label(Id::Label20, u"Label20", 135, 116, u"（点マーカ　線矢印を除く）"));
  rows.push_back(Label(Id::Label21, u"Label21", 8, 164, u"寸法値の丸め"));
  rows.push_back(Label(Id::Label22, u"Label22", 264, 328, u"図寸mm"));

  // The status line is docked at the bottom of Panel1 and shows its text centred.
  TControlLayout status = Row(Id::LabelM, Kind::Label, u"LabelM", Id::Panel1, 1, 349, 492, 16, u"");
  status.Align = TTextAlign::Center;
  rows.push_back(status);

  rows.push_back(Panel(Id::Panel2, u"Panel2", kClientHeight - kPanel2Height, kPanel2Height));
  rows.push_back(Button(Id::Button1, u"Button1", 4, 85, u"ＯＫ (&Y)", TButtonRole::Default));
  rows.push_back(
      Button(Id::Button2, u"Button2", 100, 130, u"キャンセル (&N)", TButtonRole::Cancel));
  return rows;
}

}  // namespace

const TFormFrame& FormFrame() {
  // The values are matched to TFormFrame by position, so they must follow the order of its
  // members.
  static const TFormFrame kFrame{
      u"qv42－水平寸法線の作図＋", kClientWidth, kClientHeight, u"Tahoma", 13, kFormBackground};
  return kFrame;
}

const std::vector<TControlLayout>& FormLayout() {
  // Built on the first call and never changed afterwards, so references to its rows stay valid
  // until the program ends.
  static const std::vector<TControlLayout> kRows = BuildLayout();
  return kRows;
}

const TControlLayout& ControlLayout(TControlId id) {
  // A linear search that returns the first match, so each id should appear in only one row.
  for (const TControlLayout& row : FormLayout()) {
    if (row.Id == id) return row;
  }
  // Only None has no row: an empty one keeps callers away from a dangling reference.
  static const TControlLayout kNone;
  return kNone;
}
