// Building the dialog's controls from the layout table, and copying the form's model into them
// and back.

// <imm.h> needs <windows.h> before it.
// clang-format off
#include <windows.h>
#include <imm.h>
// clang-format on

#include <algorithm>
#include <map>
#include <vector>

#include "app/ControlTable.h"
#include "app/FormLayout.h"
#include "app/Unit1.h"
#include "app/win32/ControlIds.h"
#include "app/win32/ControlSpace.h"
#include "app/win32/Form1Window.h"
#include "app/win32/PanelWindow.h"

namespace {

HMENU CommandHandle(int command) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(command)); }

std::u16string JoinLines(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const std::u16string& line : lines) {
    if (!text.empty()) text += u"\r\n";
    text += line;
  }
  return text;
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

void TForm1Window::CreateControls(HINSTANCE instance) {
  // Where the controls made so far lie, by parent: a label's room is measured against them
  // without asking the windows.
  std::map<HWND, std::vector<RECT>> placed;
  for (const TControlLayout& row : FormLayout()) {
    HWND parent = row.Parent == TControlId::None ? window_ : Control(row.Parent);
    const int command = ControlCommandId(row.Id);
    const std::wstring caption = win::ToWide(row.Caption);
    HFONT font = formFont_.Get();
    int width = row.Width;
    int height = row.Height;
    HWND control = nullptr;
    switch (row.Kind) {
      case TControlKind::Panel:
        control = win::CreatePanel(parent, command,
                                   RECT{row.Left, row.Top, row.Left + width, row.Top + height},
                                   formBrush_.Get(), instance);
        break;
      case TControlKind::Label: {
        if (!row.FontName.empty()) {
          font = win::MakeFont(row.FontName, row.FontHeight,
                               row.ShiftJisCharset ? SHIFTJIS_CHARSET : DEFAULT_CHARSET);
          ownFonts_.push_back(font);
        }
        if (width == 0 || height == 0) {  // sized to its text, within the room it has
          const SIZE text = win::MeasureText(font, row.Caption);
          const SIZE room =
              win::LabelSpace({row.Left, row.Top}, text, placed[parent], InnerRect(parent));
          if (HFONT narrow = win::NarrowFontToFit(font, row.Caption, room.cx)) {
            font = narrow;
            ownFonts_.push_back(narrow);
          }
          const SIZE shown = win::MeasureText(font, row.Caption);
          width = std::min(room.cx, shown.cx);
          height = std::min(room.cy, shown.cy);
        }
        const DWORD align = row.Align == TTextAlign::Center ? SS_CENTER : SS_LEFTNOWORDWRAP;
        control = CreateWindowExW(0, L"STATIC", caption.c_str(),
                                  WS_CHILD | WS_VISIBLE | SS_NOPREFIX | align, row.Left, row.Top,
                                  width, height, parent, CommandHandle(command), instance, nullptr);
        break;
      }
      case TControlKind::Edit:
        control = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", caption.c_str(),
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL,
                                  row.Left, row.Top, width, height, parent, CommandHandle(command),
                                  instance, nullptr);
        if (control && row.MaxLength > 0) win::EditSetLimit(control, row.MaxLength);
        break;
      case TControlKind::ComboList:
        // The height given to a combo box includes its dropped-down list.
        control = CreateWindowExW(
            0, L"COMBOBOX", L"",
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST, row.Left,
            row.Top, width, height + 240, parent, CommandHandle(command), instance, nullptr);
        break;
      case TControlKind::CheckBox:
        control = CreateWindowExW(0, L"BUTTON", caption.c_str(),
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX,
                                  row.Left, row.Top, width, height, parent, CommandHandle(command),
                                  instance, nullptr);
        break;
      case TControlKind::RadioGroup:
        control = CreateWindowExW(0, L"BUTTON", caption.c_str(),
                                  WS_CHILD | WS_VISIBLE | WS_GROUP | WS_CLIPCHILDREN | BS_GROUPBOX,
                                  row.Left, row.Top, width, height, parent, CommandHandle(command),
                                  instance, nullptr);
        break;
      case TControlKind::Memo:
        control = CreateWindowExW(
            WS_EX_CLIENTEDGE, L"EDIT", win::ToWide(JoinLines(row.Entries)).c_str(),
            WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL |
                ES_AUTOHSCROLL,
            row.Left, row.Top, width, height, parent, CommandHandle(command), instance, nullptr);
        break;
      case TControlKind::Button:
        control = CreateWindowExW(
            0, L"BUTTON", caption.c_str(),
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP |
                (row.Role == TButtonRole::Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
            row.Left, row.Top, width, height, parent, CommandHandle(command), instance, nullptr);
        break;
    }
    if (!control) continue;
    controls_[row.Id] = control;
    placed[parent].push_back(RECT{row.Left, row.Top, row.Left + width, row.Top + height});
    if (row.Kind != TControlKind::Panel) win::SetFont(control, font);
    if (row.Kind == TControlKind::ComboList) win::CbSetClosedHeight(control, height);
    if (row.Kind == TControlKind::RadioGroup) {
      win::MakeGroupContainer(control, formBrush_.Get());
      CreateRadioButtons(row.Id, control, instance);
    }
    if (row.ImeOff) ImmAssociateContext(control, nullptr);
  }
  for (const TControlLayout& row : FormLayout()) {
    if (row.Kind == TControlKind::Panel) win::GiveWayToLaterSiblings(Control(row.Id));
  }
}

void TForm1Window::CreateRadioButtons(TControlId group, HWND frame, HINSTANCE instance) {
  const TControlLayout& row = ControlLayout(group);
  const int count = static_cast<int>(row.Entries.size());
  const int columns = std::max(1, row.Columns);
  const int rows = (count + columns - 1) / columns;
  // The entries share the frame below its caption: equal columns from 8 pixels in, equal rows.
  const int captionHeight = win::MeasureText(formFont_.Get(), u"0").cy;
  const int inner = row.Height - captionHeight - 5;
  const int buttonWidth = (row.Width - 10) / columns;
  const int buttonHeight = rows > 0 ? inner / rows : inner;
  const int top = captionHeight + 1 + (rows > 0 ? (inner % rows) / 2 : 0);
  std::vector<HWND>& buttons = radioButtons_[group];
  for (int index = 0; index < count && index < kRadioEntries; ++index) {
    const int column = index / rows;
    const int line = index % rows;
    HWND button = CreateWindowExW(
        0, L"BUTTON", win::ToWide(row.Entries[static_cast<size_t>(index)]).c_str(),
        WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (index == 0 ? WS_GROUP : 0),
        8 + column * buttonWidth, top + line * buttonHeight, buttonWidth, buttonHeight, frame,
        CommandHandle(RadioItemCommand(group, index)), instance, nullptr);
    if (!button) continue;
    win::SetFont(button, formFont_.Get());
    buttons.push_back(button);
  }
  UpdateRadioTabStops(buttons);
}

void TForm1Window::ModelToControls() {
  if (!form_) return;
  TForm1Controls& model = *form_;
  copyingModel_ = true;
  for (const TControlLayout& row : FormLayout()) {
    HWND control = Control(row.Id);
    if (!control) continue;
    if (TEditModel* edit = EditModel(model, row.Id)) {
      if (win::GetText(control) != edit->Text) win::SetText(control, edit->Text);
    } else if (TComboModel* combo = ComboModel(model, row.Id)) {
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
        win::BtnSetCheck(buttons[static_cast<size_t>(i)], i == radio->ItemIndex);
      }
      UpdateRadioTabStops(buttons);
    } else if (row.Id == TControlId::LabelM) {
      win::SetText(control, model.LabelM.Caption);
    }
  }
  copyingModel_ = false;
}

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
  radio->ItemIndex = checked == buttons.end() ? -1 : static_cast<int>(checked - buttons.begin());
  UpdateRadioTabStops(buttons);
}
