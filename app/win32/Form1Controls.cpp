// Building the dialog's controls from the layout table, and copying the form's model into them
// and back.

// <imm.h> needs <windows.h> before it.
// clang-format off
#include <windows.h>
#include <imm.h>
// clang-format on

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/ControlTable.h"
#include "app/FormLayout.h"
#include "app/Unit1.h"
#include "app/win32/ControlIds.h"
#include "app/win32/ControlSpace.h"
#include "app/win32/Form1Window.h"
#include "app/win32/PanelWindow.h"

namespace {

// What a control of each kind is made of: its window class, and its styles besides WS_CHILD |
// WS_VISIBLE and those its row chooses (RowStyle).
struct ControlClass {
  // Read only by OneClassPerKindInOrder; ClassOf finds an entry by its position alone.
  TControlKind Kind;
  const wchar_t* ClassName;
  DWORD ExStyle;
  DWORD Style;
};

// The entries stand in the order of TControlKind's values, since ClassOf uses the kind as an
// index. WS_GROUP opens a new group at a control, so the arrow keys do not run on into it from the
// controls before it.
constexpr ControlClass kControlClasses[] = {
    {TControlKind::Panel, win::kPanelClass, WS_EX_CONTROLPARENT, 0},
    {TControlKind::Label, L"STATIC", 0, SS_NOPREFIX},
    {TControlKind::Edit, L"EDIT", WS_EX_CLIENTEDGE, WS_GROUP | ES_AUTOHSCROLL},
    {TControlKind::ComboList, L"COMBOBOX", 0, WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST},
    {TControlKind::CheckBox, L"BUTTON", 0, WS_GROUP | BS_AUTOCHECKBOX},
    {TControlKind::RadioGroup, L"BUTTON", 0, WS_GROUP | WS_CLIPCHILDREN | BS_GROUPBOX},
    {TControlKind::Memo, L"EDIT", WS_EX_CLIENTEDGE,
     WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL},
    {TControlKind::Button, L"BUTTON", 0, WS_GROUP},
};

// Compares each entry's position with its kind's value, then the table's size with Button's value
// plus one. Button therefore has to stay the last kind. Two swapped entries or a left-out one stop
// the build.
constexpr bool OneClassPerKindInOrder() {
  for (std::size_t i = 0; i < std::size(kControlClasses); ++i) {
    if (static_cast<std::size_t>(kControlClasses[i].Kind) != i) return false;
  }
  return std::size(kControlClasses) == static_cast<std::size_t>(TControlKind::Button) + 1;
}
static_assert(OneClassPerKindInOrder(),
              "each kind of control needs its class, in the kinds' order");

// Indexes without a range check, resting on the static_assert above and on `kind` being one of the
// named values.
const ControlClass& ClassOf(TControlKind kind) {
  return kControlClasses[static_cast<std::size_t>(kind)];
}

// The height given to a combo box includes its dropped-down list.
constexpr int kDroppedListHeight = 240;

DWORD RowStyle(const TControlLayout& row) {
  DWORD style = 0;
  // Tab reaches a radio group at one of its buttons, never at its frame.
  if (row.TabStop && row.Kind != TControlKind::RadioGroup) style |= WS_TABSTOP;
  // Every alignment but Center gives a left-aligned label that does not wrap. Such text is cut at
  // the control's edge, so a label's width matters.
  if (row.Kind == TControlKind::Label)
    style |= row.Align == TTextAlign::Center ? SS_CENTER : SS_LEFTNOWORDWRAP;
  if (row.Kind == TControlKind::Button && row.Role == TButtonRole::Default)
    style |= BS_DEFPUSHBUTTON;
  return style;
}

// A multi-line edit control breaks lines at CR LF. The break goes before each further line, so
// none trails: "a", "", "b" gives "a\r\n\r\nb".
std::u16string JoinLines(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const std::u16string& line : lines) {
    if (!text.empty()) text += u"\r\n";
    text += line;
  }
  return text;
}

// The window text a control starts with: the memo's lines, or the row's caption.
std::u16string StartText(const TControlLayout& row) {
  if (row.Kind == TControlKind::Memo) return JoinLines(row.Entries);
  // The combo box gets its entries from ModelToControls. A radio group's entries become the texts
  // of its buttons, and its caption goes on the frame.
  if (row.Kind == TControlKind::ComboList) return {};
  return row.Caption;
}

// A panel's client area inside the raised edge it draws.
RECT InnerRect(HWND panel) {
  RECT client{};
  GetClientRect(panel, &client);
  InflateRect(&client, -1, -1);
  return client;
}

// A radio group is reached by Tab at its selected entry, or at its first when none is selected.
void UpdateRadioTabStops(const std::vector<HWND>& buttons) {
  // With the second of three buttons checked, only the second keeps WS_TABSTOP. An empty list
  // gives a null target, and the loop below does nothing.
  const auto checked = std::find_if(buttons.begin(), buttons.end(), win::BtnIsChecked);
  const HWND target =
      checked != buttons.end() ? *checked : (buttons.empty() ? nullptr : buttons.front());
  for (HWND button : buttons) {
    const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
    const LONG_PTR wanted =
        button == target ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
    if (wanted != style) SetWindowLongPtrW(button, GWL_STYLE, wanted);
  }
}

}  // namespace

// On false, the controls already made are left standing; Create then calls DiscardUnfinished,
// which destroys them with the dialog's window and clears the maps.
bool TForm1Window::CreateControls(HINSTANCE instance) {
  // Where the controls made so far lie, by parent: a label's room is measured against them
  // without asking the windows.
  PlacedControls placed;
  for (const TControlLayout& row : FormLayout()) {
    // A dialog without one of its controls would lose that option's value or its way to close.
    if (!CreateControl(row, placed, instance)) return false;
  }
  // A second pass, because a panel's later siblings exist only once every row has been created.
  for (const TControlLayout& row : FormLayout()) {
    if (row.Kind == TControlKind::Panel) win::GiveWayToLaterSiblings(Control(row.Id));
  }
  return true;
}

bool TForm1Window::CreateControl(const TControlLayout& row, PlacedControls& placed,
                                 HINSTANCE instance) {
  // Control finds only windows already made, so a parent's row has to come before the rows of its
  // children in FormLayout().
  HWND parent = row.Parent == TControlId::None ? window_ : Control(row.Parent);
  HFONT font = RowFont(row);
  SIZE size{row.Width, row.Height};
  // A width or height of 0 asks for a label fitted to its text, and then both measures are
  // replaced. FitLabel may also swap `font` for a narrower one, which is the one SetUpControl must
  // apply.
  if (row.Kind == TControlKind::Label && (size.cx == 0 || size.cy == 0))
    size = FitLabel(row, placed[parent], InnerRect(parent), font);
  const ControlClass& kind = ClassOf(row.Kind);
  win::WindowRequest request;
  request.ExStyle = kind.ExStyle;
  request.ClassName = kind.ClassName;
  request.Text = win::ToWide(StartText(row));
  request.Style = WS_CHILD | WS_VISIBLE | kind.Style | RowStyle(row);
  // A combo box 20 high is created 260 high, while `placed` records it as 20: the closed list must
  // not take room from a label below it.
  const int height = size.cy + (row.Kind == TControlKind::ComboList ? kDroppedListHeight : 0);
  request.Place = RECT{row.Left, row.Top, row.Left + size.cx, row.Top + height};
  request.Parent = parent;
  request.Command = ControlCommandId(row.Id);
  request.Instance = instance;
  HWND control = CreateWindowCall(request);
  if (!control) return false;
  // Entered before the children's rows are reached, as they look their parent up here.
  controls_[row.Id] = control;
  placed[parent].push_back(RECT{row.Left, row.Top, row.Left + size.cx, row.Top + size.cy});
  return SetUpControl(row, control, font, size.cy, instance);
}

// A row without a font name shares the form's font, which formFont_ owns. Any other row gets a new
// font at each call, kept in ownFonts_ until the destructor deletes it.
HFONT TForm1Window::RowFont(const TControlLayout& row) {
  if (row.FontName.empty()) return formFont_.Get();
  HFONT font = win::MakeFont(row.FontName, row.FontHeight,
                             row.ShiftJisCharset ? SHIFTJIS_CHARSET : DEFAULT_CHARSET);
  ownFonts_.push_back(font);
  return font;
}

SIZE TForm1Window::FitLabel(const TControlLayout& row, const std::vector<RECT>& others,
                            const RECT& bounds, HFONT& font) {
  // Sized to its text, within the room it has; narrowed when the room is short.
  const SIZE text = win::MeasureText(font, row.Caption);
  const SIZE room = win::LabelSpace({row.Left, row.Top}, text, others, bounds);
  // Null means the font stays as it is. A replaced font is not deleted here, since formFont_ or
  // ownFonts_ still owns it.
  if (HFONT narrow = win::NarrowFontToFit(font, row.Caption, room.cx)) {
    font = narrow;
    ownFonts_.push_back(narrow);
  }
  // Measured again because the font may have changed. With room for 100 and text of 120 narrowed
  // to 98, the label becomes 98 wide; text still wider than the room is held to 100.
  const SIZE shown = win::MeasureText(font, row.Caption);
  return SIZE{std::min(room.cx, shown.cx), std::min(room.cy, shown.cy)};
}

bool TForm1Window::SetUpControl(const TControlLayout& row, HWND control, HFONT font, int height,
                                HINSTANCE instance) {
  // Has to come before the switch: BackgroundBrush looks in backgrounds_ and falls back to the
  // form's brush. ownBrushes_ owns the brush, and backgrounds_ only refers to it.
  if (row.HasBackground) {
    HBRUSH brush = CreateSolidBrush(ToColour(row.Background));
    ownBrushes_.push_back(brush);
    backgrounds_[control] = OwnBackground{ToColour(row.Background), brush};
  }
  if (row.Kind != TControlKind::Panel) win::SetFont(control, font);
  switch (row.Kind) {
    case TControlKind::Panel:
      win::SetPanelBackground(control, BackgroundBrush(control));
      break;
    case TControlKind::Edit:
      // A MaxLength of 0 leaves the edit control's own limit in force.
      if (row.MaxLength > 0) win::EditSetLimit(control, row.MaxLength);
      break;
    case TControlKind::ComboList:
      // `height` is the closed height, without the dropped-down list. It is set after the font,
      // because a combo box sizes its field by its font.
      win::CbSetClosedHeight(control, height);
      break;
    case TControlKind::RadioGroup:
      win::MakeGroupContainer(control, BackgroundBrush(control));
      if (!CreateRadioButtons(row.Id, control, instance)) return false;
      break;
    default:
      break;
  }
  // Without an input context the control takes no IME input.
  if (row.ImeOff) ImmAssociateContext(control, nullptr);
  return true;
}

bool TForm1Window::CreateRadioButtons(TControlId group, HWND frame, HINSTANCE instance) {
  const TControlLayout& row = ControlLayout(group);
  const int count = static_cast<int>(row.Entries.size());
  const int columns = std::max(1, row.Columns);
  // Rounded up: 5 entries in 2 columns need 3 rows.
  const int rows = (count + columns - 1) / columns;
  // The entries share the frame below its caption: equal columns from 8 pixels in, equal rows.
  const int captionHeight = win::MeasureText(formFont_.Get(), u"0").cy;
  const int inner = row.Height - captionHeight - 5;
  const int buttonWidth = (row.Width - 10) / columns;
  // With height 61, a caption 12 high and 3 rows, `inner` is 44, each button is 14 high, and half
  // of the 2 pixels left over moves `top` from 13 to 14. Without entries `rows` is 0, hence the
  // tests before dividing.
  const int buttonHeight = rows > 0 ? inner / rows : inner;
  const int top = captionHeight + 1 + (rows > 0 ? (inner % rows) / 2 : 0);
  std::vector<HWND>& buttons = radioButtons_[group];
  for (int index = 0; index < count; ++index) {
    // Entries fill a column downwards before the next one starts. With 3 rows, entry 4 stands in
    // the second column (4 / 3 = 1), second row (4 % 3 = 1). The whole-number division has to come
    // before the multiplication.
    const int left = 8 + index / rows * buttonWidth;
    const int buttonTop = top + index % rows * buttonHeight;
    win::WindowRequest request;
    request.ClassName = L"BUTTON";
    request.Text = win::ToWide(row.Entries[static_cast<size_t>(index)]);
    // Only the first button opens a group, so all of them form one, in which checking a button
    // clears the others.
    request.Style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (index == 0 ? WS_GROUP : 0);
    request.Place = RECT{left, buttonTop, left + buttonWidth, buttonTop + buttonHeight};
    request.Parent = frame;
    request.Command = RadioItemCommand(group, index);
    request.Instance = instance;
    HWND button = CreateWindowCall(request);
    if (!button) return false;
    win::SetFont(button, formFont_.Get());
    // A button's position in this list is its entry's index, which ModelToControls and
    // RadioToModel count on.
    buttons.push_back(button);
  }
  UpdateRadioTabStops(buttons);
  return true;
}

void TForm1Window::ModelToControls() {
  if (!form_) return;
  TForm1Controls& model = *form_;
  // Setting an edit's text sends EN_CHANGE, which would reach OnCommand and write to the model in
  // the middle of the copy; OnCommand returns while this is set.
  copyingModel_ = true;
  for (const TControlLayout& row : FormLayout()) {
    HWND control = Control(row.Id);
    if (!control) continue;
    if (TEditModel* edit = EditModel(model, row.Id)) {
      // Unchanged text is left alone, as setting it would put the caret back to the start.
      if (win::GetText(control) != edit->Text) win::SetText(control, edit->Text);
    } else if (TComboModel* combo = ComboModel(model, row.Id)) {
      // The list is rebuilt only when its count or one of its strings differs. Resetting it drops
      // the selection, so the selection is set afterwards in either case.
      bool same = win::CbGetCount(control) == static_cast<int>(combo->Items.size());
      for (int i = 0; same && i < static_cast<int>(combo->Items.size()); ++i) {
        same = win::CbGetString(control, i) == combo->Items[static_cast<size_t>(i)];
      }
      if (!same) {
        win::CbReset(control);
        for (const std::u16string& item : combo->Items) win::CbAddString(control, item);
      }
      win::CbSetCurrentSelection(control, combo->ItemIndex);
    } else if (TCheckModel* check = CheckModel(model, row.Id)) {
      win::BtnSetCheck(control, check->Checked);
    } else if (TRadioModel* radio = RadioModel(model, row.Id)) {
      const std::vector<HWND>& buttons = radioButtons_[row.Id];
      for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        // Each button is set explicitly, because setting a mark by message does not clear the
        // others. An ItemIndex of -1 leaves the whole group unmarked.
        win::BtnSetCheck(buttons[static_cast<size_t>(i)], i == radio->ItemIndex);
      }
      UpdateRadioTabStops(buttons);
    } else if (row.Id == TControlId::LabelM) {
      win::SetText(control, model.LabelM.Caption);
    }
  }
  copyingModel_ = false;
}

// Reads back only what the user can change: a combo box's selection but not its items, and no
// label.
void TForm1Window::ControlsToModel() {
  if (!form_) return;
  TForm1Controls& model = *form_;
  for (const TControlLayout& row : FormLayout()) {
    HWND control = Control(row.Id);
    if (!control) continue;
    if (TEditModel* edit = EditModel(model, row.Id)) {
      edit->Text = win::GetText(control);
    } else if (TComboModel* combo = ComboModel(model, row.Id)) {
      combo->ItemIndex = win::CbGetCurrentSelection(control);
    } else if (TCheckModel* check = CheckModel(model, row.Id)) {
      check->Checked = win::BtnIsChecked(control);
    } else if (RadioModel(model, row.Id)) {
      RadioToModel(row.Id);
    }
  }
}

void TForm1Window::RadioToModel(TControlId group) {
  TRadioModel* radio = form_ ? RadioModel(*form_, group) : nullptr;
  if (!radio) return;
  const std::vector<HWND>& buttons = radioButtons_[group];
  const auto checked = std::find_if(buttons.begin(), buttons.end(), win::BtnIsChecked);
  // The index is the distance from the first button, so a checked third button gives 2, and none
  // checked gives -1. The tab stop then follows the mark.
  radio->ItemIndex = checked == buttons.end() ? -1 : static_cast<int>(checked - buttons.begin());
  UpdateRadioTabStops(buttons);
}
