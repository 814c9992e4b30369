// TForm1 through a fake window: the show event, the OK checks, the ways of closing, and what a
// confirmed, cancelled or refused run leaves in the tool folder.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakeView.h"
#include "exchange/TJGdata.h"
#include "util/Platform.h"

namespace {

using apptest::DefaultDatLines;
using apptest::FakeView;
using apptest::ReadBytes;
using apptest::ScratchFolder;
using apptest::ShownMessage;
using apptest::Utf8BomFile;
using apptest::WriteBytes;

const char kNoChain[] = "qv41_水平寸法線が一度も実行されていません。先にそちらを実行して下さい。";
const char kInside[] = "直前作図した水平寸法線の内側を指定する事は出来ません。";
const char kZeroLength[] = "寸法が「0」になりますので作図出来ません";

/// An exchange file as the host writes it: scale 1 in every group, axis angle 0, point 1 at ip.
std::vector<std::string> HostLines(const std::string& ip = "1500 0") {
  return {"hq",
          "hk 0",
          "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
          "hzs 420 297",
          "hcw 2 2.5 3 4 5 6 7 8 9 10",
          "hch 2 2.5 3 4 5 6 7 8 9 10",
          "hcd 0 0 0.5 0.5 0.5 1 1 1 1 1",
          "hcc      1      1      2      2      3      3      4      4      5      5",
          "hp1 " + ip,
          "lg0",
          "ly0",
          "lc2",
          "lt1",
          "cn1",
          "cn\"$<ＭＳ ゴシック>",
          "#"};
}

std::vector<std::string> DatLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  return lines;
}

class Form1Test : public testing::Test {
 protected:
  ScratchFolder folder;
  FakeView view{folder.AppDir()};
  std::unique_ptr<TForm1> form;

  /// Puts the two files into the tool folder (nullopt: no such file) and shows the dialog.
  void Show(const std::optional<std::string>& dat, const std::optional<std::string>& temp) {
    if (dat) WriteBytes(folder.File("qv41.dat"), *dat);
    if (temp) WriteBytes(folder.File("JWC_TEMP.TXT"), *temp);
    datBefore = dat;
    tempBefore = temp;
    form = std::make_unique<TForm1>(view);
    view.Form = form.get();
    form->FormShow();
  }
  void ShowUsual() { Show(Utf8BomFile(DefaultDatLines()), Utf8BomFile(HostLines())); }

  bool Present(const char* name) const {
    return util::FileIsPresent(folder.AppDir() + util::FromUtf8(name));
  }
  /// Both files exactly as they were before the dialog was shown (or still absent).
  void ExpectNothingWritten() const {
    if (datBefore) {
      EXPECT_EQ(ReadBytes(folder.File("qv41.dat")), *datBefore);
    } else {
      EXPECT_FALSE(Present("qv41.dat")) << "no settings file may be created";
    }
    if (tempBefore) {
      EXPECT_EQ(ReadBytes(folder.File("JWC_TEMP.TXT")), *tempBefore);
    } else {
      EXPECT_FALSE(Present("JWC_TEMP.TXT"));
    }
  }
  std::vector<std::string> SavedDat() const { return DatLines(ReadBytes(folder.File("qv41.dat"))); }

  std::optional<std::string> datBefore;
  std::optional<std::string> tempBefore;
};

TEST_F(Form1Test, ShowListsTheTextTypesAndPlacesTheDialog) {
  struct Case {
    const char* label;
    std::optional<std::string> current;  // the host's "cn" line; nullopt: no exchange file
    const char16_t* entry0;
    const char16_t* entry2;
    const char16_t* entry10;
  };
  const Case cases[] = {
      {"text type 5", "cn5", u"現在の文字種(No5)", u"No2: W2.5 H2.5 D0", u"No10: W10 H10 D1"},
      {"free text type", "cn0 2 3 0.5 4", u"現在の文字種(Free)", u"No2: W2.5 H2.5 D0",
       u"No10: W10 H10 D1"},
      {"no exchange file", std::nullopt, u"現在の文字種(No1)", u"No2: W3 H3 D0", u"No10: W3 H3 D0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder own;
    FakeView ownView(own.AppDir());
    std::vector<std::string> dat = DefaultDatLines();
    dat[4] = "2";
    WriteBytes(own.File("qv41.dat"), Utf8BomFile(dat));
    if (c.current) {
      std::vector<std::string> host = HostLines();
      host[13] = *c.current;
      WriteBytes(own.File("JWC_TEMP.TXT"), Utf8BomFile(host));
    }
    TForm1 shown(ownView);
    ownView.Form = &shown;
    shown.FormShow();

    ASSERT_EQ(shown.ComboBox3.Items.size(), 11u);
    EXPECT_EQ(shown.ComboBox3.Items[0], c.entry0);
    EXPECT_EQ(shown.ComboBox3.Items[1], c.current ? u"No1: W2 H2 D0" : u"No1: W3 H3 D0");
    EXPECT_EQ(shown.ComboBox3.Items[2], c.entry2);
    EXPECT_EQ(shown.ComboBox3.Items[10], c.entry10);
    EXPECT_EQ(shown.ComboBox3.ItemIndex, 2) << "the saved index finds the entries just built";
    EXPECT_TRUE(ownView.Placed);
    EXPECT_EQ(ownView.Left, 120);
    EXPECT_EQ(ownView.Top, 80);
    EXPECT_GE(ownView.ModelPushes, 1);
    EXPECT_TRUE(ownView.Messages.empty());
    EXPECT_EQ(ownView.CloseCalls, 0);
    EXPECT_NE(shown.JG, nullptr);
    EXPECT_FALSE(shown.Confirmed());
    EXPECT_EQ(shown.LabelM.Caption, u"");
  }
}

TEST_F(Form1Test, WithoutAChainTheDialogRefusesOnceAndWritesNothing) {
  const std::vector<std::string> full = DefaultDatLines();
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"no settings file", std::nullopt},
      {"empty settings file", std::string()},
      {"22 lines", Utf8BomFile(std::vector<std::string>(full.begin(), full.begin() + 22))},
  };
  for (const auto& [label, dat] : cases) {
    SCOPED_TRACE(label);
    ScratchFolder own;
    FakeView ownView(own.AppDir());
    if (dat) WriteBytes(own.File("qv41.dat"), *dat);
    const std::string host = Utf8BomFile(HostLines());
    WriteBytes(own.File("JWC_TEMP.TXT"), host);
    TForm1 shown(ownView);
    ownView.Form = &shown;
    shown.FormShow();

    ASSERT_EQ(ownView.Messages.size(), 1u);
    EXPECT_TRUE(ownView.Messages[0].confirmation);
    EXPECT_EQ(ownView.Messages[0].text, kNoChain);
    EXPECT_EQ(ownView.CloseCalls, 1);
    EXPECT_FALSE(ownView.Placed);
    EXPECT_FALSE(shown.Confirmed());
    EXPECT_EQ(shown.JG, nullptr) << "the close event frees the exchange object";
    EXPECT_EQ(ReadBytes(own.File("JWC_TEMP.TXT")), host);
    if (dat) {
      EXPECT_EQ(ReadBytes(own.File("qv41.dat")), *dat);
    } else {
      EXPECT_FALSE(util::FileIsPresent(own.AppDir() + u"qv41.dat"));
    }
  }
}

TEST_F(Form1Test, TwentyThreeLinesAreEnoughToOpen) {
  const std::vector<std::string> full = DefaultDatLines();
  Show(Utf8BomFile(std::vector<std::string>(full.begin(), full.begin() + 23)),
       Utf8BomFile(HostLines()));
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_TRUE(view.Placed);
  EXPECT_EQ(TForm1TestAccess::plg(*form), 0);
  EXPECT_EQ(TForm1TestAccess::psc(*form), 1.0);
  EXPECT_EQ(TForm1TestAccess::pjk(*form), 0.0);
  EXPECT_EQ(TForm1TestAccess::Points(*form), std::vector<double>(6, 0.0));
}

// The thirteen checks, in the order OK runs them: how to make each fail, its message, its control.
struct OkCheck {
  std::function<void(TForm1&)> breakIt;
  std::function<void(TForm1&)> fixIt;
  const char* message;
  TControlId control;
};

std::vector<OkCheck> OkChecks() {
  return {
      {[](TForm1& f) { f.ComboBox1.SetItemIndex(-1); },
       [](TForm1& f) { f.ComboBox1.SetItemIndex(0); }, "始点側の端点・矢印を指定して下さい",
       TControlId::ComboBox1},
      {[](TForm1& f) { f.ComboBox2.SetItemIndex(-1); },
       [](TForm1& f) { f.ComboBox2.SetItemIndex(0); }, "終点側の端点・矢印を指定して下さい",
       TControlId::ComboBox2},
      {[](TForm1& f) { f.Edit1.Text = u"0"; }, [](TForm1& f) { f.Edit1.Text = u"1"; },
       "端点（点マーカ）の倍率を指定して下さい", TControlId::Edit1},
      {[](TForm1& f) { f.Edit7.Text = u"1001"; }, [](TForm1& f) { f.Edit7.Text = u"3"; },
       "矢印の長さを入力して下さい", TControlId::Edit7},
      {[](TForm1& f) { f.Edit8.Text = u"180"; }, [](TForm1& f) { f.Edit8.Text = u"15"; },
       "矢印の角度を入力して下さい", TControlId::Edit8},
      {[](TForm1& f) { f.ComboBox3.SetItemIndex(-1); },
       [](TForm1& f) { f.ComboBox3.SetItemIndex(0); }, "寸法値の文字種類を指定して下さい",
       TControlId::ComboBox3},
      {[](TForm1& f) { f.ComboBox4.SetItemIndex(-1); },
       [](TForm1& f) { f.ComboBox4.SetItemIndex(3); }, "寸法値の精度を指定して下さい",
       TControlId::ComboBox4},
      {[](TForm1& f) { f.ComboBox5.SetItemIndex(-1); },
       [](TForm1& f) { f.ComboBox5.SetItemIndex(2); }, "寸法値の丸め方法を指定して下さい",
       TControlId::ComboBox5},
      {[](TForm1& f) { f.RadioGroup1.SetItemIndex(-1); },
       [](TForm1& f) { f.RadioGroup1.SetItemIndex(0); },
       "寸法値の小数点以下０表示を無しか有りか指定して下さい", TControlId::RadioGroup1},
      {[](TForm1& f) { f.RadioGroup2.SetItemIndex(-1); },
       [](TForm1& f) { f.RadioGroup2.SetItemIndex(0); }, "寸法値の単位をmmかｍか指定して下さい",
       TControlId::RadioGroup2},
      {[](TForm1& f) { f.Edit5.Text = u"-1"; }, [](TForm1& f) { f.Edit5.Text = u"2"; },
       "計測点と寸法補助線の距離　を入力して下さい", TControlId::Edit5},
      {[](TForm1& f) { f.Edit6.Text = u"-0.001"; }, [](TForm1& f) { f.Edit6.Text = u"2"; },
       "寸法補助線のはみ出し距離　を入力して下さい", TControlId::Edit6},
      {[](TForm1& f) { f.Edit9.Text = u"-2"; }, [](TForm1& f) { f.Edit9.Text = u"2"; },
       "逆矢印の寸法はみだし距離　を入力して下さい", TControlId::Edit9},
  };
}

TEST_F(Form1Test, OkReportsTheFirstFailingCheckAndStaysOpen) {
  ShowUsual();
  const std::vector<OkCheck> checks = OkChecks();
  for (const OkCheck& check : checks) check.breakIt(*form);
  // Every check fails now; each press of OK reports the first one left, until all pass.
  for (std::size_t i = 0; i < checks.size(); ++i) {
    SCOPED_TRACE(checks[i].message);
    view.Messages.clear();
    view.Focused.clear();
    form->Button1Click();
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_FALSE(view.Messages[0].confirmation);
    EXPECT_EQ(view.Messages[0].text, checks[i].message);
    EXPECT_EQ(view.Focused, std::vector<TControlId>{checks[i].control});
    EXPECT_EQ(view.CloseCalls, 0);
    EXPECT_FALSE(form->Confirmed());
    ExpectNothingWritten();
    checks[i].fixIt(*form);
  }
  view.Messages.clear();
  form->Button1Click();
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_TRUE(form->Confirmed());
  EXPECT_EQ(view.CloseCalls, 1);
}

TEST_F(Form1Test, EachCheckAloneStopsOk) {
  for (const OkCheck& check : OkChecks()) {
    SCOPED_TRACE(check.message);
    ScratchFolder own;
    FakeView ownView(own.AppDir());
    const std::string dat = Utf8BomFile(DefaultDatLines());
    const std::string host = Utf8BomFile(HostLines());
    WriteBytes(own.File("qv41.dat"), dat);
    WriteBytes(own.File("JWC_TEMP.TXT"), host);
    TForm1 shown(ownView);
    ownView.Form = &shown;
    shown.FormShow();
    check.breakIt(shown);
    shown.Button1Click();
    ASSERT_EQ(ownView.Messages.size(), 1u);
    EXPECT_EQ(ownView.Messages[0].text, check.message);
    EXPECT_EQ(ownView.Focused, std::vector<TControlId>{check.control});
    EXPECT_EQ(ownView.CloseCalls, 0);
    EXPECT_EQ(ReadBytes(own.File("qv41.dat")), dat);
    EXPECT_EQ(ReadBytes(own.File("JWC_TEMP.TXT")), host);
  }
}

TEST_F(Form1Test, NumberChecksAtTheirLimits) {
  struct Case {
    TEditModel TForm1::*edit;
    const char16_t* text;
    const char* message;  // nullptr: OK passes
  };
  const Case cases[] = {
      {&TForm1::Edit7, u"1000", nullptr},
      {&TForm1::Edit7, u"1000.0001", "矢印の長さを入力して下さい"},
      {&TForm1::Edit7, u"0", "矢印の長さを入力して下さい"},
      {&TForm1::Edit8, u"179.9999", nullptr},
      {&TForm1::Edit8, u"0", "矢印の角度を入力して下さい"},
      {&TForm1::Edit1, u"0.001", nullptr},
      {&TForm1::Edit1, u"", "端点（点マーカ）の倍率を指定して下さい"},
      {&TForm1::Edit1, u"x", "端点（点マーカ）の倍率を指定して下さい"},
      {&TForm1::Edit5, u"abc", nullptr},  // reads as 0, which is allowed
      {&TForm1::Edit9, u"0", nullptr},
      {&TForm1::Edit4, u"-5", nullptr},  // never checked
      {&TForm1::Edit2, u"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(util::ToUtf8(c.text) + (c.message ? " fails" : " passes"));
    ScratchFolder own;
    FakeView ownView(own.AppDir());
    WriteBytes(own.File("qv41.dat"), Utf8BomFile(DefaultDatLines()));
    WriteBytes(own.File("JWC_TEMP.TXT"), Utf8BomFile(HostLines()));
    TForm1 shown(ownView);
    ownView.Form = &shown;
    shown.FormShow();
    (shown.*c.edit).Text = c.text;
    shown.Button1Click();
    if (c.message) {
      ASSERT_EQ(ownView.Messages.size(), 1u);
      EXPECT_EQ(ownView.Messages[0].text, c.message);
      EXPECT_FALSE(shown.Confirmed());
    } else {
      EXPECT_TRUE(ownView.Messages.empty());
      EXPECT_TRUE(shown.Confirmed());
      EXPECT_EQ(ownView.CloseCalls, 1);
    }
  }
}

TEST_F(Form1Test, ASavedTextTypeBeyondTheListIsAskedFor) {
  std::vector<std::string> dat = DefaultDatLines();
  dat[4] = "11";
  Show(Utf8BomFile(dat), Utf8BomFile(HostLines()));
  EXPECT_EQ(form->ComboBox3.ItemIndex, -1);
  form->Button1Click();
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_EQ(view.Messages[0].text, "寸法値の文字種類を指定して下さい");
  EXPECT_EQ(view.Focused, std::vector<TControlId>{TControlId::ComboBox3});
}

TEST_F(Form1Test, ClosingWithoutConfirmingWritesNothing) {
  const std::pair<const char*, std::function<void(TForm1&, FakeView&)>> cases[] = {
      {"Cancel", [](TForm1& f, FakeView&) { f.Button2Click(); }},
      {"title bar", [](TForm1&, FakeView& v) { v.Close(); }},
      {"Cancel after a failed check",
       [](TForm1& f, FakeView&) {
         f.Edit7.Text = u"0";
         f.Button1Click();
         f.Button2Click();
       }},
  };
  for (const auto& [label, closeIt] : cases) {
    SCOPED_TRACE(label);
    ScratchFolder own;
    FakeView ownView(own.AppDir());
    const std::string dat = Utf8BomFile(DefaultDatLines());
    const std::string host = Utf8BomFile(HostLines());
    WriteBytes(own.File("qv41.dat"), dat);
    WriteBytes(own.File("JWC_TEMP.TXT"), host);
    TForm1 shown(ownView);
    ownView.Form = &shown;
    shown.FormShow();
    shown.Edit2.Text = u"edited";
    closeIt(shown, ownView);
    EXPECT_EQ(ownView.CloseCalls, 1);
    EXPECT_FALSE(shown.Confirmed());
    EXPECT_EQ(shown.JG, nullptr);
    EXPECT_TRUE(ownView.StatusShown.empty()) << "no computation ran";
    EXPECT_EQ(ReadBytes(own.File("qv41.dat")), dat);
    EXPECT_EQ(ReadBytes(own.File("JWC_TEMP.TXT")), host);
  }
}

TEST_F(Form1Test, ConfirmedRunSavesWhereTheUserLeftEverything) {
  // The chain was stored in layer group 0 at scale 1; this run happens in group 3 at scale 50.
  std::vector<std::string> host = HostLines("75000 0");
  host[2] = "hs 1 1 1 50 1 1 1 1 1 1 1 1 1 1 1 1";
  host[9] = "lg3";
  Show(Utf8BomFile(DefaultDatLines()), Utf8BomFile(host));
  form->Edit3.Text = u"(参考)";
  form->CheckBox2.Checked = true;
  view.Left = 300;  // the user moved the dialog
  view.Top = 210;
  form->Button1Click();

  EXPECT_TRUE(view.Messages.empty());
  EXPECT_EQ(view.StatusShown, (std::vector<std::string>{"処理中です", "ファイル生成中です"}));
  EXPECT_EQ(form->JG, nullptr);
  EXPECT_NE(ReadBytes(folder.File("JWC_TEMP.TXT")), *tempBefore) << "the answer was written";
  const std::vector<std::string> dat = SavedDat();
  ASSERT_EQ(dat.size(), 31u);
  EXPECT_EQ(dat[0], "300");
  EXPECT_EQ(dat[1], "210");
  EXPECT_EQ(dat[9], "(参考)");
  EXPECT_EQ(dat[19], "1");
  EXPECT_EQ(dat[22], "3");
  EXPECT_EQ(dat[23], "50");
  EXPECT_EQ(dat[24], "0");
  // The stored chain (0,0)-(1000,0) at scale 1 is (0,0)-(50000,0) at scale 50; it now ends at
  // the indicated point.
  EXPECT_EQ(std::vector<std::string>(dat.begin() + 25, dat.end()),
            (std::vector<std::string>{"0", "0", "75000", "0", "25000", "25000"}));
}

TEST_F(Form1Test, InsideRefusalKeepsTheChainAsRead) {
  // Stored in group 2 at scale 50 under axis angle 10; the point lies between the chain's ends.
  std::vector<std::string> dat = DefaultDatLines();
  dat[22] = "2";
  dat[23] = "50";
  dat[24] = "10";
  dat[27] = "984.807753012208";  // 1000 along the axis of 10 degrees
  dat[28] = "173.64817766693";
  // At scale 100 the chain's right end is twice as far; the point lies halfway along it.
  std::vector<std::string> host = HostLines("984.807753012208 173.64817766693");
  host[1] = "hk 10";
  host[2] = "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100";
  Show(Utf8BomFile(dat), Utf8BomFile(host));
  form->Edit2.Text = u"約";
  form->Button1Click();

  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_TRUE(view.Messages[0].confirmation);
  EXPECT_EQ(view.Messages[0].text, kInside);
  EXPECT_TRUE(view.StatusShown.empty());
  EXPECT_EQ(ReadBytes(folder.File("JWC_TEMP.TXT")), *tempBefore);
  std::vector<std::string> expected = dat;
  expected[8] = "約";  // the dialog's values are saved all the same
  EXPECT_EQ(SavedDat(), expected);
}

TEST_F(Form1Test, ZeroLengthRefusalSavesTheMovedChain) {
  // Far from the origin along a turned axis, a point beyond the chain's end by just over the
  // tolerance (as the ends are compared) makes a dimension line shorter than the tolerance once
  // both ends are projected onto it.
  std::vector<std::string> dat = DefaultDatLines();
  dat[24] = "30";
  dat[27] = "176949.77460285166";
  dat[28] = "102161.99999999999";
  dat[29] = "-249.99999999999997";
  dat[30] = "433.01270189221935";
  std::vector<std::string> host = HostLines("176949.77460285174 102162.00000000003");
  host[1] = "hk 30";
  Show(Utf8BomFile(dat), Utf8BomFile(host));
  form->Button1Click();

  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_TRUE(view.Messages[0].confirmation);
  EXPECT_EQ(view.Messages[0].text, kZeroLength);
  EXPECT_TRUE(view.StatusShown.empty());
  EXPECT_EQ(ReadBytes(folder.File("JWC_TEMP.TXT")), *tempBefore);
  const std::vector<std::string> saved = SavedDat();
  ASSERT_EQ(saved.size(), 31u);
  // The chain now ends at the indicated point.
  EXPECT_EQ(std::vector<std::string>(saved.begin() + 22, saved.end()),
            (std::vector<std::string>{"0", "1", "30", "0", "0", "176949.774602852", "102162",
                                      "-250", "433.012701892219"}));
}

TEST_F(Form1Test, FailedAnswerStillSavesTheSettings) {
  ShowUsual();
  bool first = true;
  // The exchange file is written first: only that write fails.
  util::SetWriteFaultForTesting([&first](std::size_t) {
    const bool allow = !first;
    first = false;
    return allow;
  });
  form->Button1Click();
  util::SetWriteFaultForTesting(nullptr);
  EXPECT_TRUE(view.Messages.empty()) << "a failed write is not reported";
  EXPECT_EQ(ReadBytes(folder.File("JWC_TEMP.TXT")), *tempBefore);
  const std::vector<std::string> dat = SavedDat();
  ASSERT_EQ(dat.size(), 31u);
  EXPECT_EQ(dat[27], "1500");
}

}  // namespace
