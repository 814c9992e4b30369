// What a confirmed run tells the user when a file fails or the host's data cannot be used, and
// what it leaves in the tool folder: at most one box for the two writes, the chain in qv41.dat
// kept whenever the host never gets the answer.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Messages.h"
#include "support/FakeView.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"
#include "support/Seams.h"
#include "support/SettingsLines.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace {

using testsupport::CrLfFileLines;
using testsupport::FakeView;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;
namespace line = testsupport::settings;

std::string Golden(const char* stage, const char* file) {
  return ReadBytes(std::filesystem::path(QV42_FIXTURES) / "golden" / "right_side" / stage / file);
}

/// Lets every write through but those of the saves numbered in `failing` (0: the answer, 1: the
/// settings; a confirmed run writes them in that order).
std::function<bool(std::size_t)> FailingSaves(std::set<int> failing) {
  auto started = std::make_shared<int>(0);
  return [failing = std::move(failing), started](std::size_t offset) {
    if (offset == 0) ++*started;  // no file this tool writes is empty
    return failing.count(*started - 1) == 0;
  };
}

TEST(FailureReportTest, EachFailedWriteIsToldOnceAndTheChainStaysTrue) {
  enum class Box { None, AnswerLost, SettingsLost };
  enum class Dat { Before, BeforeMoved, AfterMoved };
  struct Case {
    const char* label;
    std::set<int> failing;
    Box box;
    bool answerWritten;
    Dat dat;
  };
  const Case cases[] = {
      {"both written", {}, Box::None, true, Dat::AfterMoved},
      // The dialog's place and options may be saved, but the chain must not continue from a
      // dimension the host never drew.
      {"answer lost", {0}, Box::AnswerLost, false, Dat::BeforeMoved},
      // The next run would extend the old chain and draw this dimension twice: the user is told.
      {"settings lost", {1}, Box::SettingsLost, true, Dat::Before},
      {"both lost", {0, 1}, Box::AnswerLost, false, Dat::Before},
  };
  const std::string tempBefore = Golden("before", "JWC_TEMP.TXT");
  const std::string datBefore = Golden("before", "qv41.dat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    WriteBytes(folder.File("JWC_TEMP.TXT"), tempBefore);
    WriteBytes(folder.File("qv41.dat"), datBefore);
    FakeView view(folder.AppDir());
    TForm1 form(view);
    view.Form = &form;
    form.FormShow();
    view.Left = 300;  // the user moved the dialog in this run
    view.Top = 210;
    {
      testsupport::WriteFaultGuard faults(FailingSaves(c.failing));
      form.Button1Click();
    }
    ASSERT_TRUE(form.Confirmed());
    const std::u16string dir = folder.AppDir();
    if (c.box == Box::None) {
      EXPECT_TRUE(view.Messages.empty());
    } else {
      ASSERT_EQ(view.Messages.size(), 1u) << "one box at most for the two writes";
      EXPECT_FALSE(view.Messages[0].confirmation) << "a notice comes in the plain box";
      const util::SaveError seamFault{util::SaveCause::DiskFull, {}};
      const std::u16string expected = c.box == Box::AnswerLost
                                          ? msg::AnswerNotWritten(dir, seamFault)
                                          : msg::SettingsNotSaved(dir + u"qv41.dat", seamFault);
      EXPECT_EQ(view.Messages[0].text, util::ToUtf8(expected));
      EXPECT_NE(view.Messages[0].text.find(util::ToUtf8(dir)), std::string::npos)
          << "the box names where the file is";
    }
    EXPECT_EQ(ReadBytes(folder.File("JWC_TEMP.TXT")),
              c.answerWritten ? Golden("after", "JWC_TEMP.TXT") : tempBefore);
    std::vector<std::string> expectedDat =
        CrLfFileLines(c.dat == Dat::AfterMoved ? Golden("after", "qv41.dat") : datBefore);
    if (c.dat != Dat::Before) {
      expectedDat[line::kLeft] = "300";
      expectedDat[line::kTop] = "210";
    }
    EXPECT_EQ(CrLfFileLines(ReadBytes(folder.File("qv41.dat"))), expectedDat);
  }
}

TEST(FailureReportTest, TheBoxNamesTheCauseAndTheOneThingToDo) {
  struct Case {
    util::SaveCause cause;
    const char* what;    // in the first line, after what happened
    const char* remedy;  // the second line starts with it
  };
  const Case cases[] = {
      {util::SaveCause::AccessDenied, "（書き込みが許可されていません）",
       "フォルダとファイルが読み取り専用でないかを確かめ"},
      {util::SaveCause::DiskFull, "（ディスクに空きがありません）", "ディスクの空きを増やし"},
      {util::SaveCause::SharingViolation, "（ほかのソフトがファイルを開いています）",
       "そのソフトでファイルを閉じ"},
      {util::SaveCause::PathMissing, "（フォルダが見つかりません）", "フォルダがあるかを確かめ"},
      {util::SaveCause::OutOfMemory, "（メモリが足りません）", "ほかのソフトを終了し"},
  };
  const std::string tempBefore = Golden("before", "JWC_TEMP.TXT");
  const std::string datBefore = Golden("before", "qv41.dat");
  for (const Case& c : cases) {
    for (int failing : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.what << (failing == 0 ? " answer" : " settings"));
      ScratchFolder folder;
      WriteBytes(folder.File("JWC_TEMP.TXT"), tempBefore);
      WriteBytes(folder.File("qv41.dat"), datBefore);
      FakeView view(folder.AppDir());
      TForm1 form(view);
      view.Form = &form;
      form.FormShow();
      {
        testsupport::WriteFaultGuard faults(FailingSaves({failing}), c.cause);
        form.Button1Click();
      }
      ASSERT_EQ(view.Messages.size(), 1u);
      const std::string& text = view.Messages[0].text;
      const std::size_t lineBreak = text.find('\n');
      ASSERT_NE(lineBreak, std::string::npos);
      EXPECT_EQ(text.find('\n', lineBreak + 1), std::string::npos) << "two lines, no more";
      const std::string first = text.substr(0, lineBreak);
      const std::string second = text.substr(lineBreak + 1);
      EXPECT_NE(first.find(failing == 0 ? "JWC_TEMP.TXT" : "qv41.dat"), std::string::npos);
      if (failing == 1) {
        // The host draws only once the box is closed: the box speaks of what the tool wrote.
        EXPECT_EQ(first.rfind("作図データはJWC_TEMP.TXTに書き込みましたが、", 0), 0u) << first;
        EXPECT_EQ(first.find("作図しました"), std::string::npos) << first;
      }
      EXPECT_NE(first.find(c.what), std::string::npos) << first;
      EXPECT_EQ(second.rfind(c.remedy, 0), 0u) << second;
    }
  }
}

TEST(FailureReportTest, ACauseTheToolCannotNameIsToldInTheSystemsWords) {
  const util::SaveError cases[] = {
      {util::SaveCause::Other, u"Input/output error"},
      {util::SaveCause::Other, u"デバイスの準備ができていません。"},
  };
  for (const util::SaveError& why : cases) {
    SCOPED_TRACE(util::ToUtf8(why.SystemText));
    const std::string answer = util::ToUtf8(msg::AnswerNotWritten(u"C:\\JWW\\", why));
    const std::string settings = util::ToUtf8(msg::SettingsNotSaved(u"C:\\JWW\\qv41.dat", why));
    for (const std::string& text : {answer, settings}) {
      std::string words = util::ToUtf8(why.SystemText);
      if (words.size() >= 3 && words.compare(words.size() - 3, 3, "。") == 0)
        words.resize(words.size() - 3);  // no full stop inside the brackets
      EXPECT_NE(text.find("（" + words + "）。"), std::string::npos) << text;
      // Without a cause of its own, the usual suspects are what to check.
      EXPECT_NE(text.find("\nフォルダが読み取り専用でないか、ディスクに空きがあるか"),
                std::string::npos)
          << text;
    }
  }
  // With no words at all, no empty brackets.
  const std::string bare =
      util::ToUtf8(msg::AnswerNotWritten(u"C:\\JWW\\", {util::SaveCause::Other, {}}));
  EXPECT_EQ(bare.find("（）"), std::string::npos);
  EXPECT_NE(bare.find("寸法は作図されません。\n"), std::string::npos) << bare;
}

TEST(FailureReportTest, WithoutAnIndicatedPointOkRefusesAndWritesNothing) {
  const std::string dat = Golden("before", "qv41.dat");
  std::string withoutPoint = Golden("before", "JWC_TEMP.TXT");
  const std::size_t hp1 = withoutPoint.find("hp1 1500 0\r\n");
  ASSERT_NE(hp1, std::string::npos);
  withoutPoint.erase(hp1, std::string("hp1 1500 0\r\n").size());
  std::string onlyPoint2 = withoutPoint;
  onlyPoint2.insert(hp1, "hp2 1500 0\r\n");
  const std::pair<const char*, std::string> cases[] = {
      {"an empty exchange file", std::string()},
      {"no hp1 record", withoutPoint},
      {"only point 2", onlyPoint2},
  };
  for (const auto& [label, temp] : cases) {
    SCOPED_TRACE(label);
    ScratchFolder folder;
    WriteBytes(folder.File("qv41.dat"), dat);
    WriteBytes(folder.File("JWC_TEMP.TXT"), temp);
    FakeView view(folder.AppDir());
    TForm1 form(view);
    view.Form = &form;
    form.FormShow();
    ASSERT_TRUE(view.Messages.empty()) << "the dialog opens as ever";
    form.Edit3.Text = u"(参考)";
    form.Button1Click();

    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_TRUE(view.Messages[0].confirmation);
    EXPECT_EQ(view.Messages[0].text, util::ToUtf8(msg::kNoIndicatedPoint));
    EXPECT_EQ(view.CloseCalls, 1);
    EXPECT_TRUE(view.StatusShown.empty());
    EXPECT_EQ(ReadBytes(folder.File("qv41.dat")), dat) << "not even the options are saved";
    EXPECT_EQ(ReadBytes(folder.File("JWC_TEMP.TXT")), temp);
  }
}

TEST(FailureReportTest, OverflowingGeometryRefusesAndKeepsTheChain) {
  // Stored at scale 1e-4 and reused at 1e305, the chain's ends lie beyond the largest number.
  std::vector<std::string> dat = CrLfFileLines(Golden("before", "qv41.dat"));
  dat[line::kScale] = "0.0001";
  std::string temp = Golden("before", "JWC_TEMP.TXT");
  const std::string scales = "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1";
  temp.replace(temp.find(scales), scales.size(), "hs 1E305 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1");
  ScratchFolder folder;
  WriteBytes(folder.File("qv41.dat"), testsupport::Utf8BomFile(dat));
  WriteBytes(folder.File("JWC_TEMP.TXT"), temp);
  FakeView view(folder.AppDir());
  TForm1 form(view);
  view.Form = &form;
  form.FormShow();
  form.Button1Click();

  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_TRUE(view.Messages[0].confirmation);
  EXPECT_EQ(view.Messages[0].text, util::ToUtf8(msg::kNotFinite));
  EXPECT_EQ(ReadBytes(folder.File("JWC_TEMP.TXT")), temp);
  EXPECT_EQ(CrLfFileLines(ReadBytes(folder.File("qv41.dat"))), dat)
      << "saved as after any refusal, with the chain as it was read";
}

}  // namespace
