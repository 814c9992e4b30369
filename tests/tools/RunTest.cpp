// hostsim run: the tool's logic run in-process as the host would run the tool, the answer read
// back, the drawing gathered; and what it checks before it starts the Windows tool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/TJGdata.h"
#include "support/SettingsLines.h"
#include "tools/BatDirectives.h"
#include "tools/HostFile.h"
#include "tools/HostsimTestSupport.h"
#include "tools/Render.h"
#include "tools/XmlTree.h"
#include "util/Platform.h"

namespace {

using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;
using toolstest::Hostsim;
using toolstest::ParseXml;
using toolstest::SettingsWithChain;
using toolstest::XmlElement;
namespace settings = testsupport::settings;

/// A tool folder with a name such as users have: Japanese, with a blank.
class ToolFolder {
 public:
  // The Japanese name with a blank sends every path the tests hand to hostsim through argument
  // handling and encoding conversion, so a path that is split at the blank or misread shows up as
  // a failed run.
  ToolFolder() : path(scratch.Path() / "寸法 ツール") { std::filesystem::create_directory(path); }
  std::string Dir() const { return path.string(); }
  std::filesystem::path File(const std::string& name) const { return path / name; }
  // Gives the file's lines decoded and re-encoded as UTF-8. The byte order mark does not survive
  // this, so tests that care about exact bytes use ReadBytes instead.
  std::vector<std::string> Lines(const std::string& name) const {
    // path::string() gives narrow text, which FromUtf8 takes as UTF-8, so the folder's Japanese
    // name must come out of the path in that encoding.
    util::LoadedText text = util::LoadTextFile(util::FromUtf8(File(name).string()));
    std::vector<std::string> lines;
    for (const std::u16string& line : text.Lines) lines.push_back(util::ToUtf8(line));
    return lines;
  }

 private:
  // Must stay declared before path: members are initialised in declaration order, and the
  // constructor builds path from scratch.Path().
  ScratchFolder scratch;
  std::filesystem::path path;
};

// Gives the host's lines for env in the same UTF-8 form as ToolFolder::Lines, so that the two can
// be joined and compared directly.
std::vector<std::string> HostLines(const hostsim::HostEnvironment& env) {
  std::vector<std::string> lines;
  for (const std::u16string& line : hostsim::HostFileLines(env))
    lines.push_back(util::ToUtf8(line));
  return lines;
}

// Two runs share one folder, and the second starts from the qv41.dat the first one rewrote. The
// chain begins as 0 to 3600; the point 6300 adds 6300 - 3600 = 2700 on the right, then -1500 adds
// 0 - (-1500) = 1500 on the left.
TEST(RunNativeTest, ExtendsTheChainAndGathersTheDrawing) {
  ToolFolder tool;
  // Thousands separators on, so that the texts are easy to tell apart.
  WriteBytes(tool.File("qv41.dat"),
             SettingsWithChain(0, 3600, 1000, 100, {{settings::Of(TControlId::CheckBox1), "1"}}));
  std::string drawing = tool.File("drawing.txt").string();

  // The folder holds no BAT and no executable; with --native the run needs neither.
  toolstest::HostsimResult right =
      Hostsim({"run", tool.Dir(), "--native", "--point", "6300,-200", "--drawing", drawing});
  ASSERT_EQ(right.status, 0) << right.out << right.err;
  EXPECT_NE(right.out.find("drawn: 6 lines, 1 text"), std::string::npos) << right.out;
  // JWC_TEMP.TXT serves both directions: the host's file lies there first and the tool's answer
  // replaces it. A first line still reading "hq", the head of the host's file, would mean that no
  // answer was written.
  std::vector<std::string> answer = tool.Lines("JWC_TEMP.TXT");
  ASSERT_FALSE(answer.empty());
  EXPECT_NE(answer[0], "hq");
  std::vector<std::string> settings = tool.Lines("qv41.dat");
  // Fatal on purpose, since the lines below index into the vector by fixed positions.
  ASSERT_EQ(settings.size(), settings::kLineCount);
  EXPECT_EQ(settings[settings::kChainEnd2X], "6300") << "the chain's right end moved to the point";
  EXPECT_EQ(settings[settings::kChainEnd2Y], "-200");

  // The drawing holds what the host wrote, then the answer: the environment the answer needs.
  hostsim::HostEnvironment env;
  // Only the point is set. The other fields keep their defaults, which must match what run uses
  // when no further option is given, because the lines are compared in full.
  env.PointX = 6300;
  env.PointY = -200;
  std::vector<std::string> expected = HostLines(env);
  // The order matters: the host's lines set the state in which the answer's records are read, so
  // they have to come first.
  expected.insert(expected.end(), answer.begin(), answer.end());
  EXPECT_EQ(tool.Lines("drawing.txt"), expected);
  // Read as raw bytes because the line comparison above cannot see whether the UTF-8 mark is
  // there.
  EXPECT_EQ(ReadBytes(drawing).substr(0, 3), "\xEF\xBB\xBF");

  // The same drawing file is passed again and must grow, not start over; the counts taken from the
  // rendered picture below depend on it.
  toolstest::HostsimResult left =
      Hostsim({"run", tool.Dir(), "--native", "--point", "-1500,0", "--drawing", drawing});
  ASSERT_EQ(left.status, 0) << left.out << left.err;
  EXPECT_EQ(tool.Lines("qv41.dat")[25], "-1500");

  std::string svg, error;
  // Rendering takes the settings file along with the drawing, so this also shows that the two
  // files a run leaves behind can be used together.
  ASSERT_TRUE(hostsim::RenderDrawing({{drawing}, tool.File("qv41.dat").string(), 1000}, svg, error))
      << error;
  XmlElement root;
  ASSERT_TRUE(ParseXml(svg, root, error)) << error;
  // Six lines from each of the two runs.
  EXPECT_EQ(root.WithClass("line").size(), 12u);
  std::vector<const XmlElement*> texts = root.WithClass("text");
  ASSERT_EQ(texts.size(), 2u);
  // The texts come in the order of the runs: 2,700 for the right extension, then 1,500 for the
  // left one. The commas come from the CheckBox1 setting made at the start.
  EXPECT_EQ(texts[0]->text, "2,700");
  EXPECT_EQ(texts[1]->text, "1,500");
}

// Each subfolder of golden is one scenario: before/ holds the settings and the host's file that go
// in, after/ the same two files as they must come out. A new scenario needs only a new folder, no
// code.
TEST(RunNativeTest, GoldenRunsGiveTheGoldenAnswers) {
  const std::filesystem::path golden = std::filesystem::path(QV42_FIXTURES) / "golden";
  int scenarios = 0;
  for (const auto& entry : std::filesystem::directory_iterator(golden)) {
    if (!entry.is_directory()) continue;
    ++scenarios;
    SCOPED_TRACE(entry.path().filename().string());
    ToolFolder tool;
    // Copied into a fresh folder because a run rewrites qv41.dat in place; the fixture itself must
    // stay as it is.
    std::filesystem::copy_file(entry.path() / "before" / "qv41.dat", tool.File("qv41.dat"));
    // The host's file is taken ready-made through --host-file, so no --point is given and the
    // input does not depend on how hostsim would write it.
    toolstest::HostsimResult r = Hostsim({"run", tool.Dir(), "--native", "--host-file",
                                          (entry.path() / "before" / "JWC_TEMP.TXT").string()});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    // Compared byte for byte, so encoding and line ends count as well as the values.
    EXPECT_EQ(ReadBytes(tool.File("JWC_TEMP.TXT")),
              ReadBytes(entry.path() / "after" / "JWC_TEMP.TXT"));
    EXPECT_EQ(ReadBytes(tool.File("qv41.dat")), ReadBytes(entry.path() / "after" / "qv41.dat"));
  }
  // Without this an empty golden folder would pass with nothing compared.
  EXPECT_GT(scenarios, 0) << "no golden scenario under " << golden;
}

TEST(RunNativeTest, WhatTheToolRefusesIsNotExecuted) {
  struct Case {
    const char* label;
    bool withSettings;
    // Pairs of a line position in qv41.dat and the value to put there, applied on top of the
    // standard chain.
    std::vector<std::pair<std::size_t, std::string>> changes;
    std::string point;
    std::string message;  ///< the message box the user saw
  };
  // The chain runs from 0 to 3600, so 1800 falls between its ends, while 6000 lies beyond the
  // right end and leaves the missing file or the bad setting as the reason for refusal.
  const Case cases[] = {
      {"a point inside the chain",
       true,
       {},
       "1800,0",
       "確認: 直前作図した水平寸法線の内側を指定する事は出来ません。"},
      {"no qv41.dat",
       false,
       {},
       "6000,0",
       "確認: qv41_水平寸法線が一度も実行されていません。先にそちらを実行して下さい。"},
      {"a failing OK check",
       true,
       {{settings::Of(TControlId::Edit1), "0"}},
       "6000,0",
       "qv42: 端点（点マーカ）の倍率を指定して下さい"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ToolFolder tool;
    if (c.withSettings) {
      WriteBytes(tool.File("qv41.dat"), SettingsWithChain(0, 3600, 1000, 100, c.changes));
    }
    std::string drawing = tool.File("drawing.txt").string();
    toolstest::HostsimResult r =
        Hostsim({"run", tool.Dir(), "--native", "--point", c.point, "--drawing", drawing});
    // Status 1 stands for a refusal by the tool itself, with a message box; hostsim's own refusals
    // of its input give 2, as the Wine test below expects.
    EXPECT_EQ(r.status, 1);
    // The newline at the end of the sought text makes sure the message stops there and has nothing
    // added after it.
    EXPECT_NE(r.out.find("message box: " + c.message + "\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("未実行"), std::string::npos) << r.out;
    // The host's file is as the host wrote it, byte for byte.
    ASSERT_EQ(
        Hostsim({"prepare", "-o", tool.File("expected.txt").string(), "--point", c.point}).status,
        0);
    EXPECT_EQ(ReadBytes(tool.File("JWC_TEMP.TXT")), ReadBytes(tool.File("expected.txt")));
    // A refused run has nothing to gather, so the drawing file must not even be created.
    EXPECT_FALSE(std::filesystem::exists(drawing));
    // Also catches a refused run that creates a settings file where there was none.
    EXPECT_EQ(std::filesystem::exists(tool.File("qv41.dat")), c.withSettings);
  }
}

// The steps build on one folder, which starts empty and gains a BAT after the first run. No
// executable is ever put there, so each refusal has to come from a check made before starting one.
TEST(RunWineTest, RefusesBeforeStartingWhatTheHostCouldNotRun) {
  ToolFolder tool;
  toolstest::HostsimResult noBat = Hostsim({"run", tool.Dir()});
  EXPECT_EQ(noBat.status, 2);
  EXPECT_NE(noBat.err.find("no qv42.bat"), std::string::npos) << noBat.err;

  WriteBytes(tool.File("qv42.bat"), testsupport::CrLfLines({"REM #jww", "REM #h0", "REM #e"}));
  toolstest::HostsimResult noCd = Hostsim({"run", tool.Dir()});
  EXPECT_EQ(noCd.status, 2);
  EXPECT_NE(noCd.err.find("no REM #cd"), std::string::npos) << noCd.err;

  // The BAT now in the folder has no #1 line, yet the message says 1 point is asked for: with
  // --native the number of points does not come from that file.
  toolstest::HostsimResult twoPoints =
      Hostsim({"run", tool.Dir(), "--native", "--point", "1,2", "--point", "3,4"});
  EXPECT_EQ(twoPoints.status, 2);
  EXPECT_NE(twoPoints.err.find("--point is given 2 times: the BAT asks for 1 point"),
            std::string::npos)
      << twoPoints.err;

  toolstest::HostsimResult noPoint = Hostsim({"run", tool.Dir(), "--native"});
  EXPECT_EQ(noPoint.status, 2);
  EXPECT_NE(noPoint.err.find("--point is needed for point 1: the BAT asks for it (REM #1)"),
            std::string::npos)
      << noPoint.err;

  // With --exe the missing #cd in the BAT no longer stops the run; it gets as far as looking for
  // the executable.
  toolstest::HostsimResult noExe = Hostsim({"run", tool.Dir(), "--exe", "--point", "1,2"});
  EXPECT_EQ(noExe.status, 2);
  EXPECT_NE(noExe.err.find("no qv42.exe"), std::string::npos) << noExe.err;
  // Holds for all five runs above: the checks come before the host's file is written.
  EXPECT_FALSE(std::filesystem::exists(tool.File("JWC_TEMP.TXT")));
}

TEST(BatDirectivesTest, TheHostsRulesForDirectives) {
  struct Case {
    const char* label;
    std::string bat;  ///< code page 932 bytes
    bool fatal;
    std::size_t problems;
  };
  // When the BAT is executed, goto EXE jumps over the REM lines; they are there for the host to
  // read. The prompt after #1 is written as byte escapes because this source is UTF-8 and the BAT
  // is not.
  const std::string complete = testsupport::CrLfLines(
      {"@REM memo", "@echo off", "goto EXE", "REM #jww", "REM #cd", "REM #h0", "REM #zw",
       "REM #1\x93\x5f\x82\xf0\x8e\x77\x8e\xa6 (L)free", "REM #e", ":EXE",
       "start \"\" /wait qv42.exe"});
  // Only a missing #cd is fatal. The last case lacks #jww, #h0, #zw, #1 and #e, which makes five
  // problems and still no fatal one. In the indented case, six blanks and "REM " are ten bytes,
  // which puts the "#" at offset 10.
  const Case cases[] = {
      {"every directive", complete, false, 0},
      {"no #cd", testsupport::CrLfLines({"REM #jww", "REM #h0", "REM #zw", "REM #1", "REM #e"}),
       true, 1},
      {"# at byte 10 does not count",
       testsupport::CrLfLines(
           {"REM #jww", "      REM #cd", "REM #h0", "REM #zw", "REM #1", "REM #e"}),
       true, 1},
      // Three double-byte characters put the "#" at byte 10 though it is the eighth character.
      {"bytes, not characters, are counted",
       testsupport::CrLfLines({"REM #jww", "REM \x82\xa0\x82\xa2\x82\xa4#cd", "REM #h0", "REM #zw",
                               "REM #1", "REM #e"}),
       true, 1},
      {"nothing after #e counts",
       testsupport::CrLfLines({"REM #jww", "REM #h0", "REM #zw", "REM #1", "REM #e", "REM #cd"}),
       true, 1},
      {"only #cd", testsupport::CrLfLines({"REM #cd"}), false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    WriteBytes(folder.Path() / "t.bat", c.bat);
    std::vector<std::string> directives;
    ASSERT_TRUE(hostsim::ReadBatDirectives((folder.Path() / "t.bat").string(), directives));
    bool fatal = false;
    std::vector<std::string> problems = hostsim::CheckBatDirectives(directives, fatal);
    EXPECT_EQ(fatal, c.fatal);
    EXPECT_EQ(problems.size(), c.problems);
  }
}

TEST(BatDirectivesTest, TheShippedBatAsksForWhatHostsimWrites) {
  std::vector<std::string> directives;
  ASSERT_TRUE(
      hostsim::ReadBatDirectives(std::string(QV42_FIXTURES) + "/../../dist/qv42.bat", directives));
  // Starts as true, so the check below passes only if CheckBatDirectives itself sets it to false.
  bool fatal = true;
  std::vector<std::string> problems = hostsim::CheckBatDirectives(directives, fatal);
  EXPECT_FALSE(fatal);
  // front() on an empty vector would be undefined, but the streamed part is evaluated only when
  // the expectation fails, and then there is a first problem.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
