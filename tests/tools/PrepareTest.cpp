// hostsim prepare: the file it writes, read back by the exchange library, gives the environment
// that was asked for, in code page 932 and in UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/TJGdata.h"
#include "tools/HostsimTestSupport.h"
#include "util/Platform.h"

namespace {

using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;
using toolstest::Hostsim;

// One row of the read-back table: the options handed to hostsim and the values the library must
// then report. Rows are filled by position, so a field added or moved here shifts the values of
// all three rows.
struct PrepareCase {
  const char* label;
  std::vector<std::string> options;
  bool utf8;
  double px, py, axis;
  int lgrp;
  std::array<double, 16> scales;
  // With mjs 0 the free text's own size, spacing and colour are in force and the four fields below
  // are compared; for another mjs they are ignored.
  int lay, col, ltp, wid, mjs;
  double freeW, freeH, freeD;
  int freeC;
  std::u16string font;
  TJwwMojisyu type1, type10;  ///< two of the ten text types, enough to catch a shifted list
};

// Fills each of the sixteen group scales with s. The fill is needed because a local std::array of
// doubles starts with indeterminate values.
std::array<double, 16> AllScales(double s) {
  std::array<double, 16> scales;
  scales.fill(s);
  return scales;
}

// Begins with rest in all sixteen groups and then overwrites the listed ones, the last entry
// winning for a repeated index. Scales({{10, 50}}, 100) gives 50 at index 10 and 100 elsewhere,
// which is what --group 10 with --scale 50 must produce. Indices must lie in 0 to 15, since
// operator[] does not check them.
std::array<double, 16> Scales(std::initializer_list<std::pair<int, double>> changes, double rest) {
  std::array<double, 16> scales = AllScales(rest);
  for (const auto& c : changes) scales[static_cast<std::size_t>(c.first)] = c.second;
  return scales;
}

// Checks each case twice over: first the raw bytes of the file, then the values the library takes
// from it. The doubles are compared exactly, so the text of a number must read back to the very
// same value.
TEST(PrepareTest, LibraryReadsBackTheRequestedEnvironment) {
  // The first row passes no option and so pins the defaults. In the second, text type 1 takes the
  // first entry of each list (1, 1.5, 0.1, 9) and type 10 the last (11, 12, 0.9, 116). In the
  // third, --scales gives group 3 the value 4, and --scale 20 replaces it although it stands
  // earlier on the command line. A font named without angle brackets comes back with them; one
  // that has them already gets no second pair.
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
       {2, 2, 0, 1},
       {10, 10, 1, 5}},
  };
  for (const PrepareCase& c : cases) {
    SCOPED_TRACE(c.label);
    // A new folder for each case, so a file left by the case before cannot pass for this one's.
    ScratchFolder folder;
    std::vector<std::string> args = {"prepare", folder.Path().string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    toolstest::HostsimResult r = Hostsim(args);
    // Stops the test here on a refusal, since everything below reads the file that prepare should
    // have written.
    ASSERT_EQ(r.status, 0) << r.err;

    std::string bytes = ReadBytes(folder.Path() / "JWC_TEMP.TXT");
    // The escape \xBF ends at the h, which is no hex digit. A first word beginning with a to f
    // would be drawn into the escape, and the literal would have to be split.
    std::string head = c.utf8 ? "\xEF\xBB\xBFhq\r\n" : "hq\r\n";
    // Compares a prefix at byte 0. For code page 932 the file must open with hq itself, so the
    // same check also rules out a BOM there.
    EXPECT_EQ(bytes.compare(0, head.size(), head), 0)
        << "the file starts with hq, BOM only for UTF-8";
    // The closing record is # with its CR LF, and nothing may follow it.
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "#\r\n");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        ASSERT_EQ(bytes[i - 1], '\r') << "a bare LF at byte " << i;
      }
    }

    TJGdata jg;
    ASSERT_TRUE(jg.OpenTempFile(folder.File("JWC_TEMP.TXT").u16string()));
    // MojiCode is true after a UTF-8 file and false after one in code page 932, so the library
    // must have told the two apart from the file alone.
    EXPECT_EQ(jg.MojiCode, c.utf8);
    // The points are counted from 1: the one written as hp1 is at IPoints[1]. The first row gives
    // no --point and still expects one point, at 0,0.
    EXPECT_EQ(jg.IPointN, 1);
    EXPECT_TRUE(jg.IPoints[1].flg);
    EXPECT_EQ(jg.IPoints[1].x, c.px);
    EXPECT_EQ(jg.IPoints[1].y, c.py);
    EXPECT_EQ(jg.AreaX1, 0.0) << "no range to select: the host writes hn 0 0 0 0";
    EXPECT_EQ(jg.AreaY2, 0.0);
    EXPECT_EQ(jg.Jikukaku, c.axis);
    for (std::size_t g = 0; g < 16; ++g) EXPECT_EQ(jg.LGrpScale[g], c.scales[g]) << "group " << g;
    // The second row passes --paper 841,594, yet the size must stay that of a freshly made
    // TJGdata, because the BAT used by default does not ask for the paper.
    EXPECT_EQ(jg.ZumenXsize, TJGdata().ZumenXsize) << "no hzs without REM #zs";
    EXPECT_EQ(jg.CurLGrp, c.lgrp);
    EXPECT_EQ(jg.CurLay, c.lay);
    EXPECT_EQ(jg.CurCol, c.col);
    EXPECT_EQ(jg.CurLtp, c.ltp);
    EXPECT_EQ(jg.CurWid, c.wid);
    EXPECT_TRUE(jg.WidF);
    EXPECT_EQ(jg.CurMjs, c.mjs);
    if (c.mjs == 0) {
      EXPECT_EQ(jg.CurMjsW, c.freeW);
      EXPECT_EQ(jg.CurMjsH, c.freeH);
      EXPECT_EQ(jg.CurMjsD, c.freeD);
      EXPECT_EQ(jg.CurMjsC, c.freeC);
    }
    EXPECT_EQ(util::ToUtf8(jg.CurFont), util::ToUtf8(c.font));
    // The number of a text type is used directly as the index into Mojisyu, with nothing
    // subtracted.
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

/// A BAT with these directives (after the memo and the jump), as hostsim reads it: code page
/// 932 with CR LF.
std::string WriteBat(const ScratchFolder& folder, const std::vector<std::string>& directives) {
  // The goto jumps over the directives, which stand in the BAT as remarks: "h0" becomes the line
  // "REM #h0". The order of the list is kept, and with it the order in which points are asked for.
  std::vector<std::string> lines = {"@REM test", "@echo off", "goto EXE"};
  for (const std::string& d : directives) lines.push_back("REM #" + d);
  // The label ends the block of directives. In a BAT, %~dp0 is the folder of the BAT itself, so
  // the line names the tool.exe beside it.
  lines.insert(lines.end(), {":EXE", "start \"\" /wait \"%~dp0tool.exe\""});
  // The name is T.BAT in each folder, so a folder serves one set of directives at a time. The full
  // path is returned for use with --bat.
  std::string bat = (folder.Path() / "T.BAT").string();
  WriteBytes(bat, testsupport::CrLfLines(lines));
  return bat;
}

/// hostsim prepare into the folder for a BAT with these directives; "SEL" among the options
/// stands for the folder's sel.txt.
toolstest::HostsimResult PrepareForBat(const ScratchFolder& folder,
                                       const std::vector<std::string>& directives,
                                       const std::vector<std::string>& options) {
  // Writes the BAT as a side effect before hostsim runs. The caller must have written sel.txt
  // already if the options refer to it.
  std::vector<std::string> args = {"prepare", folder.Path().string(), "--bat",
                                   WriteBat(folder, directives)};
  for (const std::string& o : options) {
    // The case tables are built before the scratch folder exists, so they cannot hold its path. An
    // option equal to SEL is swapped for the path here; anything else passes unchanged.
    args.push_back(o == "SEL" ? (folder.Path() / "sel.txt").string() : o);
  }
  return Hostsim(args);
}

/// The file's lines as UTF-8.
std::vector<std::string> FileLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  for (const std::u16string& line : util::LoadTextFile(file.u16string()).Lines) {
    lines.push_back(util::ToUtf8(line));
  }
  return lines;
}

// Compares whole lines, leading blanks and letter case included: " 0 0 1000 0" is not found when
// the file holds "0 0 1000 0". Where in the file the line stands is not checked.
bool Holds(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A prefix test: rfind with position 0 looks at the start of the line and nowhere else. The blank
// added to the tag keeps "hp1" from matching "hp10 5 6"; it also means that a line made of the tag
// alone does not count.
bool HoldsTag(const std::vector<std::string>& lines, const std::string& tag) {
  return std::any_of(lines.begin(), lines.end(),
                     [&tag](const std::string& l) { return l.rfind(tag + " ", 0) == 0; });
}

// The host's own file for qv42's BAT, a new 1:1 drawing and one click, byte for byte.
TEST(PrepareTest, ReproducesTheHostsOwnFile) {
  const std::filesystem::path fixture =
      std::filesystem::path(QV42_FIXTURES) / "golden" / "host_jwcad711" / "before" / "JWC_TEMP.TXT";
  // The BAT is reached from the fixtures by going two folders up, so moving either folder breaks
  // the second way.
  const std::string qv42Bat = std::string(QV42_FIXTURES) + "/../../dist/qv42.bat";
  // The scales are given because the default is 100 for each group, while the drawing behind the
  // fixture is 1:1.
  const std::vector<std::string> inputs = {"--point", "158.332767402377,12.1018675721562",
                                           "--scales", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"};
  // The empty way leaves out --bat and relies on what prepare assumes by itself; the other reads
  // the BAT from disk. Both must give the same bytes, so the built-in assumption cannot drift from
  // the BAT.
  const std::vector<std::vector<std::string>> ways = {{}, {"--bat", qv42Bat}};
  for (const std::vector<std::string>& way : ways) {
    SCOPED_TRACE(way.empty() ? "qv42's BAT by default" : "qv42's BAT read from dist/");
    ScratchFolder folder;
    std::vector<std::string> args = {"prepare", folder.Path().string()};
    args.insert(args.end(), inputs.begin(), inputs.end());
    args.insert(args.end(), way.begin(), way.end());
    toolstest::HostsimResult r = Hostsim(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // Warnings go to the error output without changing the status, so the status alone would not
    // show one.
    EXPECT_EQ(r.err, "") << "the shipped BAT's prompt fits the control bar";
    EXPECT_EQ(ReadBytes(folder.Path() / "JWC_TEMP.TXT"), ReadBytes(fixture));
  }
}

// Runs one BAT for each set of directives and looks for whole lines that must be there and tags
// that must not.
TEST(PrepareTest, RecordsAsTheHostWritesThemForEachBat) {
  struct Case {
    const char* label;
    std::vector<std::string> directives;
    std::vector<std::string> options;
    std::vector<std::string> present;  ///< whole lines
    std::vector<std::string> absent;   ///< tags that must not appear
  };
  // The same point 5,6 leaves hn at zeros under #h0 but fills both corners under #h1, giving "hn 5
  // 6 5 6". Bare selection lines end up with exactly one leading blank: "0 0 1000 0" gains one,
  // and "   -5 1 2 3" loses two of its three. A line with a tag, such as "ci 1 2 3", gets none.
  const Case cases[] = {
      {"no range (#h0): hn 0 0 0 0, three blanks after hp1, no hzs",
       {"jww", "cd", "h0", "1", "e"},
       {"--point", "5,6"},
       {"hn 0 0 0 0", "hp1   5 6"},
       {"hzs"}},
      {"a whole-drawing dump (#h4): hn 0 0 0 0, bare lines with one leading blank",
       {"jww", "cd", "h4", "e"},
       {"--selection", "SEL"},
       {"hn 0 0 0 0", " 0 0 1000 0", " -5 1 2 3", "ci 1 2 3"},
       {"hp1"}},
      {"a range (#h1): the point as both corners, as published",
       {"jww", "cd", "h1", "zz", "1", "2", "e"},
       {"--point", "5,6", "--point", "7,8", "--selection", "SEL"},
       {"hn 5 6 5 6", "hp1   5 6", "hp2   7 8", " 0 0 1000 0", "z2"},
       {"hzs"}},
      {"the paper only with #zs",
       {"jww", "cd", "h0", "zs", "e"},
       {"--paper", "841,594"},
       {"hzs 841 594"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    // Written for each case, also for those that pass no selection, so that SEL names an existing
    // file wherever it is used.
    WriteBytes(folder.Path() / "sel.txt",
               testsupport::CrLfLines({"lg0", "0 0 1000 0", "z2", "   -5 1 2 3", "ci 1 2 3"}));
    toolstest::HostsimResult r = PrepareForBat(folder, c.directives, c.options);
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines = FileLines(folder.Path() / "JWC_TEMP.TXT");
    for (const std::string& line : c.present) EXPECT_TRUE(Holds(lines, line)) << "'" << line << "'";
    for (const std::string& tag : c.absent) EXPECT_FALSE(HoldsTag(lines, tag)) << tag;
  }
}

// The same three values are written in both spellings and must read back as the same doubles.
TEST(PrepareTest, NumbersWithTheHostRuntimesExponents) {
  struct Case {
    const char* label;
    bool runtime;
    std::string hp1;
  };
  // The short form has a capital E and no padding. The other has a small e, a sign in each case
  // and at least three digits: -1e15 becomes -1e+015, and e-14 becomes e-014.
  const Case cases[] = {
      {"the library's short form", false, "hp1   4.44089209850063E-14 -1E15"},
      {"the host's C runtime", true, "hp1   4.44089209850063e-014 -1e+015"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    std::vector<std::string> args = {"prepare", folder.Path().string(),
                                     "--point", "4.44089209850063e-14,-1e15",
                                     "--axis",  "1e-20"};
    if (c.runtime) args.push_back("--three-digit-exponents");
    ASSERT_EQ(Hostsim(args).status, 0);
    std::vector<std::string> lines = FileLines(folder.Path() / "JWC_TEMP.TXT");
    EXPECT_TRUE(Holds(lines, c.hp1));
    EXPECT_TRUE(Holds(lines, c.runtime ? "hk 1e-020" : "hk 1E-20"));
    EXPECT_TRUE(Holds(lines, "cn\"$<ＭＳ ゴシック>")) << "the font record is left alone";
    TJGdata jg;
    ASSERT_TRUE(jg.OpenTempFile(folder.File("JWC_TEMP.TXT").u16string()));
    EXPECT_EQ(jg.IPoints[1].x, 4.44089209850063e-14);
    EXPECT_EQ(jg.IPoints[1].y, -1e15);
    EXPECT_EQ(jg.Jikukaku, 1e-20);
  }
}

// The host writes a layer group or layer above 9 as a lower-case hex digit ("lya"), in its
// attributes in force and in the selection alike; the library reads it back as it does "lyA".
TEST(PrepareTest, LayersInLowerCaseHexAsTheHostWritesThem) {
  ScratchFolder folder;
  // The selection is given in capitals on purpose, so that the small letters in the file show a
  // conversion and not a copy.
  WriteBytes(folder.Path() / "sel.txt", testsupport::CrLfLines({"lgB", "lyC", "0 0 1000 0"}));
  toolstest::HostsimResult r = Hostsim(
      {"prepare", folder.Path().string(), "--bat", WriteBat(folder, {"jww", "cd", "h1", "e"}),
       "--group", "10", "--layer", "15", "--selection", (folder.Path() / "sel.txt").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = FileLines(folder.Path() / "JWC_TEMP.TXT");
  // Group 10 and layer 15 from the options become lga and lyf; lgB and lyC from the selection
  // become lgb and lyc.
  for (const char* line : {"lga", "lyf", "lgb", "lyc"}) {
    EXPECT_TRUE(Holds(lines, line)) << line;
  }
  // The capitals must be gone as well: the loop above would also pass if both spellings were
  // written.
  for (const char* line : {"lgA", "lyF", "lgB", "lyC"}) {
    EXPECT_FALSE(Holds(lines, line)) << line;
  }
  TJGdata jg;
  ASSERT_TRUE(jg.OpenTempFile(folder.File("JWC_TEMP.TXT").u16string()));
  EXPECT_EQ(jg.CurLGrp, 10);
  EXPECT_EQ(jg.CurLay, 15);
  // Must hold before EntLine[0] is read. The line carries the selection's attributes, hex b and c,
  // that is 11 and 12, not the 10 and 15 in force.
  ASSERT_EQ(jg.EntLineN, 1);
  EXPECT_EQ(jg.EntLine[0].att.LGrp, 11);
  EXPECT_EQ(jg.EntLine[0].att.Lay, 12);
}

// A wrong number of points must end with status 2, name the reason and leave no file behind.
TEST(PrepareTest, RefusesAnotherNumberOfPointsThanTheBatAsksFor) {
  struct Case {
    const char* label;
    std::vector<std::string> directives;
    std::vector<std::string> points;
    std::string message;
  };
  // Points are handed out in the order of the directives. With #1 and #5 and a single --point, the
  // value goes to 1, and the message names 5 and not "the second point".
  const Case cases[] = {
      {"a BAT without a point", {"jww", "cd", "h1", "e"}, {"1,2"}, "--point is not taken"},
      {"one point too many", {"jww", "cd", "h0", "1", "e"}, {"1,2", "3,4"}, "is given 2 times"},
      {"qv42's BAT, by default, asks for one", {}, {"1,2", "3,4"}, "is given 2 times"},
      {"no point for a BAT that asks for one",
       {"jww", "cd", "h0", "1指示", "e"},
       {},
       "--point is needed for point 1: the BAT asks for it (REM #1)"},
      {"the second of two points missing, named by its own number",
       {"jww", "cd", "h0", "1", "5", "e"},
       {"1,2"},
       "--point is needed for point 5: the BAT asks for it (REM #5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    std::vector<std::string> args = {"prepare", folder.Path().string()};
    // A case without directives passes no --bat, which puts the BAT assumed by default to the
    // test.
    if (!c.directives.empty()) args.insert(args.end(), {"--bat", WriteBat(folder, c.directives)});
    for (const std::string& p : c.points) args.insert(args.end(), {"--point", p});
    toolstest::HostsimResult r = Hostsim(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "JWC_TEMP.TXT"));
  }
}

// What prepare says it wrote is what the file holds: the points by their records, and no point
// at all for a BAT that asks for none.
TEST(PrepareTest, SaysWhatItWrote) {
  struct Case {
    const char* label;
    std::vector<std::string> directives;
    std::vector<std::string> options;
    std::string said;
    std::vector<std::string> lines;  ///< what the file must hold for it
  };
  // The second --point belongs to the second directive, here #3, so it is reported and written as
  // hp3. The message joins the coordinates with a comma, while the record has three blanks after
  // the tag and one between the numbers.
  const Case cases[] = {
      {"no point asked for", {"jww", "cd", "h0", "e"}, {}, "(code page 932, no point)", {}},
      {"two points, in UTF-8",
       {"jww", "cd", "h0", "1", "3", "e"},
       {"--point", "1,2", "--point", "-3.5,4", "--utf8"},
       "(UTF-8, hp1 1,2, hp3 -3.5,4)",
       {"hp1   1 2", "hp3   -3.5 4"}},
      {"a selection",
       {"jww", "cd", "h4", "e"},
       {"--selection", "SEL"},
       "(code page 932, no point, 2 selection lines)",
       {" 0 0 1 1", "ci 0 0 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    WriteBytes(folder.Path() / "sel.txt", testsupport::CrLfLines({"0 0 1 1", "ci 0 0 5"}));
    toolstest::HostsimResult r = PrepareForBat(folder, c.directives, c.options);
    ASSERT_EQ(r.status, 0) << r.err;
    // The whole output is compared, so an extra line or a different path fails as well.
    EXPECT_EQ(r.out, "wrote " + (folder.Path() / "JWC_TEMP.TXT").string() + " " + c.said + "\n");
    std::vector<std::string> lines = FileLines(folder.Path() / "JWC_TEMP.TXT");
    for (const std::string& line : c.lines) EXPECT_TRUE(Holds(lines, line)) << line;
    // An empty list stands for "no point record": no line may begin with hp, whatever its number.
    if (c.lines.empty()) {
      EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.rfind("hp", 0) == 0; }));
    }
  }
}

// A BAT's bare name is looked for in FOLDER, as run looks for it; where it was looked for is
// said when it is not there.
TEST(PrepareTest, TakesTheBatsNameFromTheFolderAsRunDoes) {
  struct Case {
    const char* label;
    bool intoFolder;  ///< FOLDER, or -o FILE
    std::string bat;
    int status;
    std::string looked;  ///< the folder the refusal names; empty: it is found
  };
  // Shared by the cases and kept apart from their folders: it only receives the file written with
  // -o.
  ScratchFolder other;
  // Normalised because it is compared as text with the path hostsim prints. The third case needs a
  // current folder that holds no T.BAT.
  const std::string here = std::filesystem::current_path().lexically_normal().string();
  const Case cases[] = {
      {"the name alone, from FOLDER", true, "T.BAT", 0, ""},
      {"a name FOLDER does not hold", true, "NONE.BAT", 2, "FOLDER"},
      {"a name with -o, from the current folder", false, "T.BAT", 2, here},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    // Written in the -o case too. There no FOLDER is named, so this T.BAT must not be found.
    WriteBat(folder, {"jww", "cd", "h0", "1", "e"});
    const std::string folderPath = folder.Path().lexically_normal().string();
    const std::string file = (other.Path() / "host.txt").string();
    std::vector<std::string> args = {"prepare", "--bat", c.bat, "--point", "1,2"};
    if (c.intoFolder) {
      args.push_back(folderPath);
    } else {
      args.insert(args.end(), {"-o", file});
    }
    toolstest::HostsimResult r = Hostsim(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.looked.empty()) {
      EXPECT_TRUE(Holds(FileLines(folder.Path() / "JWC_TEMP.TXT"), "hp1   1 2")) << r.out;
      continue;
    }
    // "FOLDER" stands for the scratch folder, whose path is not yet known when the table is built.
    const std::string looked = c.looked == "FOLDER" ? folderPath : c.looked;
    EXPECT_EQ(r.err, "hostsim prepare: --bat cannot read '" + c.bat + "' (looked for it at " +
                         (std::filesystem::path(looked) / c.bat).string() + ")\n");
  }
}

TEST(PrepareTest, OutputOptionWritesElsewhereAndNothingIntoAFolder) {
  ScratchFolder folder;
  // The blank in the name checks that the path is taken as one argument and used whole.
  std::string file = (folder.Path() / "host file.txt").string();
  toolstest::HostsimResult r = Hostsim({"prepare", "-o", file, "--point", "5,6"});
  ASSERT_EQ(r.status, 0) << r.err;
  TJGdata jg;
  ASSERT_TRUE(jg.OpenTempFile(util::FromUtf8(file)));
  EXPECT_EQ(jg.IPoints[1].x, 5.0);
  // The one entry is the file named with -o, so no JWC_TEMP.TXT was written beside it.
  EXPECT_EQ(folder.Entries().size(), 1u);
}

}  // namespace
