// The options dialog as a real Win32 window, driven through window messages in this process.

// <imm.h> needs <windows.h> before it.
// clang-format off
#include <windows.h>
#include <imm.h>
// clang-format on

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Form1Harness.h"
#include "app/ControlTable.h"
#include "app/FormLayout.h"
#include "app/win32/ControlIds.h"
#include "app/win32/MessageLoop.h"

namespace {

using testsupport::ReadBytes;

// Windows reports its own classes in mixed case, such as "ComboBox" or "Button", so the name is
// lowered before it is compared with the all-lowercase list in ExpectedClass. If the call fails,
// the zeroed buffer yields an empty name.
std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  std::wstring text(name);
  std::transform(text.begin(), text.end(), text.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  return text;
}

// Edit and Memo share one window class, and so do CheckBox, RadioGroup and Button. The class alone
// therefore cannot tell them apart, and the control test checks their styles as well.
std::wstring ExpectedClass(TControlKind kind) {
  switch (kind) {
    case TControlKind::Panel:
      return L"qv42panel";
    case TControlKind::Label:
      return L"static";
    case TControlKind::Edit:
    case TControlKind::Memo:
      return L"edit";
    case TControlKind::ComboList:
      return L"combobox";
    case TControlKind::CheckBox:
    case TControlKind::RadioGroup:
    case TControlKind::Button:
      return L"button";
  }
  // Reached only by a value outside the kinds above. No window class has an empty name, so the
  // comparison with a real control fails.
  return L"";
}

LONG_PTR StyleOf(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

// What an edit box lets the user type at the most.
int EditLimit(HWND edit) { return static_cast<int>(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0)); }

// WM_GETFONT answers null when a control still uses the system font. GetObjectW then fails and the
// zeroed structure comes back, with an empty face name that matches no expected font.
LOGFONTW FontOf(HWND window) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof(font), &font);
  return font;
}

std::string Name(const TControlLayout& row) {
  return std::string(row.Name.begin(), row.Name.end());
}

// Pumps the dialog's messages as the program does, but gives up after ten seconds so that a key
// that closes nothing fails the test instead of hanging it.
bool g_timedOut = false;
// A timer callback receives no pointer of the caller's, so the window to close and the time-out
// flag have to be globals. They serve one guarded dialog at a time.
HWND g_guarded = nullptr;
// Runs on the test's own thread, when the message loop dispatches the timer message. That matters
// because DestroyWindow works only on the thread that created the window.
void CALLBACK GiveUp(HWND, UINT, UINT_PTR, DWORD) {
  g_timedOut = true;
  DestroyWindow(g_guarded);
}

// Returns true when the dialog closed by itself. The flag is cleared first, so a time-out in one
// table row is not reported again for the next.
bool RunUntilClosed(HWND dialog) {
  g_timedOut = false;
  g_guarded = dialog;
  // Without a window the id argument is ignored and Windows picks a new id. The returned value is
  // the one that KillTimer needs.
  const UINT_PTR timer = SetTimer(nullptr, 0, 10000, GiveUp);
  win::RunMessageLoop(dialog);
  // A timer keeps firing until it is killed. Left running, it could go off in a later case's loop
  // and destroy whichever dialog is guarded by then.
  KillTimer(nullptr, timer);
  return !g_timedOut;
}

// Hands every message waiting now to the dialog as the program's loop does, so that Tab and
// Enter go through the dialog's key handling.
void Pump(HWND dialog) {
  // With a null window, PeekMessageW takes messages for every window of this thread, child
  // controls included. It does not wait, so the loop ends when the queue is empty, after also
  // handling messages that were posted while it ran.
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    win::DispatchDialogMessage(dialog, message);
}

// The button types are small numbers, not separate bits: BS_DEFPUSHBUTTON is 1 and BS_AUTOCHECKBOX
// is 3. The type must be masked out and compared whole, since a plain bit test would take a check
// box for a default button.
bool LooksDefault(HWND button) { return (StyleOf(button) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

// The smallest rectangle, in the parent's coordinates, holding every pixel that `control` paints
// in another colour than `background`: where its text (and a check box's box) can be seen.
// Empty when it paints nothing else.
RECT InkExtent(HWND control, COLORREF background) {
  // The control is asked to paint itself into an off-screen bitmap already filled with the
  // background, and any pixel that differs afterwards counts as ink. Nothing is read from the
  // screen, so windows lying over the dialog cannot change the result.
  RECT client{};
  GetClientRect(control, &client);
  const int width = client.right, height = client.bottom;
  BITMAPINFO format{};
  // The negative height makes the bitmap top-down, so row 0 is the control's top line. At 32 bits
  // a pixel the rows have no padding, which is why y * width + x finds a pixel below.
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  HBRUSH fill = CreateSolidBrush(background);
  FillRect(dc, &client, fill);
  DeleteObject(fill);
  SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  // GDI may hold drawing calls back in a batch. They must be carried out before the bitmap's
  // memory is read directly.
  GdiFlush();
  // Starts inside out, so that the first differing pixel sets all four sides. In a 40 by 13
  // control, a single pixel at (5, 3) turns {40, 13, 0, 0} into {5, 3, 6, 4}. If no pixel differs,
  // left stays at or beyond right and the rectangle counts as empty.
  RECT ink{width, height, 0, 0};
  const auto* pixels = static_cast<const DWORD*>(bits);
  // A COLORREF keeps red in its lowest byte, while the bitmap keeps blue there, so the colour is
  // rebuilt in the bitmap's order. RGB(187, 235, 244) is 0xF4EBBB as a COLORREF and 0xBBEBF4 as a
  // pixel.
  const DWORD plain =
      (GetRValue(background) << 16) | (GetGValue(background) << 8) | GetBValue(background);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The top byte of a 32-bit pixel carries no colour and may hold anything, so it is masked
      // off before the comparison.
      if ((pixels[y * width + x] & 0xFFFFFF) == plain) continue;
      ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y),
             std::max<LONG>(ink.right, x + 1), std::max<LONG>(ink.bottom, y + 1)};
    }
  }
  // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
  // back first.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  if (IsRectEmpty(&ink)) return RECT{};
  // The ink was measured from the client area's corner and is moved by the window's corner. The
  // two corners coincide for a control without a border, which this function therefore expects.
  const RECT place = win::RectInParent(control);
  OffsetRect(&ink, place.left, place.top);
  return ink;
}

// What a control may paint on, in its parent's coordinates: its rectangle, less what its window
// region leaves out.
HRGN OwnRegion(HWND window) {
  // The caller owns the returned region and must delete it. Without a window region GetWindowRgn
  // returns ERROR, and the whole rectangle is kept.
  const RECT place = win::RectInParent(window);
  HRGN own = CreateRectRgnIndirect(&place);
  // GetWindowRgn copies into a region that already exists, so an empty one is made for it to fill.
  // The copy is relative to the window's corner and is shifted before the two are combined.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  if (GetWindowRgn(window, region) != ERROR) {
    OffsetRgn(region, place.left, place.top);
    CombineRgn(own, own, region, RGN_AND);
  }
  DeleteObject(region);
  return own;
}

// Whether the rectangle and the region share a pixel.
bool Meets(const RECT& rect, HRGN region) {
  // Right and bottom edges are exclusive, so neighbours that merely touch do not meet: a rectangle
  // ending at x = 10 and a region starting at x = 10 share no pixel. The caller's region is
  // neither changed nor deleted.
  if (IsRectEmpty(&rect)) return false;
  HRGN first = CreateRectRgnIndirect(&rect);
  const int kind = CombineRgn(first, first, region, RGN_AND);
  DeleteObject(first);
  return kind != NULLREGION && kind != ERROR;
}

std::string RectText(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " - " + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

// The answer to a WM_CTLCOLOR message is a brush handle. If it is not a valid brush, the zeroed
// structure gives black, which is neither of the colours the test expects.
COLORREF BrushColour(LRESULT brush) {
  LOGBRUSH logBrush{};
  GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof(logBrush), &logBrush);
  return logBrush.lbColor;
}

}  // namespace

TEST(Form1WindowTest, WindowFrameMatchesTheDesign) {
  Dialog dialog;
  ASSERT_TRUE(dialog.Open());
  HWND window = dialog.window.Handle();
  RECT client{};
  GetClientRect(window, &client);
  // The client area is measured rather than the window, because the thickness of the frame and
  // title bar depends on the system's settings.
  EXPECT_EQ(client.right, 494);
  EXPECT_EQ(client.bottom, 407);
  const LONG_PTR style = StyleOf(window);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME) << "the border must not resize";
  EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_APPWINDOW) << "own taskbar button";
  EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
  EXPECT_EQ(win::GetText(window), u"qv42－水平寸法線の作図＋");
  EXPECT_TRUE(IsWindowVisible(window));

  const LOGFONTW font = FontOf(dialog.Get(TControlId::Edit1));
  EXPECT_STREQ(font.lfFaceName, L"Tahoma");
  // A negative height asks for characters of that many pixels, without the internal leading; a
  // positive one would mean the whole cell.
  EXPECT_EQ(font.lfHeight, -13);
  const LOGFONTW label15 = FontOf(dialog.Get(TControlId::Label15));
  EXPECT_STREQ(label15.lfFaceName, L"ＭＳ ゴシック");
  EXPECT_EQ(label15.lfHeight, -11);
  EXPECT_EQ(label15.lfCharSet, SHIFTJIS_CHARSET);

  // Colours: the form's background behind labels, check boxes and groups, the memo its own.
  HDC dc = GetDC(window);
  // The handler answers in two ways: it returns a brush for the area and sets the text background
  // in the device context passed to it. Both are checked, because a difference would show as a
  // patch of another colour behind the letters.
  const LRESULT labelBrush = SendMessageW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                          reinterpret_cast<LPARAM>(dialog.Get(TControlId::Label1)));
  EXPECT_EQ(BrushColour(labelBrush), RGB(192, 220, 192));
  EXPECT_EQ(GetBkColor(dc), RGB(192, 220, 192));
  // A read-only edit control asks for its colours with WM_CTLCOLORSTATIC, not WM_CTLCOLOREDIT, so
  // the memo comes through the same message as the labels and must be told apart from them.
  const LRESULT memoBrush = SendMessageW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                         reinterpret_cast<LPARAM>(dialog.Get(TControlId::Memo1)));
  EXPECT_EQ(BrushColour(memoBrush), RGB(187, 235, 244));
  EXPECT_EQ(GetBkColor(dc), RGB(187, 235, 244));
  ReleaseDC(window, dc);
}

TEST(Form1WindowTest, EveryControlHasItsClassPlaceCaptionAndLimits) {
  Dialog dialog;
  ASSERT_TRUE(dialog.Open());
  for (const TControlLayout& row : FormLayout()) {
    SCOPED_TRACE(Name(row));
    HWND control = dialog.Get(row.Id);
    ASSERT_NE(control, nullptr);
    const HWND parent =
        row.Parent == TControlId::None ? dialog.window.Handle() : dialog.Get(row.Parent);
    EXPECT_EQ(GetParent(control), parent);
    EXPECT_EQ(ClassOf(control), ExpectedClass(row.Kind));

    const RECT place = win::RectInParent(control);
    EXPECT_EQ(place.left, row.Left);
    EXPECT_EQ(place.top, row.Top);
    if (row.Kind == TControlKind::Label && row.Width == 0) {
      // Sized to its text: nothing of the caption is cut off.
      const SIZE text = win::MeasureText(
          reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), row.Caption);
      EXPECT_EQ(place.right - place.left, text.cx);
      EXPECT_EQ(place.bottom - place.top, text.cy);
    } else {
      EXPECT_EQ(place.right - place.left, row.Width);
      EXPECT_EQ(place.bottom - place.top, row.Height);
    }

    const LONG_PTR style = StyleOf(control);
    // The group's frame is left out because the focus goes to the radio buttons inside it; the tab
    // order test covers those.
    if (row.Kind != TControlKind::RadioGroup) {
      EXPECT_EQ((style & WS_TABSTOP) != 0, row.TabStop);
    }
    switch (row.Kind) {
      case TControlKind::Label:
      case TControlKind::CheckBox:
      case TControlKind::RadioGroup:
      case TControlKind::Button:
        EXPECT_EQ(win::GetText(control), row.Caption);
        break;
      case TControlKind::Edit:
        EXPECT_EQ(EditLimit(control), row.MaxLength);
        EXPECT_FALSE(style & (ES_MULTILINE | ES_READONLY));
        break;
      case TControlKind::ComboList: {
        // CBS_DROPDOWNLIST is 3 and contains the bit of CBS_DROPDOWN, which is 2. Testing for
        // nonzero would also accept a box with a text field, so the whole value is compared.
        EXPECT_EQ(style & CBS_DROPDOWNLIST, CBS_DROPDOWNLIST) << "entries can only be picked";
        break;
      }
      case TControlKind::Memo: {
        std::u16string lines;
        for (const std::u16string& line : row.Entries)
          lines += (lines.empty() ? u"" : u"\r\n") + line;
        EXPECT_EQ(win::GetText(control), lines);
        EXPECT_EQ(SendMessageW(control, EM_GETLINECOUNT, 0, 0), 15);
        EXPECT_TRUE(style & ES_READONLY);
        EXPECT_TRUE(style & WS_VSCROLL);
        EXPECT_FALSE(style & WS_HSCROLL);
        EXPECT_TRUE(style & ES_AUTOHSCROLL) << "without it a multi-line edit wraps words";
        break;
      }
      case TControlKind::Panel:
        break;
    }
    if (row.Kind == TControlKind::Button) {
      EXPECT_EQ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON, row.Role == TButtonRole::Default);
    }
    if (row.Id == TControlId::LabelM) {
      EXPECT_EQ(style & SS_TYPEMASK, SS_CENTER);
    }

    // ImmGetContext returns null for a window whose input context has been detached. A context
    // that is returned must be released again, including when the expectation has failed.
    HIMC context = ImmGetContext(control);
    if (row.ImeOff) {
      EXPECT_EQ(context, nullptr) << "the input method must be off";
    }
    if (context) ImmReleaseContext(control, context);
  }
  // The edit boxes that take Japanese text keep their input method.
  for (TControlId id : {TControlId::Edit2, TControlId::Edit3}) {
    HIMC context = ImmGetContext(dialog.Get(id));
    EXPECT_NE(context, nullptr);
    if (context) ImmReleaseContext(dialog.Get(id), context);
  }
  // GetDlgItem looks only among direct children, so Panel2 is asked rather than the dialog. IDOK
  // and IDCANCEL are the ids that standard dialog key handling uses for Enter and Esc.
  EXPECT_EQ(dialog.Get(TControlId::Button1), GetDlgItem(dialog.Get(TControlId::Panel2), IDOK));
  EXPECT_EQ(dialog.Get(TControlId::Button2), GetDlgItem(dialog.Get(TControlId::Panel2), IDCANCEL));
}

TEST(Form1WindowTest, ListsAndRadioGroupsShowTheirEntries) {
  Dialog dialog;
  ASSERT_TRUE(dialog.Open());
  // ComboBox3 is missing here because its entries come from the exchange file, not from the layout
  // table.
  for (TControlId id : {TControlId::ComboBox1, TControlId::ComboBox2, TControlId::ComboBox4,
                        TControlId::ComboBox5}) {
    const TControlLayout& row = ControlLayout(id);
    SCOPED_TRACE(Name(row));
    HWND combo = dialog.Get(id);
    ASSERT_EQ(win::CbGetCount(combo), static_cast<int>(row.Entries.size()));
    for (int i = 0; i < win::CbGetCount(combo); ++i)
      EXPECT_EQ(win::CbGetString(combo, i), row.Entries[static_cast<size_t>(i)]);
  }
  // The current text type and the ten types as the host's exchange file declares them.
  HWND types = dialog.Get(TControlId::ComboBox3);
  ASSERT_EQ(win::CbGetCount(types), 11);
  EXPECT_EQ(win::CbGetString(types, 0), u"現在の文字種(No1)");
  // Taken from the first value of the hcw, hch and hcd lines in ExchangeBytes (2, 2 and 0). The
  // tenth values (10, 10 and 1) give the last entry below.
  EXPECT_EQ(win::CbGetString(types, 1), u"No1: W2 H2 D0");
  EXPECT_EQ(win::CbGetString(types, 10), u"No10: W10 H10 D1");

  for (TControlId id : {TControlId::RadioGroup1, TControlId::RadioGroup2}) {
    const TControlLayout& row = ControlLayout(id);
    SCOPED_TRACE(Name(row));
    HWND first = dialog.window.RadioButton(id, 0);
    HWND second = dialog.window.RadioButton(id, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(dialog.window.RadioButton(id, 2), nullptr);
    EXPECT_EQ(win::GetText(first), row.Entries[0]);
    EXPECT_EQ(win::GetText(second), row.Entries[1]);
    EXPECT_EQ(StyleOf(first) & BS_TYPEMASK, BS_AUTORADIOBUTTON);
    // Two columns side by side inside the frame, below its caption.
    const RECT a = win::RectInParent(first);
    const RECT b = win::RectInParent(second);
    EXPECT_EQ(a.top, b.top);
    EXPECT_LE(a.right, b.left);
    // The positions are relative to the group's frame, so these bounds keep the buttons 2 pixels
    // off its left, right and bottom edges and at least 10 pixels below its top.
    EXPECT_GE(a.left, 2);
    EXPECT_LE(b.right, row.Width - 2);
    EXPECT_GE(a.top, 10);
    EXPECT_LE(a.bottom, row.Height - 2);
  }
}

TEST(Form1WindowTest, SavedValuesAreShownWholeAndChangesReachTheModel) {
  // The indexes follow ChainSettings: 0 and 1 are the position, 2 to 6 the combo boxes, 7 to 15
  // the edit boxes, 16 and 17 the radio groups, 18 to 21 the check boxes, and 22 onwards the
  // chain.
  std::vector<std::string> settings = ChainSettings();
  settings[2] = "5";                   // ComboBox1: "■"
  settings[8] = "L=";                  // Edit2
  settings[13] = "12345678901234567";  // Edit7: longer than the 8 characters one may type
  settings[17] = "1";                  // RadioGroup2: "ｍ"
  settings[20] = "1";                  // CheckBox3
  Dialog dialog(settings);
  ASSERT_TRUE(dialog.Open());
  EXPECT_EQ(win::CbGetCurrentSelection(dialog.Get(TControlId::ComboBox1)), 5);
  EXPECT_EQ(win::GetText(dialog.Get(TControlId::Edit2)), u"L=");
  EXPECT_EQ(win::GetText(dialog.Get(TControlId::Edit7)), u"12345678901234567");
  EXPECT_TRUE(win::BtnIsChecked(dialog.window.RadioButton(TControlId::RadioGroup2, 1)));
  EXPECT_FALSE(win::BtnIsChecked(dialog.window.RadioButton(TControlId::RadioGroup2, 0)));
  EXPECT_TRUE(win::BtnIsChecked(dialog.Get(TControlId::CheckBox3)));
  // An edit box's limit applies to typing, not to text set by the program. That is how a saved
  // value of 17 characters can stand whole in a box that accepts 8.
  EXPECT_EQ(EditLimit(dialog.Get(TControlId::Edit7)), 8);

  // What the user does goes into the model at once.
  win::SetText(dialog.Get(TControlId::Edit3), u"(参考)");
  EXPECT_EQ(dialog.form.Edit3.Text, u"(参考)");
  SendMessageW(dialog.Get(TControlId::CheckBox1), BM_CLICK, 0, 0);
  EXPECT_TRUE(dialog.form.CheckBox1.Checked);
  SendMessageW(dialog.window.RadioButton(TControlId::RadioGroup1, 1), BM_CLICK, 0, 0);
  EXPECT_EQ(dialog.form.RadioGroup1.ItemIndex, 1);
  EXPECT_FALSE(win::BtnIsChecked(dialog.window.RadioButton(TControlId::RadioGroup1, 0)));
  // The arrow key is used because it makes the list notify its parent as a user's choice does,
  // which setting the selection by message would not. The saved index is 3, so one step down gives
  // 4.
  SetFocus(dialog.Get(TControlId::ComboBox4));
  SendMessageW(dialog.Get(TControlId::ComboBox4), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(dialog.form.ComboBox4.ItemIndex, 4);

  // ... and what the form sets appears in the controls; LabelM at once.
  dialog.form.LabelM.Caption = u"作図中";
  dialog.window.RepaintLabelM();
  EXPECT_EQ(win::GetText(dialog.Get(TControlId::LabelM)), u"作図中");
  // No messages are pumped between the repaint call and this check. An update region still waiting
  // here would mean that the label had only been marked for painting.
  EXPECT_FALSE(GetUpdateRect(dialog.Get(TControlId::LabelM), nullptr, FALSE))
      << "repainted already";
}

TEST(Form1WindowTest, TabWalksTheControlsInTheirTabOrder) {
  Dialog dialog;
  ASSERT_TRUE(dialog.Open());
  // Panel1's inputs in the order of the control table, then Panel2's two buttons; a radio group
  // is entered at its selected entry.
  std::vector<const TControlLayout*> stops;
  for (const TInputControl& c : kInputControls) stops.push_back(&ControlLayout(c.Id));
  stops.push_back(&ControlLayout(TControlId::Button1));
  stops.push_back(&ControlLayout(TControlId::Button2));
  std::vector<HWND> expected;
  for (const TControlLayout* row : stops) {
    expected.push_back(row->Kind == TControlKind::RadioGroup ? dialog.window.RadioButton(row->Id, 0)
                                                             : dialog.Get(row->Id));
  }
  // Five combo boxes, nine edit boxes, two radio groups and four check boxes make 20 inputs, and
  // the two buttons bring the count to 22.
  ASSERT_EQ(expected.size(), 22u);

  HWND window = dialog.window.Handle();
  EXPECT_EQ(GetFocus(), expected.front())
      << "the first control has the focus when the dialog opens";
  HWND at = expected.front();
  // The index is taken modulo the count, so the last step goes from Button2 back to the first
  // control and proves that the order is a closed ring.
  for (size_t i = 1; i <= expected.size(); ++i) {
    SCOPED_TRACE(Name(*stops[i % expected.size()]));
    at = GetNextDlgTabItem(window, at, FALSE);
    EXPECT_EQ(at, expected[i % expected.size()]);
  }
  // A group whose second entry is selected is entered there.
  SendMessageW(dialog.window.RadioButton(TControlId::RadioGroup2, 1), BM_CLICK, 0, 0);
  EXPECT_EQ(GetNextDlgTabItem(window, dialog.window.RadioButton(TControlId::RadioGroup1, 0), FALSE),
            dialog.window.RadioButton(TControlId::RadioGroup2, 1));
}

TEST(Form1WindowTest, EachFailingCheckShowsItsMessageAndFocusesItsControl) {
  using Set = std::function<void(Dialog&)>;
  // Index -1 leaves the list without a selection, a state that picking an entry cannot produce.
  auto none = [](TControlId id) {
    return Set([id](Dialog& d) { win::CbSetCurrentSelection(d.Get(id), -1); });
  };
  auto type = [](TControlId id, const char16_t* text) {
    return Set([id, text](Dialog& d) { win::SetText(d.Get(id), text); });
  };
  // Clears both buttons of a group directly, since clicking one would select it and leave no way
  // to have neither chosen.
  auto unselect = [](TControlId id) {
    return Set([id](Dialog& d) {
      for (int i = 0; i < 2; ++i) win::BtnSetCheck(d.window.RadioButton(id, i), false);
    });
  };
  struct Case {
    const char* label;
    Set fault;
    TControlId control;
    const wchar_t* message;
  };
  // Each row spoils one control and leaves the others at the valid values of ChainSettings, so the
  // message can come from that control's check alone.
  const Case cases[] = {
      {"start mark", none(TControlId::ComboBox1), TControlId::ComboBox1,
       L"始点側の端点・矢印を指定して下さい"},
      {"end mark", none(TControlId::ComboBox2), TControlId::ComboBox2,
       L"終点側の端点・矢印を指定して下さい"},
      {"marker scale 0", type(TControlId::Edit1, u"0"), TControlId::Edit1,
       L"端点（点マーカ）の倍率を指定して下さい"},
      {"arrow length 1001", type(TControlId::Edit7, u"1001"), TControlId::Edit7,
       L"矢印の長さを入力して下さい"},
      {"arrow angle 180", type(TControlId::Edit8, u"180"), TControlId::Edit8,
       L"矢印の角度を入力して下さい"},
      {"text type", none(TControlId::ComboBox3), TControlId::ComboBox3,
       L"寸法値の文字種類を指定して下さい"},
      {"precision", none(TControlId::ComboBox4), TControlId::ComboBox4,
       L"寸法値の精度を指定して下さい"},
      {"rounding", none(TControlId::ComboBox5), TControlId::ComboBox5,
       L"寸法値の丸め方法を指定して下さい"},
      {"zeros", unselect(TControlId::RadioGroup1), TControlId::RadioGroup1,
       L"寸法値の小数点以下０表示を無しか有りか指定して下さい"},
      {"unit", unselect(TControlId::RadioGroup2), TControlId::RadioGroup2,
       L"寸法値の単位をmmかｍか指定して下さい"},
      {"point gap", type(TControlId::Edit5, u"-1"), TControlId::Edit5,
       L"計測点と寸法補助線の距離　を入力して下さい"},
      {"overshoot", type(TControlId::Edit6, u"-0.5"), TControlId::Edit6,
       L"寸法補助線のはみ出し距離　を入力して下さい"},
      {"reversed overshoot", type(TControlId::Edit9, u"-2"), TControlId::Edit9,
       L"逆矢印の寸法はみだし距離　を入力して下さい"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Dialog dialog;
    ASSERT_TRUE(dialog.Open());
    const std::string settingsBefore = ReadBytes(dialog.folder.File("qv41.dat"));
    c.fault(dialog);
    SendMessageW(dialog.Get(TControlId::Button1), BM_CLICK, 0, 0);

    // The assertion stops the test before Boxes[0] is read from an empty list. Exactly one box
    // also means that the check ends at the first fault.
    ASSERT_EQ(dialog.window.Boxes.size(), 1u);
    const CapturedBox& box = dialog.window.Boxes[0];
    EXPECT_EQ(box.Text, c.message);
    EXPECT_EQ(box.Title, L"qv42－水平寸法線の作図＋");
    EXPECT_EQ(box.Type, static_cast<UINT>(MB_OK)) << "plain: OK only, no icon";
    EXPECT_EQ(box.Owner, dialog.window.Handle());

    // With neither entry selected there is no current button to return to, so the group's first
    // one is expected to take the focus.
    const HWND expectedFocus = ControlLayout(c.control).Kind == TControlKind::RadioGroup
                                   ? dialog.window.RadioButton(c.control, 0)
                                   : dialog.Get(c.control);
    EXPECT_EQ(GetFocus(), expectedFocus);
    EXPECT_TRUE(dialog.window.IsOpen()) << "the dialog stays open for a correction";
    EXPECT_FALSE(dialog.form.Confirmed());
    EXPECT_EQ(ReadBytes(dialog.folder.File("qv41.dat")), settingsBefore);
    EXPECT_EQ(ReadBytes(dialog.folder.File("JWC_TEMP.TXT")), ExchangeBytes());
  }
}

TEST(Form1WindowTest, KeysAndButtonsCloseTheDialogAsAPersonExpects) {
  struct Case {
    const char* label;
    std::function<void(Dialog&)> press;
    bool confirmed;
  };
  // The focus is looked up when the key is pressed, not when the table is built, because no dialog
  // exists at that point. The message is posted rather than sent: a sent one would go straight to
  // the control and bypass the loop's dialog key handling.
  auto key = [](UINT message, WPARAM code, LPARAM flags) {
    return [=](Dialog&) { PostMessageW(GetFocus(), message, code, flags); };
  };
  // Bit 29 of a key message's lParam says that Alt is held down. The 1 combined with it in the
  // table is the repeat count.
  constexpr LPARAM kAltDown = LPARAM{1} << 29;
  auto in = [](TControlId id, WPARAM code) {
    return [=](Dialog& d) {
      SetFocus(d.Get(id));
      PostMessageW(d.Get(id), WM_KEYDOWN, code, 1);
    };
  };
  auto closeTo = [](TControlId id) {
    return [=](Dialog& d) { PostMessageW(d.Get(id), WM_CLOSE, 0, 0); };
  };
  const Case cases[] = {
      {"Enter", key(WM_KEYDOWN, VK_RETURN, 1), true},
      {"Alt+Y", key(WM_SYSCHAR, 'y', 1 | kAltDown), true},
      {"OK button", [](Dialog& d) { PostMessageW(d.Get(TControlId::Button1), BM_CLICK, 0, 0); },
       true},
      {"Esc", key(WM_KEYDOWN, VK_ESCAPE, 1), false},
      {"Alt+N", key(WM_SYSCHAR, 'n', 1 | kAltDown), false},
      {"Cancel button", [](Dialog& d) { PostMessageW(d.Get(TControlId::Button2), BM_CLICK, 0, 0); },
       false},
      {"title bar", [](Dialog& d) { PostMessageW(d.window.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); },
       false},
      // The read-only notes box takes the focus when clicked; Enter and Esc are still OK and
      // Cancel there.
      {"Esc in Memo1", in(TControlId::Memo1, VK_ESCAPE), false},
      {"Enter in Memo1", in(TControlId::Memo1, VK_RETURN), true},
      // Enter presses the button that looks default: the focused Cancel button.
      {"Enter on Cancel", in(TControlId::Button2, VK_RETURN), false},
      // A close that reaches a container (a multi-line edit sends one to its parent on Esc) is
      // the dialog's Cancel: the container must not destroy itself and the controls in it.
      {"close to Panel1", closeTo(TControlId::Panel1), false},
      {"close to Panel2", closeTo(TControlId::Panel2), false},
      {"close to RadioGroup2", closeTo(TControlId::RadioGroup2), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Dialog dialog;
    ASSERT_TRUE(dialog.Open());
    // The key rows post to the focused window. With no focus the message would go to the thread
    // instead of a control, and the case would end only by the time-out.
    ASSERT_TRUE(IsChild(dialog.window.Handle(), GetFocus()));
    const std::string settingsBefore = ReadBytes(dialog.folder.File("qv41.dat"));
    c.press(dialog);
    ASSERT_TRUE(RunUntilClosed(dialog.window.Handle())) << "the dialog did not close";
    EXPECT_FALSE(dialog.window.IsOpen());
    EXPECT_EQ(dialog.form.Confirmed(), c.confirmed);
    EXPECT_TRUE(dialog.window.Boxes.empty());
    const std::string exchange = ReadBytes(dialog.folder.File("JWC_TEMP.TXT"));
    const std::string settings = ReadBytes(dialog.folder.File("qv41.dat"));
    if (c.confirmed) {
      EXPECT_NE(exchange.substr(0, 4), "hq\r\n") << "the answer replaces the host's file";
      EXPECT_NE(settings, settingsBefore);
      // Twelve bytes cover the three-byte mark, "100" with its line end (5) and "80" with its line
      // end (4).
      EXPECT_EQ(settings.substr(0, 12),
                "\xEF\xBB\xBF"
                "100\r\n80\r\n")
          << "the position where it was shown";
    } else {
      EXPECT_EQ(exchange, ExchangeBytes());
      EXPECT_EQ(settings, settingsBefore);
    }
  }
}

TEST(Form1WindowTest, WithoutSavedChainTheRefusalEndsTheToolUnseen) {
  struct Case {
    const char* label;
    std::vector<std::string> settings;
  };
  std::vector<std::string> shortFile = ChainSettings();
  // Keeps indexes 0 to 21, which are the position and all the options, and drops the nine values
  // of the chain.
  shortFile.resize(22);  // no line 22: no chain was ever drawn
  const Case cases[] = {{"no qv41.dat", {}}, {"22 lines", shortFile}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Dialog dialog(c.settings);
    const std::string settingsBefore = ReadBytes(dialog.folder.File("qv41.dat"));
    ASSERT_TRUE(dialog.window.Create(dialog.form));
    // The handle is fetched between Create and Show, which is why Open is not used here: the
    // window is gone afterwards, and IsWindow needs the old handle to prove it.
    HWND window = dialog.window.Handle();
    dialog.window.Show(SW_SHOWNORMAL);
    ASSERT_EQ(dialog.window.Boxes.size(), 1u);
    const CapturedBox& box = dialog.window.Boxes[0];
    EXPECT_EQ(box.Text, L"qv41_水平寸法線が一度も実行されていません。先にそちらを実行して下さい。");
    EXPECT_EQ(box.Title, L"確認");
    EXPECT_EQ(box.Type, static_cast<UINT>(MB_OK | MB_ICONQUESTION));
    EXPECT_EQ(box.Owner, nullptr) << "the dialog was never shown, so the box stands alone";
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(dialog.form.Confirmed());
    EXPECT_EQ(ReadBytes(dialog.folder.File("qv41.dat")), settingsBefore);
    // Checks directly that the refusal neither created a settings file where there was none nor
    // removed an existing one.
    EXPECT_EQ(std::filesystem::exists(dialog.folder.File("qv41.dat")), !c.settings.empty());
    EXPECT_EQ(ReadBytes(dialog.folder.File("JWC_TEMP.TXT")), ExchangeBytes());
  }
}

TEST(Form1WindowTest, TheDefaultLookFollowsTheFocusAsInADialogBox) {
  Dialog dialog;
  ASSERT_TRUE(dialog.Open());
  HWND window = dialog.window.Handle();
  HWND ok = dialog.Get(TControlId::Button1);
  HWND cancel = dialog.Get(TControlId::Button2);
  // Posting a key does not change the keyboard state, yet dialog handling reads Shift from there
  // to choose the direction. The state is therefore set by hand before the pump and cleared after
  // it, so that later steps do not run with Shift down.
  auto tab = [&](bool shift) {
    return [=] {
      BYTE keys[256] = {};
      GetKeyboardState(keys);
      // The high bit of a key's byte means that the key is down.
      keys[VK_SHIFT] = shift ? 0x80 : 0;
      SetKeyboardState(keys);
      PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
      Pump(window);
      keys[VK_SHIFT] = 0;
      SetKeyboardState(keys);
    };
  };
  auto click = [&](TControlId id) {
    HWND control = dialog.Get(id);
    return [=] {
      PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
      PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
      Pump(window);
    };
  };
  // A button reports a click only on release, so this gives it the focus without closing the
  // dialog.
  auto holdDown = [&](HWND button) {  // pressed, not yet released: it has the focus
    return [=] {
      PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
      Pump(window);
    };
  };
  struct Step {
    const char* label;
    std::function<void()> act;
    HWND focus;
    HWND looksDefault;
  };
  // The steps build on each other, each starting from the focus the one before it left, so rows
  // cannot be reordered or removed alone. For example, the fourth row reaches Cancel because
  // Shift+Tab from the first control wraps round to the last.
  const Step steps[] = {
      {"opened", [] {}, dialog.Get(TControlId::ComboBox1), ok},
      {"Tab", tab(false), dialog.Get(TControlId::ComboBox2), ok},
      {"Shift+Tab", tab(true), dialog.Get(TControlId::ComboBox1), ok},
      {"Shift+Tab onto Cancel", tab(true), cancel, cancel},
      {"Shift+Tab onto OK", tab(true), ok, ok},
      {"Tab onto Cancel", tab(false), cancel, cancel},
      {"Tab off the buttons", tab(false), dialog.Get(TControlId::ComboBox1), ok},
      {"click into Edit2", click(TControlId::Edit2), dialog.Get(TControlId::Edit2), ok},
      {"Cancel held down", holdDown(cancel), cancel, cancel},
      {"click on CheckBox1", click(TControlId::CheckBox1), dialog.Get(TControlId::CheckBox1), ok},
      {"click into Memo1", click(TControlId::Memo1), dialog.Get(TControlId::Memo1), ok},
      {"OK held down", holdDown(ok), ok, ok},
      {"click into Edit9", click(TControlId::Edit9), dialog.Get(TControlId::Edit9), ok},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.label);
    step.act();
    // A wrong focus would make every later step start in the wrong place, so the test stops here
    // instead of reporting errors that merely follow from it.
    ASSERT_EQ(GetFocus(), step.focus);
    EXPECT_EQ(LooksDefault(ok), step.looksDefault == ok);
    EXPECT_EQ(LooksDefault(cancel), step.looksDefault == cancel);
  }
  EXPECT_TRUE(dialog.window.IsOpen()) << "no step may have pressed a button";
}

TEST(Form1WindowTest, NoControlPaintsOverAnother) {
  // A font wider than the designer's must not let a label run into its neighbour (Label20 into
  // Memo1 with a wide Japanese font): each label gets the room up to the next control, and a
  // narrower font of the same face when its text needs more.
  Dialog dialog;
  ASSERT_TRUE(dialog.Open());
  struct Shown {
    std::string name;
    HWND window;
    RECT place;
    RECT visible;  // what can be seen of it; the whole control for boxes that draw inside
  };
  std::vector<Shown> shown;
  const COLORREF background = RGB(192, 220, 192);
  // Labels, check boxes and radio buttons count only where they paint ink, since their empty
  // background may lie under a neighbour unnoticed. Other controls count with their full
  // rectangle.
  auto add = [&](const std::string& name, HWND window, bool paintsText) {
    const RECT place = win::RectInParent(window);
    shown.push_back({name, window, place, paintsText ? InkExtent(window, background) : place});
  };
  for (const TControlLayout& row : FormLayout()) {
    HWND control = dialog.Get(row.Id);
    ASSERT_NE(control, nullptr);
    const bool paintsText = row.Kind == TControlKind::Label || row.Kind == TControlKind::CheckBox;
    add(Name(row), control, paintsText);
    if (row.Kind == TControlKind::Label) {
      SCOPED_TRACE(Name(row));
      // Measured with the font the control has now, which may be a narrower one than the layout
      // names.
      const SIZE text = win::MeasureText(
          reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), row.Caption);
      EXPECT_LE(text.cx, shown.back().place.right - shown.back().place.left) << "text cut off";
      EXPECT_LE(text.cy, shown.back().place.bottom - shown.back().place.top) << "text cut off";
    }
    if (row.Kind == TControlKind::RadioGroup) {
      for (int i = 0; i < static_cast<int>(row.Entries.size()); ++i)
        add(Name(row) + " entry " + std::to_string(i), dialog.window.RadioButton(row.Id, i), true);
    }
  }
  for (const Shown& a : shown) {
    // What remains after taking the control's own space from its visible part is ink that gets cut
    // off. A label showing x 10 to 60 in a space that ends at 50 loses 50 to 60, and that
    // rectangle is named in the failure message.
    HRGN outside = CreateRectRgnIndirect(&a.visible);
    HRGN own = OwnRegion(a.window);
    CombineRgn(outside, outside, own, RGN_DIFF);
    RECT lost{};
    EXPECT_EQ(GetRgnBox(outside, &lost), NULLREGION)
        << a.name << " shows " << RectText(a.visible) << " outside its own space, at "
        << RectText(lost);
    DeleteObject(outside);
    DeleteObject(own);
    for (const Shown& b : shown) {
      // Positions are relative to the parent, so only controls with the same parent can be
      // compared. Each pair is visited in both orders, because one control's ink is tested against
      // the other's whole space and the result can differ the other way round.
      if (&a == &b || GetParent(a.window) != GetParent(b.window)) continue;
      HRGN other = OwnRegion(b.window);
      EXPECT_FALSE(Meets(a.visible, other))
          << a.name << " shows " << RectText(a.visible) << " where " << b.name << " at "
          << RectText(b.place) << " paints";
      DeleteObject(other);
    }
  }
}

TEST(Form1WindowTest, RunsOnTheScreenItWasGiven) {
  // The layout tests above prove the table's places on this screen; this says which screen that
  // is: 96 DPI, or the scaled one the 144-DPI run asks for (QV42_EXPECT_DPI).
  const char* asked = std::getenv("QV42_EXPECT_DPI");
  // Without the variable the normal 96 DPI is expected. Text that is not a number becomes 0, which
  // no screen reports, so a mistyped value fails the test.
  const UINT expected = asked ? static_cast<UINT>(std::atoi(asked)) : 96;
  // Asked as a DPI-aware program, which sees the screen's own resolution. (Wine does not
  // scale unaware programs, so there the dialog meets the scaled system metrics as they are.)
  const DPI_AWARENESS_CONTEXT own = GetThreadDpiAwarenessContext();
  // GetDpiForSystem answers according to the calling thread's awareness, and an unaware thread is
  // told 96 whatever the screen is. The awareness is switched for this one question and put back
  // before the check, so that later tests on this thread run as before.
  SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_SYSTEM_AWARE);
  const UINT screen = GetDpiForSystem();
  SetThreadDpiAwarenessContext(own);
  EXPECT_EQ(screen, expected);
}
