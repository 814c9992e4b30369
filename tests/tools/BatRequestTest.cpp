// A BAT's directives read as the host reads them, for any tool: the table of directives, the
// column rule, what hostsim cannot act out, and the program line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/BatDirectives.h"
#include "tools/HostsimTestSupport.h"
#include "util/Platform.h"

namespace {

using testsupport::CrLfLines;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;

/// The lines (UTF-8 here) as a BAT is written: code page 932, CR LF.
std::string BatBytes(const std::vector<std::string>& lines) {
  // The literals in this file are UTF-8, so each line goes through UTF-16 into code page 932; the
  // parser under test then sees the bytes a BAT on the disk would have.
  std::vector<std::string> cp932;
  for (const std::string& line : lines) cp932.push_back(util::EncodeAnsi(util::FromUtf8(line)));
  return CrLfLines(cp932);
}

/// The BAT's lines read and parsed.
hostsim::BatRequest Parse(const std::vector<std::string>& lines) {
  ScratchFolder folder;
  WriteBytes(folder.Path() / "T.BAT", BatBytes(lines));
  std::vector<std::string> directives;
  // EXPECT and not ASSERT, because ASSERT returns without a value and so works only in void
  // functions. The directives are in memory by now, so the folder may go at the end of this call.
  EXPECT_TRUE(hostsim::ReadBatDirectives((folder.Path() / "T.BAT").string(), directives));
  return hostsim::ParseBatDirectives(directives);
}

// Each row is written as a real BAT, read and parsed. Directives that set something are compared
// by value, the remaining ones by how many land in each of the three problem lists.
TEST(BatRequestTest, TheDirectiveTable) {
  struct Case {
    const char* label;
    std::vector<std::string> lines;
    int selection;
    std::vector<int> points;
    std::string flags;  ///< letters of what is set: j jww, o jw, c cd, w zw, z zz, s zs, b zc, e
    std::size_t notes, unsupported, unknown;
  };
  // Selection 1 is the result without a valid #h, and of several the last counts: #h4 then #h2
  // gives 2. In the column row bytes are counted from 0: six blanks after REM put #zs at byte 9,
  // where it is read, and seven put #zw at byte 10, where it is not. Names must match whole, so
  // #jwww is unknown and not a longer #jww.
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
       "",
       4,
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
    EXPECT_EQ(r.selection, c.selection);
    EXPECT_EQ(r.points, c.points);
    // The letters are added in this fixed order, whatever the order in the BAT, so a row's
    // expected string must keep it too: j, o, c, w, z, s, b, e.
    std::string flags;
    if (r.windowsFormat) flags += 'j';
    if (r.oldFormat) flags += 'o';
    if (r.toolFolder) flags += 'c';
    if (r.widths) flags += 'w';
    if (r.attributes) flags += 'z';
    if (r.paperSize) flags += 's';
    if (r.basePoints) flags += 'b';
    if (r.ended) flags += 'e';
    EXPECT_EQ(flags, c.flags);
    EXPECT_EQ(r.notes.size(), c.notes);
    EXPECT_EQ(r.unsupported.size(), c.unsupported);
    EXPECT_EQ(r.unknown.size(), c.unknown);
  }
}

// The first request lacks #cd and has a directive that is not acted out; the second has neither
// trouble and is not fatal, though three problems are still reported for it.
TEST(BatRequestTest, ProblemsNameTheDirective) {
  hostsim::BatRequest r = Parse({"REM #jww", "REM #hm項目", "REM #qq", "REM #e"});
  bool fatal = false;
  std::vector<std::string> problems = hostsim::CheckBatRequest(r, fatal);
  EXPECT_TRUE(fatal);
  // ASSERT, because the lines below index the list; they also pin the order of the messages.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("no REM #cd"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("REM #hm"), std::string::npos) << problems[1];
  EXPECT_NE(problems[1].find("not acted out"), std::string::npos) << problems[1];
  EXPECT_NE(problems[2].find("REM #qq is no directive"), std::string::npos) << problems[2];

  r = Parse({"REM #cd", "REM #qq"});
  // The flag is still true from the first call, so the check below also shows that CheckBatRequest
  // sets it anew.
  problems = hostsim::CheckBatRequest(r, fatal);
  EXPECT_FALSE(fatal) << "an unknown directive is reported, not refused";
  EXPECT_EQ(problems.size(), 3u) << "unknown, no format, no #e";
}

// The name is expected without its folder and in the case it was written in. A start line waits
// only with /wait, while a direct call waits by itself. The a.exe in the REM line is passed over,
// and a BAT without a program gives an empty name and no wait.
TEST(BatRequestTest, TheProgramLine) {
  struct Case {
    const char* label;
    std::vector<std::string> lines;
    std::string exe;
    bool waits;
  };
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
    EXPECT_EQ(p.exe, c.exe);
    EXPECT_EQ(p.waits, c.waits);
  }
}

}  // namespace
