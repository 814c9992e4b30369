// Whole runs with hostile values where the computation meets them: layer-group scales no drawing
// can have, indicated points that are no numbers, line breaks typed into the prefix and suffix.
// Each is compared with the same run on sound values.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/FormOnFiles.h"
#include "support/SettingsLines.h"
#include "util/NumberText.h"
#include "util/Text.h"

namespace {

using testsupport::DefaultDatLines;
using testsupport::FormOnFiles;
using testsupport::ReadBytes;
using testsupport::Utf8BomFile;
namespace settings = testsupport::settings;

const char kInside[] = "直前作図した水平寸法線の内側を指定する事は出来ません。";

std::vector<std::string> HostLines(const std::string& scale0, const std::string& point) {
  return {"hq",
          "hk 0",
          "hs " + scale0 + " 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
          "hp1 " + point,
          "lg0",
          "ly0",
          "lc2",
          "lt1",
          "cn1",
          "#"};
}

/// The lines of a file the tool wrote, which ends with a line end.
std::vector<std::string> Lines(const std::string& bytes) {
  const std::vector<std::string> lines = testsupport::CrLfFileLines(bytes);
  const bool signed8 = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
  EXPECT_EQ((signed8 ? "\xEF\xBB\xBF" : "") + testsupport::CrLfLines(lines), bytes)
      << "the file ends with a line end";
  return lines;
}

struct RunResult {
  std::string hostFile;  ///< JWC_TEMP.TXT as the host wrote it
  std::vector<std::string> answer;
  std::vector<std::string> dat;
  std::vector<testsupport::ShownMessage> messages;
};

/// Shows the dialog on the worked settings and the given host file, lets `type` change the
/// controls as a user would, and presses OK.
RunResult RunDialog(const std::vector<std::string>& host,
                    const std::function<void(TForm1&)>& type = {}) {
  RunResult result;
  result.hostFile = Utf8BomFile(host);
  FormOnFiles own(Utf8BomFile(DefaultDatLines()), result.hostFile);
  own.Show();
  if (type) type(own.form);
  own.form.Button1Click();
  EXPECT_TRUE(own.form.Confirmed());
  const std::string answer = ReadBytes(own.folder.File("JWC_TEMP.TXT"));
  result.answer = answer == result.hostFile ? std::vector<std::string>() : Lines(answer);
  result.dat = Lines(ReadBytes(own.folder.File("qv41.dat")));
  result.messages = own.view.Messages;
  return result;
}

TEST(HostileRunTest, GroupScaleThatNoDrawingCanHaveCountsAsOne) {
  // The chain is stored in the scale the computation used; a scale at or below 1e-10 reads back
  // from the settings as 1, so the computation must have used 1 as well, or the next run of
  // either tool finds the chain somewhere else.
  const RunResult sound = RunDialog(HostLines("1", "1500 0"));
  ASSERT_FALSE(sound.answer.empty());
  for (const char* scale : {"0", "-100", "1e-300", "1e-10"}) {
    SCOPED_TRACE(scale);
    const RunResult hostile = RunDialog(HostLines(scale, "1500 0"));
    EXPECT_TRUE(hostile.messages.empty());
    EXPECT_EQ(hostile.answer, sound.answer);
    ASSERT_EQ(hostile.dat.size(), settings::kLineCount);
    for (std::size_t k = 0; k < settings::kLineCount; ++k) {
      // The group's scale is saved as the host gave it; the settings reader takes it for 1.
      EXPECT_EQ(hostile.dat[k],
                k == settings::kScale
                    ? util::ToUtf8(util::FloatToText(util::TextToFloat(util::FromUtf8(scale))))
                    : sound.dat[k])
          << "line " << k;
    }
  }
}

TEST(HostileRunTest, IndicatedPointThatIsNoNumber) {
  struct Case {
    const char* label;
    const char* point;
    bool refused;  ///< read as (0, 0): the chain's own end
  };
  const Case cases[] = {
      {"nan", "nan inf", true},
      {"overflow", "1e400 -1e400", true},
      {"twenty digits", "12345678901234567890 0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const RunResult run = RunDialog(HostLines("1", c.point));
    ASSERT_EQ(run.dat.size(), settings::kLineCount);
    if (c.refused) {
      ASSERT_EQ(run.messages.size(), 1u);
      EXPECT_EQ(run.messages[0].text, kInside);
      EXPECT_TRUE(run.answer.empty()) << "the host's file stays as it was";
      EXPECT_EQ(run.dat[settings::kChainEnd2X], "1000") << "the chain is kept";
      continue;
    }
    EXPECT_TRUE(run.messages.empty());
    ASSERT_FALSE(run.answer.empty());
    // A huge value is written out in full, with no number the host cannot read.
    bool valueFound = false;
    for (const std::string& line : run.answer) {
      EXPECT_EQ(line.find("nan"), std::string::npos) << line;
      EXPECT_EQ(line.find("inf"), std::string::npos) << line;
      if (line.rfind("cs ", 0) == 0) {
        valueFound = true;
        EXPECT_NE(line.find("\"12345678901234567200"), std::string::npos) << line;
      }
    }
    EXPECT_TRUE(valueFound);
    EXPECT_EQ(run.dat[settings::kChainEnd2X], "1.23456789012346E19");
  }
}

TEST(HostileRunTest, LineBreaksTypedIntoPrefixAndSuffixStayInTheirLine) {
  const RunResult sound = RunDialog(HostLines("1", "1500 0"));
  const RunResult typed = RunDialog(HostLines("1", "1500 0"), [](TForm1& form) {
    form.Edit2.Text = u"前\r\nhq";
    form.Edit3.Text = std::u16string(u"\n#\0後\r", 5);
  });
  ASSERT_EQ(typed.answer.size(), sound.answer.size()) << "no command more, none less";
  int differing = 0;
  for (std::size_t k = 0; k < typed.answer.size(); ++k) {
    if (typed.answer[k] == sound.answer[k]) continue;
    ++differing;
    // Centred as drawn: the blanks are measured, not the line breaks they replace.
    EXPECT_EQ(typed.answer[k], "cs 1238.75 500.5 10 0 \"前  hq500 # 後 ") << "the value text";
  }
  EXPECT_EQ(differing, 1);
  ASSERT_EQ(typed.dat.size(), settings::kLineCount);
  EXPECT_EQ(typed.dat[settings::Of(TControlId::Edit2)], "前  hq");
  EXPECT_EQ(typed.dat[settings::Of(TControlId::Edit3)], " # 後 ");
  for (std::size_t k = settings::Of(TControlId::Edit4); k < settings::kLineCount; ++k)
    EXPECT_EQ(typed.dat[k], sound.dat[k]) << "line " << k;
}

}  // namespace
