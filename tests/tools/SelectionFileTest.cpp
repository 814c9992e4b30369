// The selection a user gives hostsim: every record the guide shows reaches the tool as the entity
// it describes, and the file is read in the encoding its bytes are in, or refused by line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/TJGdata.h"
#include "tools/HostsimTestSupport.h"
#include "util/Platform.h"

namespace {

using testsupport::CrLfLines;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;
using toolstest::Hostsim;

/// The lines of the first fenced block after the heading that starts with heading.
std::vector<std::string> GuideBlock(const std::string& heading) {
  std::ifstream in(std::string(QV42_FIXTURES) + "/../../exchange/README.md");
  std::vector<std::string> block;
  std::string line;
  bool underHeading = false, inBlock = false;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) underHeading = line.rfind(heading, 0) == 0;
    if (!underHeading) continue;
    if (line.rfind("```", 0) == 0) {
      if (inBlock) break;
      inBlock = true;
      continue;
    }
    if (inBlock) block.push_back(line);
  }
  return block;
}

/// A folder with a BAT asking for a range and every optional record, and the selection's bytes.
struct SelectionRun {
  ScratchFolder folder;
  std::string bat, selection;
  explicit SelectionRun(const std::string& bytes) {
    bat = (folder.Path() / "T.BAT").string();
    WriteBytes(bat, CrLfLines({"REM #jww", "REM #cd", "REM #h1", "REM #zw", "REM #zz", "REM #zc",
                               "REM #e", "start \"\" /wait tool.exe"}));
    selection = (folder.Path() / "sel.txt").string();
    WriteBytes(selection, bytes);
  }
  toolstest::HostsimResult Prepare() const {
    return Hostsim({"prepare", folder.Path().string(), "--bat", bat, "--selection", selection});
  }
  bool Read(TJGdata& jg) const { return jg.OpenTempFile(folder.File("JWC_TEMP.TXT").u16string()); }
};

TEST(SelectionFileTest, EveryRecordTheGuideShowsReachesTheTool) {
  const std::vector<std::string> records = GuideBlock("## hostsim input");
  ASSERT_GT(records.size(), 10u) << "the guide's section lost its example";
  SelectionRun run(testsupport::Utf8BomFile(records));
  toolstest::HostsimResult r = run.Prepare();
  ASSERT_EQ(r.status, 0) << r.err;
  TJGdata jg;
  ASSERT_TRUE(run.Read(jg));

  struct Kind {
    const char* what;
    int count, expected;
  };
  const Kind kinds[] = {
      {"segments, two of them a polyline", jg.EntLineN, 4},
      {"circle", jg.EntCircN, 1},
      {"arc", jg.EntArcN, 1},
      {"texts", jg.EntTextN, 2},
      {"point", jg.EntPntN, 1},
      {"marker", jg.EntMarkN, 1},
      {"dimension", jg.EntDimN, 1},
      {"block", jg.EntBlkN, 1},
      {"band", jg.EntSld2N, 1},
      {"triangle", jg.EntSld3N, 1},
      {"quadrilateral", jg.EntSld4N, 1},
      {"sc", jg.EntSldCN, 1},
      {"se", jg.EntSldEN, 1},
      {"so", jg.EntSldON, 1},
      {"sg", jg.EntSldGN, 1},
  };
  int total = 0;
  for (const Kind& k : kinds) {
    EXPECT_EQ(k.count, k.expected) << k.what;
    total += k.expected;
  }
  EXPECT_EQ(jg.EntN, total) << "nothing else was read";

  // The attribute records reached their entities.
  const TJwwEntLine& first = jg.EntLine[0];
  EXPECT_EQ(first.att.Lay, 1);
  EXPECT_EQ(first.att.Col, 5);
  EXPECT_EQ(first.att.Ltp, 2);
  EXPECT_EQ(first.att.Wid, 25);
  EXPECT_EQ(jg.EntLine[1].att.Attr, 2) << "z2 on the second segment";
  EXPECT_EQ(jg.EntLine[0].att.Attr, 0);
  EXPECT_EQ(jg.EntLine[2].CrvNo, jg.EntLine[3].CrvNo);
  EXPECT_GT(jg.EntLine[2].CrvNo, 0);
  EXPECT_EQ(util::ToUtf8(jg.EntText[0].st), "文字");
  EXPECT_EQ(util::ToUtf8(jg.EntText[0].fo), "<ＭＳ ゴシック>");
  EXPECT_EQ(jg.EntText[0].cc, 4);
  EXPECT_EQ(jg.EntText[1].cn, 0) << "the free text size";
  EXPECT_EQ(jg.EntText[1].mw, 3.0);
  EXPECT_EQ(jg.EntMark[0].att.Col, 5) << "pn5";
  EXPECT_EQ(jg.EntSld2[0].Color, 255) << "lc10 255";
}

TEST(SelectionFileTest, ReadInTheEncodingItsBytesAreIn) {
  const std::string text = "ch 0 0 10 0 \"寸法 ｱ";  // UTF-8 here
  const std::string cp932 = util::EncodeAnsi(util::FromUtf8(text));
  struct Case {
    const char* label;
    std::string bytes;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"UTF-8 with its mark", testsupport::Utf8BomFile({"lg0", text}), 0, ""},
      {"UTF-8 without a mark", CrLfLines({"lg0", text}), 0, ""},
      {"code page 932", CrLfLines({"lg0", cp932}), 0, ""},
      {"neither, on line 3", CrLfLines({"lg0", cp932, "ch 0 0 10 0 \"\xFF\xFE"}), 2,
       "line 3 holds bytes that are neither UTF-8 nor code page 932"},
      {"a mark, then a line that is not UTF-8", testsupport::Utf8BomFile({"lg0", text}) + cp932, 2,
       "line 3 is not UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SelectionRun run(c.bytes);
    toolstest::HostsimResult r = run.Prepare();
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status != 0) {
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
      continue;
    }
    TJGdata jg;
    ASSERT_TRUE(run.Read(jg));
    ASSERT_EQ(jg.EntTextN, 1);
    EXPECT_EQ(util::ToUtf8(jg.EntText[0].st), "寸法 ｱ");
  }
}

TEST(SelectionFileTest, RunRefusesABadSelectionBeforeTheToolStarts) {
  SelectionRun run(CrLfLines({"lg0", "\x82"}));
  toolstest::HostsimResult r = Hostsim({"run", run.folder.Path().string(), "--bat", "T.BAT",
                                        "--native", "--selection", run.selection});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(run.folder.Path() / "JWC_TEMP.TXT"));
}

}  // namespace
