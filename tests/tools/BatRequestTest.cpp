// A BAT's directives read as the host reads them, for any tool: the table of directives, the
// column rule, what hostsim cannot act out, and the program line.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tools/BatDirectives.h"
#include "tools/BatFileChecks.h"
#include "tools/HostsimTestSupport.h"
#include "util/Platform.h"

namespace {

using testsupport::CrLfLines;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;

/// The lines (UTF-8 here) as a BAT is written: code page 932, CR LF.
std::string BatBytes(const std::vector<std::string>& lines) {
  std::vector<std::string> cp932;
  for (const std::string& line : lines) cp932.push_back(util::EncodeAnsi(util::FromUtf8(line)));
  return CrLfLines(cp932);
}

/// The BAT's lines read and parsed.
hostsim::BatRequest Parse(const std::vector<std::string>& lines) {
  ScratchFolder folder;
  WriteBytes(folder.Path() / "T.BAT", BatBytes(lines));
  std::vector<std::string> directives;
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not compile
  // in a function that returns one.
  EXPECT_TRUE(hostsim::ReadBatDirectives((folder.Path() / "T.BAT").string(), directives));
  return hostsim::ParseBatDirectives(directives);
}

TEST(BatRequestTest, TheDirectiveTable) {
  struct Case {
    const char* label;
    std::vector<std::string> lines;
    int selection;
    std::vector<int> points;
    /// letters of what is set: j jww, o jw, c cd, w zw, z zz, s zs, b zc, e, h hc
    std::string flags;
    std::size_t notes, unsupported, unknown;
  };
  // The # is counted from byte 0 of the line, whatever stands before it: seven spaces after REM
  // put it at byte 10, where it is ignored, six put it at byte 9, where it still counts, and ten
  // spaces before REM #h0 put it at byte 14, so the selection stays at 1. Where no valid #h… is
  // read, 1 is the expected selection. The lines behind goto EXE count although a batch run would
  // jump over them.
  const Case cases[] = {
      {"qv42's BAT",
       {"@REM memo", "goto EXE", "REM #jww", "REM #cd", "REM #h0", "REM #zw", "REM #zz",
        "REM #1点を指示 (L)free", "REM #e", ":EXE"},
       0,
       {1},
       "jcwze",
       0,
       0,
       0},
      {"no #h…: the host asks for a range",
       {"REM #jw", "REM #cd", "REM #e"},
       1,
       {},
       "oce",
       0,
       0,
       0},
      {"#h1 to #h4", {"REM #h4", "REM #h2"}, 2, {}, "", 0, 0, 0},
      {"#h5 is no selection kind", {"REM #h5"}, 1, {}, "", 0, 0, 1},
      {"the comment after #h1, #hf, #hp and #ht…",
       {"REM #h1", "REM #hc範囲を選択", "REM #hf", "REM #hp", "REM #ht10"},
       1,
       {},
       "h",
       3,
       0,
       0},
      {"points 1 to 99, #0 moves the origin",
       {"REM #1", "REM #2p", "REM #99", "REM #100", "REM #0"},
       1,
       {1, 2, 99},
       "",
       0,
       1,
       1},
      {"paper, base points, groups, names",
       {"REM #zs", "REM #zc", "REM #g1", "REM #gn"},
       1,
       {},
       "sb",
       2,
       0,
       0},
      {"menus and control-bar options",
       {"REM #hm選ぶ", "REM #:1", "REM #c数値", "REM #f名前", "REM #cd"},
       1,
       {},
       "c",
       0,
       4,
       0},
      {"a # at byte 10 or beyond is inert, at byte 9 it counts",
       {"REM #cd", "          REM #h0", "REM       #zw", "REM      #zs"},
       1,
       {},
       "cs",
       0,
       0,
       0},
      {"nothing after #e counts", {"REM #e", "REM #h0"}, 1, {}, "e", 0, 0, 0},
      {"unknown directives", {"REM #xyz", "REM #jwww"}, 1, {}, "", 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    hostsim::BatRequest r = Parse(c.lines);
    EXPECT_EQ(r.Selection, c.selection);
    EXPECT_EQ(r.Points, c.points);
    // The letters are added in this fixed order, not in the order of the BAT, so an expected
    // string must follow it: #jw, #cd and #e give oce.
    std::string flags;
    if (r.WindowsFormat) flags += 'j';
    if (r.OldFormat) flags += 'o';
    if (r.ToolFolder) flags += 'c';
    if (r.Widths) flags += 'w';
    if (r.Attributes) flags += 'z';
    if (r.PaperSize) flags += 's';
    if (r.BasePoints) flags += 'b';
    if (r.Ended) flags += 'e';
    if (!r.SelectionComment.empty()) flags += 'h';
    EXPECT_EQ(flags, c.flags);
    // The h in the flags already tells whether a comment is there; this checks its text, which
    // keeps the hc, drops the # and comes back as UTF-8.
    if (!r.SelectionComment.empty()) {
      EXPECT_EQ(r.SelectionComment, "hc範囲を選択");
    }
    EXPECT_EQ(r.Notes.size(), c.notes);
    EXPECT_EQ(r.Unsupported.size(), c.unsupported);
    EXPECT_EQ(r.Unknown.size(), c.unknown);
  }
}

TEST(BatRequestTest, ProblemsNameTheDirective) {
  hostsim::BatRequest r = Parse({"REM #jww", "REM #hm項目", "REM #qq", "REM #e"});
  bool fatal = false;
  // The checks by index below rest on the order of the problems: first what the request lacks,
  // then what is not acted out, then what is unknown. Format and #e are given, so only #cd is
  // lacking.
  std::vector<std::string> problems = hostsim::CheckBatRequest(r, fatal);
  EXPECT_TRUE(fatal);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("no REM #cd"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("REM #hm"), std::string::npos) << problems[1];
  EXPECT_NE(problems[1].find("not acted out"), std::string::npos) << problems[1];
  EXPECT_NE(problems[2].find("REM #qq is no directive"), std::string::npos) << problems[2];

  r = Parse({"REM #cd", "REM #qq"});
  // fatal is still true from the first call, so the check below also proves that CheckBatRequest
  // sets it to false and does not only ever raise it.
  problems = hostsim::CheckBatRequest(r, fatal);
  EXPECT_FALSE(fatal) << "an unknown directive is reported, not refused";
  EXPECT_EQ(problems.size(), 3u) << "unknown, no format, no #e";
}

TEST(BatRequestTest, TheProgramLine) {
  struct Case {
    const char* label;
    std::vector<std::string> lines;
    std::string exe;
    bool waits;
  };
  // Only the file name is expected, without %~dp0 or a drive path and with its case kept. An .exe
  // named in a REM line does not count. A program called directly is waited for, while start waits
  // only with /wait; with no program the name is empty and the wait false.
  const Case cases[] = {
      {"start /wait with the BAT's folder",
       {"REM a.exe", "start \"\" /wait \"%~dp0tool.exe\""},
       "tool.exe",
       true},
      {"start without /wait", {"start \"\" \"%~dp0Tool.EXE\""}, "Tool.EXE", false},
      {"the exe called directly", {"@echo off", "C:\\JWW\\Tools\\grid.exe"}, "grid.exe", true},
      {"no program", {"@echo off", "REM #e"}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    WriteBytes(folder.Path() / "T.BAT", BatBytes(c.lines));
    hostsim::BatProgram p = hostsim::ReadBatProgram((folder.Path() / "T.BAT").string());
    EXPECT_EQ(p.Exe, c.exe);
    EXPECT_EQ(p.Waits, c.waits);
  }
}

TEST(BatPromptTest, TheControlBarShowsOnlyTheLastBytes) {
  struct Case {
    const char* label;
    std::string prompt;  ///< UTF-8 here, code page 932 in the BAT
    std::size_t bytes;
    std::string shown;
    bool warned;
    bool cut;  ///< the warning quotes what the bar shows of it
  };
  // Lengths are in code page 932, two bytes for each Japanese character here. The bar holds 44
  // bytes: of 52 the first 8 go, which are the four characters 追加する. Of 45 the first byte goes,
  // half of あ, so its other half is dropped too and 43 bytes show. The warning starts earlier than
  // the cut: 40 bytes pass, 41 to 44 are warned of though they show whole.
  const Case cases[] = {
      {"the 52-byte prompt seen in the host loses its first four characters",
       "追加する寸法線の端点を指示して下さい (L)free (R)Read", 52,
       "寸法線の端点を指示して下さい (L)free (R)Read", true, true},
      {"41 bytes show whole, but are beyond the margin",
       "追加する寸法線の端点を指示 (L)free (R)Rea", 41, "追加する寸法線の端点を指示 (L)free (R)Rea",
       true, false},
      {"44 bytes, the bar's width, still show whole", std::string(44, 'x'), 44,
       std::string(44, 'x'), true, false},
      {"40 bytes fit", "追加寸法線の端点を指示 (L)free (R)Read12", 40,
       "追加寸法線の端点を指示 (L)free (R)Read12", false, false},
      {"a cut inside a character shows from the next whole one", "あ" + std::string(43, 'x'), 45,
       std::string(43, 'x'), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    WriteBytes(folder.Path() / "T.BAT", BatBytes({"REM #cd", "REM #2" + c.prompt, "REM #e"}));
    std::vector<hostsim::PointPrompt> prompts =
        hostsim::ReadPointPrompts((folder.Path() / "T.BAT").string());
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].Number, 2);
    // The prompt is kept as the BAT's own bytes, so size() is the length in code page 932;
    // ControlBarText cuts those bytes and gives UTF-8.
    EXPECT_EQ(prompts[0].Prompt.size(), c.bytes);
    EXPECT_EQ(hostsim::ControlBarText(prompts[0].Prompt), c.shown);
    std::vector<std::string> warnings = hostsim::CheckPrompts(prompts);
    ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_NE(warnings[0].find(std::to_string(c.bytes) + " bytes"), std::string::npos);
      // Both sides are booleans, so this also fails when a prompt that shows whole is quoted as
      // cut; the next check expects the opposite wording.
      EXPECT_EQ(
          warnings[0].find("shows only its last 44: \"" + c.shown + "\"") != std::string::npos,
          c.cut)
          << warnings[0];
      EXPECT_EQ(warnings[0].find("all of it shows") != std::string::npos, !c.cut) << warnings[0];
    }
  }
}

/// The BATs of the guide's ```bat blocks, each as its lines.
std::vector<std::vector<std::string>> GuideBats() {
  std::ifstream in(std::string(QV42_FIXTURES) + "/../../exchange/README.md");
  std::vector<std::vector<std::string>> bats;
  std::string line;
  bool inBat = false;
  while (std::getline(in, line)) {
    // The bat fence has to be tested before the plain one, because it begins with the same three
    // backticks and would otherwise be taken for a closing fence.
    if (line.rfind("```bat", 0) == 0) {
      inBat = true;
      bats.emplace_back();
    } else if (line.rfind("```", 0) == 0) {
      inBat = false;
    } else if (inBat) {
      bats.back().push_back(line);
    }
  }
  return bats;
}

TEST(BatPromptTest, EveryShippedAndShownBatsPromptFits) {
  const std::string root = std::string(QV42_FIXTURES) + "/../../";
  struct Bat {
    std::string label, file;
  };
  std::vector<Bat> bats = {{"dist/qv42.bat", root + "dist/qv42.bat"},
                           {"the template's BAT", root + "exchange/template/MYTOOL.BAT"}};
  ScratchFolder folder;
  std::vector<std::vector<std::string>> shown = GuideBats();
  for (std::size_t k = 0; k < shown.size(); ++k) {
    // The guide's lines are UTF-8 text, so they are written out the way a BAT is to be saved; the
    // folder stands outside the loop because the files are read only later.
    std::string file = (folder.Path() / ("guide" + std::to_string(k) + ".BAT")).string();
    WriteBytes(file, BatBytes(shown[k]));
    bats.push_back({"the guide's BAT " + std::to_string(k + 1), file});
  }
  // Two BATs are shipped, so a third must come from the guide; without this a moved README or
  // changed fences would pass unnoticed.
  ASSERT_GE(bats.size(), 3u) << "the guide shows a BAT";
  for (const Bat& bat : bats) {
    SCOPED_TRACE(bat.label);
    std::vector<hostsim::PointPrompt> prompts = hostsim::ReadPointPrompts(bat.file);
    if (bat.label.rfind("the guide", 0) != 0) {
      ASSERT_FALSE(prompts.empty()) << "both ask for point 1";
    }
    for (const hostsim::PointPrompt& p : prompts) {
      EXPECT_LE(p.Prompt.size(), hostsim::kPromptBytes) << hostsim::ControlBarText(p.Prompt);
    }
    for (const std::string& warning : hostsim::CheckBatSaving(bat.file)) ADD_FAILURE() << warning;
  }
}

// A BAT is read in code page 932 with CR LF: each other way of saving it is named, and only that.
TEST(BatSavingTest, EachWayTheHostWouldMisreadTheBatIsWarnedOf) {
  const std::string cp932Memo = util::EncodeAnsi(u"REM 番号を振る");
  struct Case {
    const char* label;
    std::string bytes;
    std::vector<std::string> warnings;  ///< the start of each, in order
  };
  // The bytes are written as they stand, not through BatBytes, which would change the line ends
  // and the encoding. The expected warnings are in the order line ends, mark, UTF-8 text. A mark
  // before pure ASCII gives only the mark's warning, and a lone CR gives none. Text right behind
  // \xBF must not start with a hex digit, which would become part of the escape.
  const Case cases[] = {
      {"code page 932 with CR LF", cp932Memo + "\r\nREM #e\r\n", {}},
      {"ASCII with CR LF and a lone CR", "REM #cd\r\rREM #e\r\n", {}},
      {"LF alone", "REM #cd\nREM #e\n", {"has lines that end in LF alone"}},
      {"one LF alone among CR LF",
       "REM #cd\r\nREM #h0\nREM #e\r\n",
       {"has lines that end in LF alone"}},
      {"a UTF-8 memo", "REM 番号を振る\r\nREM #e\r\n", {"is saved as UTF-8"}},
      {"a byte-order mark before ASCII",
       "\xEF\xBB\xBFREM #cd\r\n",
       {"starts with a UTF-8 byte-order mark"}},
      {"a byte-order mark, a UTF-8 memo and LF alone",
       "\xEF\xBB\xBFREM 番号\nREM #e\n",
       {"has lines that end in LF alone", "starts with a UTF-8 byte-order mark",
        "is saved as UTF-8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    WriteBytes(folder.Path() / "T.BAT", c.bytes);
    std::vector<std::string> got = hostsim::CheckBatSaving((folder.Path() / "T.BAT").string());
    ASSERT_EQ(got.size(), c.warnings.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k].rfind(c.warnings[k], 0), 0u) << got[k];
      EXPECT_NE(got[k].find("code page 932"), std::string::npos) << "says how to save it";
    }
  }
}

}  // namespace
