// hostsim prepare: the file it writes, read back by the exchange library, gives the environment
// that was asked for, in code page 932 and in UTF-8.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "exchange/TJGdata.h"
#include "tools/HostsimTestSupport.h"

namespace {

using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using toolstest::Hostsim;

// One run of prepare and what must be read back from its file. The rows fill the fields by
// position, so a field added or moved here needs the same change in every row.
struct PrepareCase {
  const char* label;
  std::vector<std::string> options;
  bool utf8;
  double px, py, axis;
  int lgrp;
  // Indexed by layer group, 0 to 15.
  std::array<double, 16> scales;
  int lay, col, ltp, wid, mjs;
  // The four free-text values are compared only when mjs is 0; rows with another text type still
  // have to fill them to keep the positions right.
  double freeW, freeH, freeD;
  int freeC;
  // Expected in angle brackets whether or not the option had them: a bare name gains them, and a
  // bracketed one is not wrapped twice.
  std::u16string font;
  double paperW;
  TJwwMojisyu type1, type10;  ///< two of the ten text types, enough to catch a shifted list
};

std::array<double, 16> AllScales(double s) {
  std::array<double, 16> scales;
  scales.fill(s);
  return scales;
}

// Each change is a {group, scale} pair laid over `rest`: {{10, 50}} with 100 gives 50 in group 10
// and 100 in the other fifteen. Of two pairs for one group the later wins.
std::array<double, 16> Scales(std::initializer_list<std::pair<int, double>> changes, double rest) {
  std::array<double, 16> scales = AllScales(rest);
  for (const auto& c : changes) scales[static_cast<std::size_t>(c.first)] = c.second;
  return scales;
}

// A round trip through the text file. The numbers are compared exactly, without a tolerance, so a
// value such as 0.000125 or -1234.5 must not lose digits when it is written.
TEST(PrepareTest, LibraryReadsBackTheRequestedEnvironment) {
  // In the last row --scales gives group 3 the value 4, and --scale 20 replaces it although it
  // stands first and the group is named only afterwards. In the second row --free-text alone makes
  // the text type 0, and the first and last entries of the four text lists differ from their
  // neighbours, so that type1 and type10 show a shift.
  const PrepareCase cases[] = {
      {"the host's defaults, code page 932",
       {},
       false,
       0,
       0,
       0,
       0,
       AllScales(100),
       0,
       2,
       1,
       0,
       3,
       2.5,
       2.5,
       0,
       2,
       u"<ＭＳ ゴシック>",
       420,
       {2, 2, 0, 1},
       {10, 10, 1, 5}},
      {"every option, UTF-8",
       {"--utf8",
        "--point",
        "-1234.5,0.000125",
        "--axis",
        "30",
        "--group",
        "10",
        "--scale",
        "50",
        "--layer",
        "15",
        "--colour",
        "105",
        "--line-type",
        "5",
        "--width",
        "13",
        "--free-text",
        "3.5,4,0.25,6",
        "--font",
        "ＭＳ 明朝",
        "--paper",
        "841,594",
        "--text-widths",
        "1,2,3,4,5,6,7,8,9,11",
        "--text-heights",
        "1.5,2,3,4,5,6,7,8,9,12",
        "--text-spacings",
        "0.1,0,0,0,0,0,0,0,0,0.9",
        "--text-colours",
        "9,1,1,1,1,1,1,1,1,116"},
       true,
       -1234.5,
       0.000125,
       30,
       10,
       Scales({{10, 50}}, 100),
       15,
       105,
       5,
       13,
       0,
       3.5,
       4,
       0.25,
       6,
       u"<ＭＳ 明朝>",
       841,
       {1, 1.5, 0.1, 9},
       {11, 12, 0.9, 116}},
      {"the current group's scale wins over --scales, whatever the order; code page 932",
       {"--scale", "20", "--scales", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", "--group", "3",
        "--point", "1e3,-2.5", "--axis", "-90", "--font", "<ＭＳ Ｐゴシック>", "--text-type", "7"},
       false,
       1000,
       -2.5,
       -90,
       3,
       {1, 2, 3, 20, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
       0,
       2,
       1,
       0,
       7,
       2.5,
       2.5,
       0,
       2,
       u"<ＭＳ Ｐゴシック>",
       420,
       {2, 2, 0, 1},
       {10, 10, 1, 5}},
  };
  for (const PrepareCase& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    std::vector<std::string> args = {"prepare", folder.Path().string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    toolstest::HostsimResult r = Hostsim(args);
    // Nothing below makes sense without the file, so a failed command ends the test here with its
    // message.
    ASSERT_EQ(r.status, 0) << r.err;

    std::string bytes = ReadBytes(folder.Path() / "JWC_TEMP.TXT");
    std::string head = c.utf8 ? "\xEF\xBB\xBFhq\r\n" : "hq\r\n";
    EXPECT_EQ(bytes.compare(0, head.size(), head), 0)
        << "the file starts with hq, BOM only for UTF-8";
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "#\r\n");
    // Looking at single bytes is enough in both encodings: neither code page 932 nor UTF-8 uses
    // the byte of a line feed inside a longer character.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        ASSERT_EQ(bytes[i - 1], '\r') << "a bare LF at byte " << i;
      }
    }

    TJGdata jg;
    ASSERT_TRUE(jg.OpenTempFile(folder.File("JWC_TEMP.TXT").u16string()));
    EXPECT_EQ(jg.MojiCode, c.utf8);
    // Points are numbered from 1, so the single indicated point is IPoints[1].
    EXPECT_EQ(jg.IPointN, 1);
    EXPECT_TRUE(jg.IPoints[1].flg);
    EXPECT_EQ(jg.IPoints[1].x, c.px);
    EXPECT_EQ(jg.IPoints[1].y, c.py);
    // The indicated point is expected in the area's corners too; one x and one y from opposite
    // corners are checked.
    EXPECT_EQ(jg.AreaX1, c.px);
    EXPECT_EQ(jg.AreaY2, c.py);
    EXPECT_EQ(jg.Jikukaku, c.axis);
    for (std::size_t g = 0; g < 16; ++g) EXPECT_EQ(jg.LGrpScale[g], c.scales[g]) << "group " << g;
    EXPECT_EQ(jg.ZumenXsize, c.paperW);
    EXPECT_EQ(jg.CurLGrp, c.lgrp);
    EXPECT_EQ(jg.CurLay, c.lay);
    EXPECT_EQ(jg.CurCol, c.col);
    EXPECT_EQ(jg.CurLtp, c.ltp);
    EXPECT_EQ(jg.CurWid, c.wid);
    EXPECT_TRUE(jg.WidF);
    EXPECT_EQ(jg.CurMjs, c.mjs);
    // The free sizes belong to text type 0 alone, so for a numbered type they are left unchecked.
    if (c.mjs == 0) {
      EXPECT_EQ(jg.CurMjsW, c.freeW);
      EXPECT_EQ(jg.CurMjsH, c.freeH);
      EXPECT_EQ(jg.CurMjsD, c.freeD);
      EXPECT_EQ(jg.CurMjsC, c.freeC);
    }
    // Both sides are turned into UTF-8 so that a mismatch prints as readable text.
    EXPECT_EQ(util::ToUtf8(jg.CurFont), util::ToUtf8(c.font));
    // The index is the text type's own number, 1 to 10, hence the first and the last of the list.
    const std::pair<int, TJwwMojisyu> types[] = {{1, c.type1}, {10, c.type10}};
    for (const auto& [k, type] : types) {
      SCOPED_TRACE("text type " + std::to_string(k));
      EXPECT_EQ(jg.Mojisyu[static_cast<std::size_t>(k)].MjsW, type.MjsW);
      EXPECT_EQ(jg.Mojisyu[static_cast<std::size_t>(k)].MjsH, type.MjsH);
      EXPECT_EQ(jg.Mojisyu[static_cast<std::size_t>(k)].MjsD, type.MjsD);
      EXPECT_EQ(jg.Mojisyu[static_cast<std::size_t>(k)].MjsC, type.MjsC);
    }
    EXPECT_EQ(jg.EntN, 0) << "the host selected nothing";
  }
}

// With -o no tool folder is given, and the file name holds a blank to show that the path is used
// whole.
TEST(PrepareTest, OutputOptionWritesElsewhereAndNothingIntoAFolder) {
  ScratchFolder folder;
  std::string file = (folder.Path() / "host file.txt").string();
  toolstest::HostsimResult r = Hostsim({"prepare", "-o", file, "--point", "5,6"});
  ASSERT_EQ(r.status, 0) << r.err;
  TJGdata jg;
  ASSERT_TRUE(jg.OpenTempFile(util::FromUtf8(file)));
  EXPECT_EQ(jg.IPoints[1].x, 5.0);
  // The single entry is the named file, so no JWC_TEMP.TXT was written beside it.
  EXPECT_EQ(folder.Entries().size(), 1u);
}

}  // namespace
