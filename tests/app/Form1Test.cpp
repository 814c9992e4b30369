// TForm1 through a fake window: the show event, the OK checks, the ways of closing, and what a
// confirmed, cancelled or refused run leaves in the tool folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Messages.h"
#include "exchange/TJGdata.h"
#include "support/FormOnFiles.h"
#include "support/HostFileLines.h"
#include "support/Seams.h"
#include "support/SettingsLines.h"
#include "util/Platform.h"

namespace {

using testsupport::CrLfFileLines;
using testsupport::DefaultDatLines;
using testsupport::FakeView;
using testsupport::FormOnFiles;
using testsupport::HostLines;
using testsupport::ReadBytes;
using testsupport::Utf8BomFile;
namespace hostline = testsupport::hostline;
namespace settings = testsupport::settings;

// The tests compare these refusals as whole strings, so a change to the program's wording, even of
// one character, has to be repeated here.
const char kNoChain[] = "qv41_水平寸法線が一度も実行されていません。先にそちらを実行して下さい。";
const char kInside[] = "直前作図した水平寸法線の内側を指定する事は出来ません。";
const char kZeroLength[] = "寸法が「0」になりますので作図出来ません";

// Show builds the form on its own tool folder and keeps the starting bytes; ExpectNothingWritten
// and SavedDat then read through shown, so Show or ShowUsual has to run first. Tests that go
// through several starting states leave shown alone and build a local FormOnFiles per case, so
// that no file, message or close count carries over from one case to the next.
class Form1Test : public testing::Test {
 protected:
  /// Puts the two files into the tool folder (nullopt: no such file) and shows the dialog.
  void Show(const std::optional<std::string>& dat, const std::optional<std::string>& temp) {
    // Taken from the arguments and not read back from the folder, so a write that happens while
    // the dialog is being shown counts as a change too.
    datBefore = dat;
    tempBefore = temp;
    shown = std::make_unique<FormOnFiles>(dat, temp);
    shown->Show();
  }
  void ShowUsual() { Show(Utf8BomFile(DefaultDatLines()), Utf8BomFile(HostLines())); }

  // The name is appended directly, so AppDir() has to end with a path separator. Without one, the
  // checks that expect no file would look at the wrong path and pass.
  bool Present(const char* name) const {
    return util::FileIsPresent(shown->folder.AppDir() + util::FromUtf8(name));
  }
  /// Both files exactly as they were before the dialog was shown (or still absent).
  void ExpectNothingWritten() const {
    // nullopt and an empty string differ here: nullopt demands that the file is still absent, an
    // empty string that it exists and still has zero bytes.
    if (datBefore) {
      EXPECT_EQ(ReadBytes(shown->folder.File("qv41.dat")), *datBefore);
    } else {
      EXPECT_FALSE(Present("qv41.dat")) << "no settings file may be created";
    }
    if (tempBefore) {
      EXPECT_EQ(ReadBytes(shown->folder.File("JWC_TEMP.TXT")), *tempBefore);
    } else {
      EXPECT_FALSE(Present("JWC_TEMP.TXT"));
    }
  }
  // Gives the lines in file order, to be indexed with the settings constants. Tests that pick out
  // single lines first assert the size against kLineCount, so a file cut short fails there instead
  // of being read past its end.
  std::vector<std::string> SavedDat() const {
    return CrLfFileLines(ReadBytes(shown->folder.File("qv41.dat")));
  }

  // Null until Show runs, because FormOnFiles takes the file contents in its constructor. Another
  // Show replaces the form together with its folder.
  std::unique_ptr<FormOnFiles> shown;
  std::optional<std::string> datBefore;
  std::optional<std::string> tempBefore;
};

TEST_F(Form1Test, ShowListsTheTextTypesAndPlacesTheDialog) {
  struct Case {
    const char* label;
    // nullptr means more than a missing "cn" line: that case swaps the whole host file for two
    // lines, so the sizes of the ten types are absent as well.
    const char* current;  // the host's "cn" line
    const char16_t* entry0;
    const char16_t* entry2;
    const char16_t* entry10;
  };
  const Case cases[] = {
      {"text type 5", "cn5", u"現在の文字種(No5)", u"No2: W2.5 H2.5 D0", u"No10: W10 H10 D1"},
      {"free text type", "cn0 2 3 0.5 4", u"現在の文字種(Free)", u"No2: W2.5 H2.5 D0",
       u"No10: W10 H10 D1"},
      {"a file without text types", nullptr, u"現在の文字種(No1)", u"No2: W3 H3 D0",
       u"No10: W3 H3 D0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::string> dat = DefaultDatLines();
    // The model starts with ComboBox3 empty and its index at -1, so ending at 2 needs both steps
    // of the show event: the entries built from the host's file and this saved index applied to
    // them.
    dat[settings::Of(TControlId::ComboBox3)] = "2";
    std::vector<std::string> host = HostLines();
    if (c.current) {
      host[hostline::kTextType] = c.current;
    } else {
      // What the host left out reads as the defaults: text type 1, each type 3 by 3.
      host = {"hq", "hp1 1500 0"};
    }
    FormOnFiles own(Utf8BomFile(dat), Utf8BomFile(host));
    own.Show();

    // Entry 0 describes the host's current text type and entries 1 to 10 the numbered types, so
    // type No2 is at index 2. A shorter list has to stop the case here, before it is indexed.
    ASSERT_EQ(own.form.ComboBox3.Items.size(), 11u);
    EXPECT_EQ(own.form.ComboBox3.Items[0], c.entry0);
    EXPECT_EQ(own.form.ComboBox3.Items[1], c.current ? u"No1: W2 H2 D0" : u"No1: W3 H3 D0");
    EXPECT_EQ(own.form.ComboBox3.Items[2], c.entry2);
    EXPECT_EQ(own.form.ComboBox3.Items[10], c.entry10);
    EXPECT_EQ(own.form.ComboBox3.ItemIndex, 2) << "the saved index finds the entries just built";
    EXPECT_TRUE(own.view.Placed);
    EXPECT_EQ(own.view.Left, 120);
    EXPECT_EQ(own.view.Top, 80);
    // The model has to reach the window at least once; how many pushes the show event makes is
    // left open.
    EXPECT_GE(own.view.ModelPushes, 1);
    EXPECT_TRUE(own.view.Messages.empty());
    EXPECT_EQ(own.view.CloseCalls, 0);
    EXPECT_NE(own.form.JG, nullptr);
    EXPECT_FALSE(own.form.Confirmed());
    EXPECT_EQ(own.form.LabelM.Caption, u"");
  }
}

TEST_F(Form1Test, WithoutAChainTheDialogRefusesOnceAndWritesNothing) {
  const std::vector<std::string> full = DefaultDatLines();
  // The last case is one line short of what TwentyThreeLinesAreEnoughToOpen accepts, so the two
  // tests together fix the limit from both sides. The first two keep a file that is absent apart
  // from one that exists with zero bytes.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"no settings file", std::nullopt},
      {"empty settings file", std::string()},
      {"22 lines", Utf8BomFile(std::vector<std::string>(full.begin(), full.begin() + 22))},
  };
  for (const auto& [label, dat] : cases) {
    SCOPED_TRACE(label);
    const std::string host = Utf8BomFile(HostLines());
    FormOnFiles own(dat, host);
    own.Show();

    ASSERT_EQ(own.view.Messages.size(), 1u);
    EXPECT_TRUE(own.view.Messages[0].confirmation);
    EXPECT_EQ(own.view.Messages[0].text, kNoChain);
    EXPECT_EQ(own.view.CloseCalls, 1);
    EXPECT_FALSE(own.view.Placed);
    EXPECT_FALSE(own.form.Confirmed());
    EXPECT_EQ(own.form.JG, nullptr) << "the close event frees the exchange object";
    EXPECT_EQ(ReadBytes(own.folder.File("JWC_TEMP.TXT")), host);
    if (dat) {
      EXPECT_EQ(ReadBytes(own.folder.File("qv41.dat")), *dat);
    } else {
      EXPECT_FALSE(util::FileIsPresent(own.folder.AppDir() + u"qv41.dat"));
    }
  }
}

TEST_F(Form1Test, WithoutTheHostsFileTheStartIsRefusedBeforeTheDialog) {
  struct Case {
    const char* label;
    // A directory under the file's name has to be reported with the same cause as no file at all.
    bool folderInstead;  // a folder named JWC_TEMP.TXT, which no host writes
    bool held;           // another program holds the file: every read of it is refused
    util::LoadCause cause;
    const char* told;  // in the first line
    const char* todo;  // the second line starts with it
  };
  const Case cases[] = {
      {"no exchange file", false, false, util::LoadCause::Missing,
       "Jw_cadがこのフォルダにファイルを書き込めなかった",
       "qv41とqv42のファイルを、Jw_cadが書き込めるフォルダ（読み取り専用でなく、Program "
       "Filesの下でもないフォルダ）に移してから"},
      {"a folder in its place", true, false, util::LoadCause::Missing,
       "Jw_cadがこのフォルダにファイルを書き込めなかった", "qv41とqv42のファイルを"},
      {"held by another program", false, true, util::LoadCause::SharingViolation,
       "JWC_TEMP.TXT」を読み込めなかったため、寸法を作図出来ません（ほかのソフトがファイルを開いて"
       "います）。",
       "そのソフトでファイルを閉じてから、もう一度実行して下さい。"},
  };
  for (const Case& c : cases) {
    // Without a settings file the chain is missing too, which alone would bring up kNoChain.
    // Expecting the host file's message in both rounds fixes the order: the exchange file is
    // checked first, and its refusal ends the start.
    for (bool withSettings : {true, false}) {
      SCOPED_TRACE(std::string(c.label) + (withSettings ? "" : ", no settings file either"));
      const std::optional<std::string> dat =
          withSettings ? std::optional<std::string>(Utf8BomFile(DefaultDatLines())) : std::nullopt;
      // Only the held case has a file. In the others the name stays free, which the folder case
      // needs for create_directory.
      const std::optional<std::string> host =
          c.held ? std::optional<std::string>(Utf8BomFile(HostLines())) : std::nullopt;
      FormOnFiles own(dat, host);
      if (c.folderInstead) std::filesystem::create_directory(own.folder.File("JWC_TEMP.TXT"));
      {
        // The callback answers true to let a read through, so the guard changes nothing in the
        // cases that are not held. It ends with this block, leaving the reads that check the files
        // afterwards outside the simulated lock.
        const testsupport::ReadFaultGuard held([&c](int, std::size_t) { return !c.held; },
                                               util::LoadCause::SharingViolation);
        own.Show();
      }
      ASSERT_EQ(own.view.Messages.size(), 1u) << "one box, before any other";
      EXPECT_TRUE(own.view.Messages[0].confirmation);
      const std::string& text = own.view.Messages[0].text;
      EXPECT_EQ(text, util::ToUtf8(msg::HostFileNotRead(own.folder.AppDir(), {c.cause, {}})));
      const std::size_t lineBreak = text.find('\n');
      ASSERT_NE(lineBreak, std::string::npos);
      const std::string first = text.substr(0, lineBreak);
      EXPECT_NE(first.find(util::ToUtf8(own.folder.AppDir())), std::string::npos) << first;
      EXPECT_NE(first.find(c.told), std::string::npos) << first;
      EXPECT_EQ(text.compare(lineBreak + 1, std::string(c.todo).size(), c.todo), 0) << text;
      EXPECT_EQ(own.view.CloseCalls, 1);
      EXPECT_FALSE(own.view.Placed) << "the dialog never opens";
      EXPECT_EQ(own.view.ModelPushes, 0) << "nothing of the settings file is shown";
      EXPECT_EQ(own.form.JG, nullptr);
      EXPECT_FALSE(own.form.Confirmed());
      if (dat) {
        EXPECT_EQ(ReadBytes(own.folder.File("qv41.dat")), *dat);
      } else {
        EXPECT_FALSE(util::FileIsPresent(own.folder.AppDir() + u"qv41.dat"));
      }
      // With a folder in place of the file neither branch applies: there are no bytes to compare,
      // and the name is in use.
      if (host) {
        EXPECT_EQ(ReadBytes(own.folder.File("JWC_TEMP.TXT")), *host);
      } else if (!c.folderInstead) {
        EXPECT_FALSE(util::FileIsPresent(own.folder.AppDir() + u"JWC_TEMP.TXT"));
      }
    }
  }
}

TEST_F(Form1Test, TwentyThreeLinesAreEnoughToOpen) {
  const std::vector<std::string> full = DefaultDatLines();
  Show(Utf8BomFile(std::vector<std::string>(full.begin(), full.begin() + 23)),
       Utf8BomFile(HostLines()));
  EXPECT_TRUE(shown->view.Messages.empty());
  EXPECT_TRUE(shown->view.Placed);
  // The cut file ends before these values, so they fall back to defaults. The full default lines
  // end the chain at x 1000, so six zeros show that no coordinate came from anywhere else. The
  // scale falls back to 1 and not to 0, which keeps a conversion between scales defined.
  EXPECT_EQ(TForm1TestAccess::plg(shown->form), 0);
  EXPECT_EQ(TForm1TestAccess::psc(shown->form), 1.0);
  EXPECT_EQ(TForm1TestAccess::pjk(shown->form), 0.0);
  EXPECT_EQ(TForm1TestAccess::Points(shown->form), std::vector<double>(6, 0.0));
}

// The OK checks, in the order OK runs them: how to make each fail, its message, its control.
struct OkCheck {
  // Has to make this check fail and no other, because EachCheckAloneStopsOk expects exactly one
  // message, with this row's text.
  std::function<void(TForm1&)> breakIt;
  // Has to leave a value that passes, or the later rows of
  // OkReportsTheFirstFailingCheckAndStaysOpen are never reached.
  std::function<void(TForm1&)> fixIt;
  const char* message;
  // The control that has to receive the focus after the message, so the user lands on the value to
  // correct.
  TControlId control;
};

// The row order is part of the test: a new check in OK needs its row at the same position, not at
// the end. Several values sit at or just past a limit: 180 for an angle that must stay below it,
// 1001 for a length that may reach 1000, -0.001 for a distance that may be 0.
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
  // All checks are broken before the first press, so each message shows which check comes first
  // among those still failing. With only one broken at a time, a swapped order would go unnoticed.
  for (const OkCheck& check : checks) check.breakIt(shown->form);
  // Every check fails now; each press of OK reports the first one left, until all pass.
  for (std::size_t i = 0; i < checks.size(); ++i) {
    SCOPED_TRACE(checks[i].message);
    // The fake window keeps adding to both lists. Emptied here, they hold just the result of the
    // coming press.
    shown->view.Messages.clear();
    shown->view.Focused.clear();
    shown->form.Button1Click();
    ASSERT_EQ(shown->view.Messages.size(), 1u);
    // A failed check is not a confirmation and leaves the dialog open, unlike the refusals for a
    // missing chain, a point inside it or zero length.
    EXPECT_FALSE(shown->view.Messages[0].confirmation);
    EXPECT_EQ(shown->view.Messages[0].text, checks[i].message);
    EXPECT_EQ(shown->view.Focused, std::vector<TControlId>{checks[i].control});
    EXPECT_EQ(shown->view.CloseCalls, 0);
    EXPECT_FALSE(shown->form.Confirmed());
    ExpectNothingWritten();
    // Repairs this check only, so the next press gets exactly one step further: once ComboBox1 has
    // an entry, the message for ComboBox2 is due.
    checks[i].fixIt(shown->form);
  }
  shown->view.Messages.clear();
  shown->form.Button1Click();
  EXPECT_TRUE(shown->view.Messages.empty());
  EXPECT_TRUE(shown->form.Confirmed());
  EXPECT_EQ(shown->view.CloseCalls, 1);
}

// Complements the test above, where later checks are reached only after earlier ones were
// repaired. Here every other value is valid, so a check that works only after another has failed
// would show up.
TEST_F(Form1Test, EachCheckAloneStopsOk) {
  for (const OkCheck& check : OkChecks()) {
    SCOPED_TRACE(check.message);
    const std::string dat = Utf8BomFile(DefaultDatLines());
    const std::string host = Utf8BomFile(HostLines());
    FormOnFiles own(dat, host);
    own.Show();
    check.breakIt(own.form);
    own.form.Button1Click();
    ASSERT_EQ(own.view.Messages.size(), 1u);
    EXPECT_EQ(own.view.Messages[0].text, check.message);
    EXPECT_EQ(own.view.Focused, std::vector<TControlId>{check.control});
    EXPECT_EQ(own.view.CloseCalls, 0);
    EXPECT_EQ(ReadBytes(own.folder.File("qv41.dat")), dat);
    EXPECT_EQ(ReadBytes(own.folder.File("JWC_TEMP.TXT")), host);
  }
}

TEST_F(Form1Test, NumberChecksAtTheirLimits) {
  struct Case {
    // A pointer to member lets each row name its edit field, although every case builds a new
    // form.
    TEditModel TForm1::*edit;
    const char16_t* text;
    const char* message;  // nullptr: OK passes
  };
  // The rows fix which ends of the ranges belong to them: a length above 0 and up to 1000
  // inclusive, an angle above 0 and below 180. Text that is no number counts as 0, so "x" fails
  // for the multiplier, which must be above 0, while "abc" passes for a distance that may be 0.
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
    FormOnFiles own(Utf8BomFile(DefaultDatLines()), Utf8BomFile(HostLines()));
    own.Show();
    (own.form.*c.edit).Text = c.text;
    own.form.Button1Click();
    if (c.message) {
      ASSERT_EQ(own.view.Messages.size(), 1u);
      EXPECT_EQ(own.view.Messages[0].text, c.message);
      EXPECT_FALSE(own.form.Confirmed());
    } else {
      EXPECT_TRUE(own.view.Messages.empty());
      EXPECT_TRUE(own.form.Confirmed());
      EXPECT_EQ(own.view.CloseCalls, 1);
    }
  }
}

TEST_F(Form1Test, ASavedTextTypeBeyondTheListIsAskedFor) {
  std::vector<std::string> dat = DefaultDatLines();
  // The list has entries 0 to 10, so 11 is the first index beyond it. It has to end as no
  // selection, not as the nearest entry, so that OK asks and no text type is chosen silently.
  dat[settings::Of(TControlId::ComboBox3)] = "11";
  Show(Utf8BomFile(dat), Utf8BomFile(HostLines()));
  EXPECT_EQ(shown->form.ComboBox3.ItemIndex, -1);
  shown->form.Button1Click();
  ASSERT_EQ(shown->view.Messages.size(), 1u);
  EXPECT_EQ(shown->view.Messages[0].text, "寸法値の文字種類を指定して下さい");
  EXPECT_EQ(shown->view.Focused, std::vector<TControlId>{TControlId::ComboBox3});
}

TEST_F(Form1Test, ClosingWithoutConfirmingWritesNothing) {
  // The title bar case closes the window without going through a button handler, so what closing
  // does cannot depend on Button2Click. The last case shows that a failed OK leaves nothing behind
  // that a later Cancel would save.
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
    const std::string dat = Utf8BomFile(DefaultDatLines());
    const std::string host = Utf8BomFile(HostLines());
    FormOnFiles own(dat, host);
    own.Show();
    // Without an edit, a wrongly saved settings file could come out with the same bytes as before
    // and the comparison below would miss it.
    own.form.Edit2.Text = u"edited";
    closeIt(own.form, own.view);
    EXPECT_EQ(own.view.CloseCalls, 1);
    EXPECT_FALSE(own.form.Confirmed());
    EXPECT_EQ(own.form.JG, nullptr);
    EXPECT_TRUE(own.view.StatusShown.empty()) << "no computation ran";
    EXPECT_EQ(ReadBytes(own.folder.File("qv41.dat")), dat);
    EXPECT_EQ(ReadBytes(own.folder.File("JWC_TEMP.TXT")), host);
  }
}

TEST_F(Form1Test, ConfirmedRunSavesWhereTheUserLeftEverything) {
  // The chain was stored in layer group 0 at scale 1; this run happens in group 3 at scale 50.
  std::vector<std::string> host = HostLines("75000 0");
  // The scales are listed by layer group starting at group 0, so the fourth number, 50, belongs to
  // group 3. Group 0, where the chain was stored, stays at 1, so picking the wrong entry would
  // leave the chain unscaled.
  host[hostline::kScales] = "hs 1 1 1 50 1 1 1 1 1 1 1 1 1 1 1 1";
  host[hostline::kLayerGroup] = "lg3";
  Show(Utf8BomFile(DefaultDatLines()), Utf8BomFile(host));
  shown->form.Edit3.Text = u"(参考)";
  shown->form.CheckBox2.Checked = true;
  // Changed after the show event, so the saved position has to come from the window at the end of
  // the run and not from the settings read at the start.
  shown->view.Left = 300;  // the user moved the dialog
  shown->view.Top = 210;
  shown->form.Button1Click();

  EXPECT_TRUE(shown->view.Messages.empty());
  // The order matters too: the first text belongs to the computation, the second to writing the
  // answer. Runs that are refused leave this list empty.
  EXPECT_EQ(shown->view.StatusShown,
            (std::vector<std::string>{"処理中です", "ファイル生成中です"}));
  EXPECT_EQ(shown->form.JG, nullptr);
  EXPECT_NE(ReadBytes(shown->folder.File("JWC_TEMP.TXT")), *tempBefore) << "the answer was written";
  const std::vector<std::string> dat = SavedDat();
  ASSERT_EQ(dat.size(), settings::kLineCount);
  EXPECT_EQ(dat[settings::kLeft], "300");
  EXPECT_EQ(dat[settings::kTop], "210");
  EXPECT_EQ(dat[settings::Of(TControlId::Edit3)], "(参考)");
  EXPECT_EQ(dat[settings::Of(TControlId::CheckBox2)], "1");
  // From here on the lines describe this run and replace what was stored: the next run has to
  // convert the chain from scale 50, because its coordinates are saved in that scale.
  EXPECT_EQ(dat[settings::kLayerGroup], "3");
  EXPECT_EQ(dat[settings::kScale], "50");
  EXPECT_EQ(dat[settings::kAxisAngle], "0");
  // The stored chain (0,0)-(1000,0) at scale 1 is (0,0)-(50000,0) at scale 50; it now ends at
  // the indicated point.
  EXPECT_EQ(std::vector<std::string>(dat.begin() + settings::kChainEnd1X, dat.end()),
            (std::vector<std::string>{"0", "0", "75000", "0", "25000", "25000"}));
}

TEST_F(Form1Test, InsideRefusalKeepsTheChainAsRead) {
  // Stored in group 2 at scale 50 under axis angle 10; the point lies between the chain's ends.
  std::vector<std::string> dat = DefaultDatLines();
  dat[settings::kLayerGroup] = "2";
  dat[settings::kScale] = "50";
  dat[settings::kAxisAngle] = "10";
  dat[settings::kChainEnd2X] = "984.807753012208";  // 1000 along the axis of 10 degrees
  dat[settings::kChainEnd2Y] = "173.64817766693";
  // At scale 100 the chain's right end is twice as far; the point lies halfway along it.
  std::vector<std::string> host = HostLines("984.807753012208 173.64817766693");
  host[hostline::kAxisAngle] = "hk 10";
  // All sixteen scales are 100, so the result does not depend on the current layer group. Going
  // from 50 to 100 doubles the chain's end to about (1969.6, 347.3), while the indicated point
  // equals the end as stored. If the conversion were left out, the point would lie on the end and
  // not inside.
  host[hostline::kScales] = "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100";
  Show(Utf8BomFile(dat), Utf8BomFile(host));
  shown->form.Edit2.Text = u"約";
  shown->form.Button1Click();

  ASSERT_EQ(shown->view.Messages.size(), 1u);
  EXPECT_TRUE(shown->view.Messages[0].confirmation);
  EXPECT_EQ(shown->view.Messages[0].text, kInside);
  EXPECT_TRUE(shown->view.StatusShown.empty());
  EXPECT_EQ(ReadBytes(shown->folder.File("JWC_TEMP.TXT")), *tempBefore);
  // Comparing the whole file also shows that group 2, scale 50 and the unconverted end near 984.8
  // are kept. Saving converted coordinates next to the old scale would make the next run scale
  // them twice.
  std::vector<std::string> expected = dat;
  expected[settings::Of(TControlId::Edit2)] = "約";  // the dialog's values are saved all the same
  EXPECT_EQ(SavedDat(), expected);
}

TEST_F(Form1Test, ZeroLengthRefusalSavesTheMovedChain) {
  // Far from the origin along a turned axis, a point beyond the chain's end by just over the
  // tolerance (as the ends are compared) makes a dimension line shorter than the tolerance once
  // both ends are projected onto it.
  std::vector<std::string> dat = DefaultDatLines();
  dat[settings::kAxisAngle] = "30";
  dat[settings::kChainEnd2X] = "176949.77460285166";
  dat[settings::kChainEnd2Y] = "102161.99999999999";
  // This point lies 500 from the origin at a right angle to the axis of 30 degrees, so the
  // dimension line runs parallel to the chain.
  dat[settings::kDimLineX] = "-249.99999999999997";
  dat[settings::kDimLineY] = "433.01270189221935";
  // Differs from the chain's end by only about 9e-11 in x and 4e-11 in y. The digits must not be
  // rounded or shortened, or the point falls onto the end and the run takes another path.
  std::vector<std::string> host = HostLines("176949.77460285174 102162.00000000003");
  host[hostline::kAxisAngle] = "hk 30";
  Show(Utf8BomFile(dat), Utf8BomFile(host));
  shown->form.Button1Click();

  ASSERT_EQ(shown->view.Messages.size(), 1u);
  EXPECT_TRUE(shown->view.Messages[0].confirmation);
  EXPECT_EQ(shown->view.Messages[0].text, kZeroLength);
  EXPECT_TRUE(shown->view.StatusShown.empty());
  EXPECT_EQ(ReadBytes(shown->folder.File("JWC_TEMP.TXT")), *tempBefore);
  // Unlike the refusal for a point inside the chain, this one comes after the chain was moved, so
  // the moved state is what gets saved. Coordinates are written with 15 significant digits:
  // -249.99999999999997 becomes -250.
  const std::vector<std::string> saved = SavedDat();
  ASSERT_EQ(saved.size(), settings::kLineCount);
  // The chain now ends at the indicated point.
  EXPECT_EQ(std::vector<std::string>(saved.begin() + settings::kLayerGroup, saved.end()),
            (std::vector<std::string>{"0", "1", "30", "0", "0", "176949.774602852", "102162",
                                      "-250", "433.012701892219"}));
}

TEST_F(Form1Test, FailedAnswerStillSavesTheSettings) {
  ShowUsual();
  {
    // Declared before the guard, whose callback refers to it, so it outlives the guard. The first
    // write finds it true and is refused; later ones find it false and pass, which lets the
    // settings be saved.
    bool first = true;
    // The exchange file is written first: only that write fails.
    const testsupport::WriteFaultGuard fault([&first](std::size_t) {
      const bool allow = !first;
      first = false;
      return allow;
    });
    shown->form.Button1Click();
  }
  ASSERT_EQ(shown->view.Messages.size(), 1u);
  EXPECT_EQ(
      shown->view.Messages[0].text,
      util::ToUtf8(msg::AnswerNotWritten(shown->folder.AppDir(), {util::SaveCause::DiskFull, {}})));
  // The refused write must leave the host's file whole, neither emptied nor half written.
  EXPECT_EQ(ReadBytes(shown->folder.File("JWC_TEMP.TXT")), *tempBefore);
  const std::vector<std::string> dat = SavedDat();
  ASSERT_EQ(dat.size(), settings::kLineCount);
  EXPECT_EQ(dat[settings::kChainEnd2X], "1000")
      << "the chain does not continue from a dimension never drawn";
}

}  // namespace
