// Complete runs through TForm1: a tool folder as the host and the sibling tool leave it, OK
// pressed with the saved settings, and the two files compared byte for byte with the answers
// kept under tests/fixtures/golden/<scenario>/after/. See the README there for each scenario.
//
// QV42_UPDATE_GOLDEN=1 rewrites the answers from the current code instead of comparing; check
// every changed line by hand before keeping them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "exchange/TJGdata.h"
#include "support/FormOnFiles.h"
#include "util/Text.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FormOnFiles;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

const char* const kScenarios[] = {
    "right_side",       "left_side",     "rotated_axis",   "dimension_object",
    "reversed_markers", "utf8_exchange", "cp932_exchange", "host_jwcad711",
};
const char* const kFiles[] = {"JWC_TEMP.TXT", "qv41.dat"};

bool Updating() {
  const char* flag = std::getenv("QV42_UPDATE_GOLDEN");
  return flag != nullptr && std::string(flag) == "1";
}

TEST(GoldenRunTest, OkWithTheSavedSettingsWritesTheKnownAnswer) {
  for (const char* scenario : kScenarios) {
    SCOPED_TRACE(scenario);
    const fs::path root = fs::path(QV42_FIXTURES) / "golden" / scenario;
    for (const char* file : kFiles) ASSERT_TRUE(fs::exists(root / "before" / file)) << file;
    FormOnFiles own(ReadBytes(root / "before" / "qv41.dat"),
                    ReadBytes(root / "before" / "JWC_TEMP.TXT"));
    own.Show();
    own.form.Button1Click();
    EXPECT_TRUE(own.view.Messages.empty()) << own.view.Messages.front().text;
    EXPECT_TRUE(own.form.Confirmed());

    for (const char* file : kFiles) {
      SCOPED_TRACE(file);
      const std::string actual = ReadBytes(own.folder.File(file));
      if (Updating()) {
        fs::create_directories(root / "after");
        WriteBytes(root / "after" / file, actual);
        continue;
      }
      ASSERT_TRUE(fs::exists(root / "after" / file));
      EXPECT_EQ(actual, ReadBytes(root / "after" / file));
    }
  }
}

// The run recorded in the host itself: what it drew from qv42's answer, read back from the answer
// the tool writes now.
TEST(GoldenRunTest, TheHostsOwnFileGivesTheDimensionTheHostDrew) {
  const fs::path root = fs::path(QV42_FIXTURES) / "golden" / "host_jwcad711" / "before";
  FormOnFiles own(ReadBytes(root / "qv41.dat"), ReadBytes(root / "JWC_TEMP.TXT"));
  own.Show();
  own.form.Button1Click();
  ASSERT_TRUE(own.form.Confirmed());
  TJGdata answer;
  ASSERT_TRUE(answer.OpenTempFile(own.folder.File("JWC_TEMP.TXT").u16string()));
  ASSERT_EQ(answer.EntTextN, 1);
  EXPECT_EQ(util::ToUtf8(answer.EntText[0].st), "208.333");
  bool dimensionLine = false;
  for (const TJwwEntLine& line : answer.Lines()) {
    dimensionLine = dimensionLine || (line.x1 == -50 && line.y1 == 20 &&
                                      line.x2 == 158.332767402377 && line.y2 == 20);
  }
  EXPECT_TRUE(dimensionLine) << "a line from (-50, 20) to (158.332767402377, 20)";
}

}  // namespace
