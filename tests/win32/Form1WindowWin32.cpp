// The options dialog as a real Win32 window, driven through window messages in this process.

// <imm.h> needs <windows.h> before it.
// clang-format off
#include <windows.h>
#include <imm.h>
// clang-format on

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Form1Harness.h"
#include "app/FormLayout.h"
#include "app/win32/ControlIds.h"
#include "app/win32/MessageLoop.h"

namespace {

using testsupport::ReadBytes;

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  std::wstring text(name);
  std::transform(text.begin(), text.end(), text.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  return text;
}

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
  return L"";
}

LONG_PTR StyleOf(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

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
HWND g_guarded = nullptr;
void CALLBACK GiveUp(HWND, UINT, UINT_PTR, DWORD) {
  g_timedOut = true;
  DestroyWindow(g_guarded);
}

bool RunUntilClosed(HWND dialog) {
  g_timedOut = false;
  g_guarded = dialog;
  const UINT_PTR timer = SetTimer(nullptr, 0, 10000, GiveUp);
  win::RunMessageLoop(dialog);
  KillTimer(nullptr, timer);
  return !g_timedOut;
}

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
  EXPECT_EQ(font.lfHeight, -13);
  const LOGFONTW label15 = FontOf(dialog.Get(TControlId::Label15));
  EXPECT_STREQ(label15.lfFaceName, L"ＭＳ ゴシック");
  EXPECT_EQ(label15.lfHeight, -11);
  EXPECT_EQ(label15.lfCharSet, SHIFTJIS_CHARSET);

  // Colours: the form's background behind labels, check boxes and groups, the memo its own.
  HDC dc = GetDC(window);
  const LRESULT labelBrush = SendMessageW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                          reinterpret_cast<LPARAM>(dialog.Get(TControlId::Label1)));
  EXPECT_EQ(BrushColour(labelBrush), RGB(192, 220, 192));
  EXPECT_EQ(GetBkColor(dc), RGB(192, 220, 192));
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
        EXPECT_EQ(win::EditGetLimit(control), row.MaxLength);
        EXPECT_FALSE(style & (ES_MULTILINE | ES_READONLY));
        break;
      case TControlKind::ComboList: {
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
  EXPECT_EQ(dialog.Get(TControlId::Button1), GetDlgItem(dialog.Get(TControlId::Panel2), IDOK));
  EXPECT_EQ(dialog.Get(TControlId::Button2), GetDlgItem(dialog.Get(TControlId::Panel2), IDCANCEL));
}

TEST(Form1WindowTest, ListsAndRadioGroupsShowTheirEntries) {
  Dialog dialog;
  ASSERT_TRUE(dialog.Open());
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
    EXPECT_GE(a.left, 2);
    EXPECT_LE(b.right, row.Width - 2);
    EXPECT_GE(a.top, 10);
    EXPECT_LE(a.bottom, row.Height - 2);
  }
}

TEST(Form1WindowTest, SavedValuesAreShownWholeAndChangesReachTheModel) {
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
  EXPECT_EQ(win::EditGetLimit(dialog.Get(TControlId::Edit7)), 8);

  // What the user does goes into the model at once.
  win::SetText(dialog.Get(TControlId::Edit3), u"(参考)");
  EXPECT_EQ(dialog.form.Edit3.Text, u"(参考)");
  SendMessageW(dialog.Get(TControlId::CheckBox1), BM_CLICK, 0, 0);
  EXPECT_TRUE(dialog.form.CheckBox1.Checked);
  SendMessageW(dialog.window.RadioButton(TControlId::RadioGroup1, 1), BM_CLICK, 0, 0);
  EXPECT_EQ(dialog.form.RadioGroup1.ItemIndex, 1);
  EXPECT_FALSE(win::BtnIsChecked(dialog.window.RadioButton(TControlId::RadioGroup1, 0)));
  SetFocus(dialog.Get(TControlId::ComboBox4));
  SendMessageW(dialog.Get(TControlId::ComboBox4), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(dialog.form.ComboBox4.ItemIndex, 4);

  // ... and what the form sets appears in the controls; LabelM at once.
  dialog.form.LabelM.Caption = u"作図中";
  dialog.window.RepaintLabelM();
  EXPECT_EQ(win::GetText(dialog.Get(TControlId::LabelM)), u"作図中");
  EXPECT_FALSE(GetUpdateRect(dialog.Get(TControlId::LabelM), nullptr, FALSE))
      << "repainted already";
}

TEST(Form1WindowTest, TabWalksTheControlsInTheirTabOrder) {
  Dialog dialog;
  ASSERT_TRUE(dialog.Open());
  // Panel1's controls, then Panel2's, each in its TabOrder; a radio group is entered at its
  // selected entry.
  std::vector<const TControlLayout*> stops;
  for (const TControlLayout& row : FormLayout()) {
    if (row.TabStop) stops.push_back(&row);
  }
  std::stable_sort(stops.begin(), stops.end(),
                   [](const TControlLayout* a, const TControlLayout* b) {
                     const int panelA = ControlLayout(a->Parent).TabOrder,
                               panelB = ControlLayout(b->Parent).TabOrder;
                     return panelA != panelB ? panelA < panelB : a->TabOrder < b->TabOrder;
                   });
  std::vector<HWND> expected;
  for (const TControlLayout* row : stops) {
    expected.push_back(row->Kind == TControlKind::RadioGroup ? dialog.window.RadioButton(row->Id, 0)
                                                             : dialog.Get(row->Id));
  }
  ASSERT_EQ(expected.size(), 22u);

  HWND window = dialog.window.Handle();
  EXPECT_EQ(GetFocus(), expected.front())
      << "the first control has the focus when the dialog opens";
  HWND at = expected.front();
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
  auto none = [](TControlId id) {
    return Set([id](Dialog& d) { win::CbSetCurrentSelection(d.Get(id), -1); });
  };
  auto type = [](TControlId id, const char16_t* text) {
    return Set([id, text](Dialog& d) { win::SetText(d.Get(id), text); });
  };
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

    ASSERT_EQ(dialog.window.Boxes.size(), 1u);
    const CapturedBox& box = dialog.window.Boxes[0];
    EXPECT_EQ(box.Text, c.message);
    EXPECT_EQ(box.Title, L"qv42－水平寸法線の作図＋");
    EXPECT_EQ(box.Type, static_cast<UINT>(MB_OK)) << "plain: OK only, no icon";
    EXPECT_EQ(box.Owner, dialog.window.Handle());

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
  auto key = [](UINT message, WPARAM code, LPARAM flags) {
    return [=](Dialog&) { PostMessageW(GetFocus(), message, code, flags); };
  };
  constexpr LPARAM kAltDown = LPARAM{1} << 29;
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Dialog dialog;
    ASSERT_TRUE(dialog.Open());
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
  shortFile.resize(22);  // no line 22: no chain was ever drawn
  const Case cases[] = {{"no qv41.dat", {}}, {"22 lines", shortFile}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Dialog dialog(c.settings);
    const std::string settingsBefore = ReadBytes(dialog.folder.File("qv41.dat"));
    ASSERT_TRUE(dialog.window.Create(dialog.form));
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
    EXPECT_EQ(std::filesystem::exists(dialog.folder.File("qv41.dat")), !c.settings.empty());
    EXPECT_EQ(ReadBytes(dialog.folder.File("JWC_TEMP.TXT")), ExchangeBytes());
  }
}
