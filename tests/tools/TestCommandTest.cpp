// hostsim test: a tool's cases run through hostsim run and judged; a failure prints the lines
// that differ, the last line counts the cases. The tool is a small shell script standing in for
// the native build of one: it answers the point it was given and the selection it got back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/HostsimTestSupport.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace {

namespace fs = std::filesystem;
using testsupport::CrLfLines;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;
using toolstest::Hostsim;
using toolstest::HostsimResult;

/// A tool (T.BAT and the script "tool") in tool/, and its cases in cases/.
class ToolWithCases {
 public:
  // Makes both folders before any file is written into them. T.BAT asks for one point (REM #1),
  // and its goto EXE jumps over the REM lines, so they are there to be read rather than run.
  ToolWithCases() {
    fs::create_directories(scratch_.File("tool"));
    fs::create_directories(scratch_.File("cases"));
    WriteBytes(
        scratch_.File("tool/T.BAT"),
        CrLfLines({"@REM test tool", "@echo off", "goto EXE", "REM #jww", "REM #cd", "REM #h1",
                   "REM #1", "REM #e", ":EXE", "start \"\" /wait \"%~dp0tool.exe\""}));
    // The answer: a line in colour 5 from the origin to the point, then the selection again.
    const std::string script =
        "#!/bin/sh\n"
        "{ printf 'lg0\\r\\nly0\\r\\nlc5\\r\\n'; sed -n 's/^hp1 *\\(.*\\)/0 0 \\1/p' "
        "JWC_TEMP.TXT;\n"
        "  sed -n '/^#/,$p' JWC_TEMP.TXT | tail -n +2; } > answer.tmp\n"
        "mv answer.tmp JWC_TEMP.TXT\n";
    // The first sed turns a line "hp1 30 40" of JWC_TEMP.TXT into "0 0 30 40". The second prints
    // from the first line that starts with '#' to the end, and tail drops that '#' line, which
    // leaves the selection. The answer goes to answer.tmp and is moved over at the end, because
    // redirecting straight into JWC_TEMP.TXT would empty it before sed had read it.
    WriteBytes(scratch_.File("tool/tool"), script);
    // The script is started as a program, so it needs the execute bit. PLAIN.BAT further down
    // shows the refusal that follows without it.
    fs::permissions(scratch_.File("tool/tool"), fs::perms::owner_all);
    // A second tool that ends without answering: 未実行.
    WriteBytes(scratch_.File("tool/QUIET.BAT"),
               CrLfLines({"@echo off", "goto EXE", "REM #jww", "REM #cd", "REM #h1", "REM #e",
                          ":EXE", "start \"\" /wait \"%~dp0quiet.exe\""}));
    // Exits with 0 and leaves JWC_TEMP.TXT alone, so a status of 1 from the run comes from the
    // missing answer and not from the program's own exit status.
    WriteBytes(scratch_.File("tool/quiet"), "#!/bin/sh\nexit 0\n");
    fs::permissions(scratch_.File("tool/quiet"), fs::perms::owner_all);
  }
  /// Another file of the tool folder (a BAT, a program).
  void ToolFile(const std::string& name, const std::string& bytes, fs::perms perms) const {
    // The bytes go in before the mode is set, because the mode is replaced as a whole and a
    // read-only one could refuse the write. A name the constructor used already, such as T.BAT, is
    // overwritten.
    WriteBytes(scratch_.File("tool/" + name), bytes);
    fs::permissions(scratch_.File("tool/" + name), perms);
  }
  // The name may lead into a folder, as "f/answer.txt" does; the test creates that folder first.
  void Case(const std::string& name, const std::string& text) const {
    WriteBytes(scratch_.File("cases/" + name), text);
  }
  std::string Cases() const { return scratch_.File("cases").string(); }
  std::string CaseFile(const std::string& name) const {
    return scratch_.File("cases/" + name).string();
  }
  // Runs "test --tool FOLDER" followed by the given arguments, which may be options as well as
  // cases. Calls on one object share its folders, so a later run sees what an earlier --update
  // wrote.
  HostsimResult Test(std::vector<std::string> more) const {
    std::vector<std::string> args = {"test", "--tool", scratch_.File("tool").string()};
    args.insert(args.end(), more.begin(), more.end());
    return Hostsim(args);
  }

 private:
  ScratchFolder scratch_;
};

const std::string kPassing =
    "bat T.BAT\npoint 30,40\n[selection]\nlg2\n 0 0 10 0\n"
    "[answer]\nlg0\nly0\nlc5\n0 0 30 40\nlg2\n 0 0 10 0\n"
    "[drawing]\nline 2:0 c2 t1 w0 0,0 10,0\nline 0:0 c5 t1 w0 0,0 30,40\n"
    "line 2:0 c5 t1 w0 0,0 10,0\n";

/// The scratch folder a failure names ("… kept in FOLDER"), removed.
std::string RemoveKeptFolder(const std::string& out) {
  const std::string mark = "the run's files are kept in ";
  std::size_t at = out.find(mark);
  // Lets callers use this after a run that kept nothing. Without it the position arithmetic below
  // would start from npos and cut out some other text as the folder to delete.
  if (at == std::string::npos) return "";
  std::string folder = out.substr(at + mark.size(), out.find('\n', at) - at - mark.size());
  // The overload that takes an error code keeps a folder that cannot be removed from ending the
  // test with an exception.
  std::error_code ec;
  fs::remove_all(folder, ec);
  return folder;
}

TEST(TestCommandTest, APassingCaseLeavesNothingBehind) {
  ToolWithCases tool;
  tool.Case("p.case", kPassing);
  HostsimResult r = tool.Test({tool.Cases()});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // Compared whole, so a line naming a kept folder would fail the test too.
  EXPECT_EQ(r.out, "ok p\n1 passed, 0 failed\n");
}

TEST(TestCommandTest, ACaseNamesItsBatInAnyLetters) {
  ToolWithCases tool;
  std::string text = kPassing;
  // The 9 characters replaced are "bat T.BAT". The file on disk keeps its capitals, so on a file
  // system that tells case apart the name has to be matched without regard to it.
  text.replace(0, 9, "bat t.bat");
  tool.Case("p.case", text);
  HostsimResult r = tool.Test({tool.Cases()});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "ok p\n1 passed, 0 failed\n");
}

TEST(TestCommandTest, NotExecutedLeavesTheHostsDrawingAsItWas) {
  ToolWithCases tool;
  // The run is expected to end with 1, and because it does, the case passes and the test command
  // itself ends with 0. The expected drawing is the selection alone: lg3 and lc4 give the line at
  // 3:0 in c4.
  tool.Case("q.case",
            "bat QUIET.BAT\nstatus 1\ngroup 3\n[selection]\nlg3\nlc4\n 0 0 10 0\n"
            "[drawing]\nline 3:0 c4 t1 w0 0,0 10,0\n");
  HostsimResult r = tool.Test({tool.Cases()});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "ok q\n1 passed, 0 failed\n");
}

TEST(TestCommandTest, AChangedExpectationFailsWithTheDifferingLines) {
  struct Case {
    const char* label;
    std::string from, to;  ///< the change made to the passing case
    // Pieces of the output, each looked for by itself. The word CASE stands for the path of
    // q.case, which is known once the scratch folder exists.
    std::vector<std::string> printed;
  };
  // Changing the point leaves the expectations at 30,40 while the tool now answers 30,50, so that
  // one edit must show up in both the answer and the drawing. The other edits change an
  // expectation and leave the run as it was.
  const Case cases[] = {
      {"a line of the answer",
       "lc5\n0 0 30 40",
       "lc5\n0 0 30 41",
       {"  the answer (JWC_TEMP.TXT) differs (- expected in CASE, + got):\n    @@ line 10\n"
        "    - 0 0 30 41\n    + 0 0 30 40\n"}},
      {"a line of the drawing",
       "line 2:0 c2 t1 w0 0,0 10,0",
       "line 2:0 c3 t1 w0 0,0 10,0",
       {"  the drawing differs (- expected in CASE, + got):\n    @@ line 14\n"
        "    - line 2:0 c3 t1 w0 0,0 10,0\n    + line 2:0 c2 t1 w0 0,0 10,0\n"}},
      {"the point given to the tool",
       "point 30,40",
       "point 30,50",
       {"    - 0 0 30 40\n    + 0 0 30 50\n",
        "    - line 0:0 c5 t1 w0 0,0 30,40\n"
        "    + line 0:0 c5 t1 w0 0,0 30,50\n"}},
      {"the status",
       "bat T.BAT\n",
       "bat T.BAT\nstatus 1\n",
       {"  hostsim run ended with status 0, the case expects 1\n", "  hostsim run said:\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ToolWithCases tool;
    std::string text = kPassing;
    // Replaces the first occurrence. The "from" text must be in kPassing, or find gives npos and
    // replace throws.
    text.replace(text.find(c.from), c.from.size(), c.to);
    // The unchanged case runs beside the changed one, to show that a failure is counted per case:
    // one passed, one failed, and status 1 for the whole.
    tool.Case("p.case", kPassing);
    tool.Case("q.case", text);
    HostsimResult r = tool.Test({tool.Cases()});
    EXPECT_EQ(r.status, 1);
    // rfind with position 0 matches at the very start or not at all, so this tests how the output
    // begins.
    EXPECT_EQ(r.out.rfind("ok p\nFAIL q (" + tool.CaseFile("q.case") + ")\n", 0), 0u) << r.out;
    // Taken by value, because the placeholder is replaced in the copy.
    for (std::string part : c.printed) {
      // A hunk's line is the case file's own line, which its heading names.
      const std::size_t at = part.find("CASE");
      if (at != std::string::npos) part.replace(at, 4, tool.CaseFile("q.case"));
      EXPECT_NE(r.out.find(part), std::string::npos) << r.out;
    }
    EXPECT_NE(r.out.find("\n1 passed, 1 failed\n"), std::string::npos) << r.out;
    // Serves as check and as cleanup: a failed run must name the folder that holds its files, and
    // the test has to remove it.
    std::string kept = RemoveKeptFolder(r.out);
    EXPECT_FALSE(kept.empty()) << r.out;
  }
}

TEST(TestCommandTest, AFolderCasesFileIsNamedWithTheLineInIt) {
  ToolWithCases tool;
  fs::create_directories(tool.CaseFile("f"));
  tool.Case("f/case.txt", "bat T.BAT\npoint 30,40\n");
  tool.Case("f/selection.txt", "lg2\n 0 0 10 0\n");
  tool.Case("f/answer.txt", "lg0\nly0\nlc5\n0 0 30 41\nlg2\n 0 0 10 0\n");
  HostsimResult r = tool.Test({tool.Cases()});
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("  the answer (JWC_TEMP.TXT) differs (- expected in " +
                       tool.CaseFile("f/answer.txt") +
                       ", + got):\n    @@ line 4\n    - 0 0 30 41\n    + 0 0 30 40\n"),
            std::string::npos)
      << r.out;
  RemoveKeptFolder(r.out);
}

TEST(TestCommandTest, UpdateWritesWhatTheRunGaveAndThenItPasses) {
  ToolWithCases tool;
  tool.Case("u.case", "bat T.BAT\npoint 7,8\n");
  // The run itself works, but a case without an answer or a drawing has nothing to be judged by,
  // so it fails instead of passing unseen.
  HostsimResult none = tool.Test({tool.CaseFile("u.case")});
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.out.find("the case expects nothing"), std::string::npos) << none.out;
  RemoveKeptFolder(none.out);

  HostsimResult update = tool.Test({"--update", tool.CaseFile("u.case")});
  EXPECT_EQ(update.status, 0) << update.out;
  EXPECT_EQ(update.out, "updated u (" + tool.CaseFile("u.case") + ")\n1 passed, 0 failed\n");
  // The head stays and both sections are added behind it. With no selection the answer is the one
  // line to 7,8. The tool ends its lg, ly and lc records in CR LF, while the case file gets LF.
  EXPECT_EQ(testsupport::ReadBytes(tool.CaseFile("u.case")),
            "bat T.BAT\npoint 7,8\n[answer]\nlg0\nly0\nlc5\n0 0 7 8\n[drawing]\n"
            "line 0:0 c5 t1 w0 0,0 7,8\n");
  // Reads back what --update wrote, which shows that the written sections parse and match a fresh
  // run.
  HostsimResult again = tool.Test({tool.CaseFile("u.case")});
  EXPECT_EQ(again.status, 0) << again.out;
  // With the expectations already right, --update reports "ok" and not "updated".
  HostsimResult unchanged = tool.Test({"--update", tool.CaseFile("u.case")});
  EXPECT_EQ(unchanged.out, "ok u\n1 passed, 0 failed\n") << "nothing to update";

  // A run that ends otherwise than the case says is no expectation to keep.
  const std::string refused = "bat T.BAT\npoint 7,8\nstatus 1\n";
  tool.Case("s.case", refused);
  HostsimResult status = tool.Test({"--update", tool.CaseFile("s.case")});
  EXPECT_EQ(status.status, 1);
  EXPECT_EQ(status.out.rfind("FAIL s (" + tool.CaseFile("s.case") +
                                 ")\n"
                                 "  hostsim run ended with status 0, the case expects 1\n",
                             0),
            0u)
      << status.out;
  // The mismatch in status must stop the update before it writes, so the file keeps its bytes and
  // gains no sections.
  EXPECT_EQ(testsupport::ReadBytes(tool.CaseFile("s.case")), refused);
  RemoveKeptFolder(status.out);
}

// hostsim's warnings about the BAT reach the author of a passing case too; a BAT the host would
// read back before the tool answered fails even a case whose every line matches.
TEST(TestCommandTest, WhatTheBatWouldMakeTheHostDoIsToldForAPassingCaseToo) {
  const std::vector<std::string> head = {"@echo off", "goto EXE", "REM #jww", "REM #cd", "REM #h1"};
  struct Case {
    const char* label;
    std::vector<std::string> lines;  ///< T.BAT after its head
    bool lfOnly;
    bool utf8;  ///< saved as UTF-8, not in code page 932
    bool passes;
    std::string printed;  ///< what follows "ok p\n" or "FAIL p (…)\n"
  };
  // The waiting form of the program line, shared by the cases that are about something else.
  const std::string start = "start \"\" /wait \"%~dp0tool.exe\"";
  // The long prompt has 18 two-byte characters and 16 ASCII ones after "REM #1", which makes 36 +
  // 16 = 52 bytes in code page 932. The same text in UTF-8 would take 70, so the expected number
  // also shows which encoding is counted.
  const Case cases[] = {
      {"a program line that does not wait",
       {"REM #1", "REM #e", ":EXE", "start \"\" \"%~dp0tool.exe\""},
       false,
       false,
       false,
       "  T.BAT: the program line does not wait (start without /wait): the host would read "
       "\"hq\" back before the tool has answered\n"},
      {"a prompt the control bar cuts",
       {"REM #1追加する寸法線の端点を指示して下さい (L)free (R)Read", "REM #e", ":EXE", start},
       false,
       false,
       true,
       "  warning: T.BAT: the prompt of REM #1 is 52 bytes in code page 932;"},
      {"lines that end in LF alone",
       {"REM #1", "REM #e", ":EXE", start},
       true,
       false,
       true,
       "  warning: T.BAT: has lines that end in LF alone"},
      {"a memo saved as UTF-8",
       {"REM 番号を振る", "REM #1", "REM #e", ":EXE", start},
       false,
       true,
       true,
       "  warning: T.BAT: is saved as UTF-8: the host reads it in code page 932"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ToolWithCases tool;
    std::vector<std::string> lines = head;
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    // The literals are UTF-8 here. Converting them leaves ASCII lines unchanged and makes the memo
    // case the one whose BAT is saved as UTF-8.
    if (!c.utf8) {
      for (std::string& line : lines) line = util::EncodeAnsi(util::FromUtf8(line));
    }
    std::string bytes = CrLfLines(lines);
    if (c.lfOnly) {
      // Each pass removes the CR of one CR LF pair, so the loop ends when no pair is left.
      for (std::size_t at; (at = bytes.find("\r\n")) != std::string::npos;) bytes.erase(at, 1);
    }
    // Takes the place of the T.BAT from the constructor. A BAT is read, not started, so it needs
    // no execute bit.
    tool.ToolFile("T.BAT", bytes, fs::perms::owner_read | fs::perms::owner_write);
    tool.Case("p.case", kPassing);
    // The empty string stands for a plain comparison and adds no argument; "--update" goes in
    // before the case folder.
    for (const char* update : {"", "--update"}) {
      SCOPED_TRACE(update);
      std::vector<std::string> args = {tool.Cases()};
      if (*update != '\0') args.insert(args.begin(), update);
      HostsimResult r = tool.Test(args);
      EXPECT_EQ(r.status, c.passes ? 0 : 1) << r.out;
      // The case holds what the run gives: --update has nothing to write and says so.
      const std::string first = c.passes ? "ok p\n" : "FAIL p (" + tool.CaseFile("p.case") + ")\n";
      EXPECT_EQ(r.out.rfind(first + c.printed, 0), 0u) << r.out;
      // Does nothing for the cases that pass, whose output names no folder.
      RemoveKeptFolder(r.out);
    }
    // A fault fails before --update could keep what the host would never have answered.
    if (!c.passes) {
      EXPECT_EQ(testsupport::ReadBytes(tool.CaseFile("p.case")), kPassing);
    }
  }
}

// A case gives points as "point X,Y": a missing one is named in those words, beside what
// hostsim run said in its own.
TEST(TestCommandTest, AMissingPointIsNamedAsTheCaseWritesIt) {
  struct Case {
    const char* label;
    std::string bat, head;
    // The hint is worded for the case file ("point X,Y"), the other text is hostsim run's own,
    // worded for its command line ("--point X,Y").
    std::string hint, said;
  };
  const Case cases[] = {
      {"the one point of the BAT", "T.BAT", "",
       "  the BAT asks for point 1 (REM #1) and the case gives none: write 'point X,Y' in its "
       "head\n",
       "give --point X,Y for it\n"},
      {"the second of two", "TWO.BAT", "point 1,2\n",
       "  the BAT asks for point 2 (REM #2) and the case gives only 1: write 'point X,Y' in its "
       "head, once for each point the BAT asks for, in order\n",
       "give --point X,Y once for each of the BAT's 2 points\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ToolWithCases tool;
    tool.ToolFile("TWO.BAT",
                  CrLfLines({"REM #jww", "REM #cd", "REM #h0", "REM #1", "REM #2", "REM #e",
                             "start \"\" /wait \"%~dp0tool.exe\""}),
                  fs::perms::owner_read | fs::perms::owner_write);
    // The empty [drawing] section counts as an expectation, so the case does not fail for
    // expecting nothing.
    tool.Case("m.case", "bat " + c.bat + "\n" + c.head + "[drawing]\n");
    HostsimResult r = tool.Test({tool.CaseFile("m.case")});
    EXPECT_EQ(r.status, 1) << r.out;
    // Joined into one string to fix the order: the hint comes straight after the line about the
    // refusal and before hostsim run's own words.
    EXPECT_NE(r.out.find("answered\n" + c.hint + "  hostsim run said:\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
    RemoveKeptFolder(r.out);
  }
}

TEST(TestCommandTest, ARunHostsimRefusedFailsWhateverTheCaseExpects) {
  // Each case expects what a refusal looks like from outside (status 1, nothing drawn), so only
  // telling hostsim's own refusal apart from the tool's makes it fail.
  struct Case {
    const char* label;
    std::string head;  ///< the case after "status 1", before its empty drawing
    std::string said;  ///< hostsim's own message, printed with the failure (CASES: the cases)
  };
  const Case cases[] = {
      {"no such BAT", "bat NONE.BAT\n", "hostsim run: no NONE.BAT in "},
      {"no program in the folder", "bat GONE.BAT\n", "hostsim run: no gone in "},
      {"a program that cannot start", "bat PLAIN.BAT\n",
       "hostsim run: cannot start " /* …/plain: Permission denied */},
      {"a BAT without #cd", "bat NOCD.BAT\n", "no REM #cd"},
      {"a point the BAT asks for and the case does not give", "bat T.BAT\n",
       "--point is needed for point 1"},
      {"a selection file that is not there", "bat T.BAT\npoint 1,2\nselection none.txt\n",
       "cannot read the selection CASES/none.txt"},
      // Named as the author wrote it: the file beside the case, not a copy.
      {"a selection line that is no record", "bat T.BAT\npoint 1,2\nselection bad.txt\n",
       "CASES/bad.txt: line 2 'ci 1000 0': expected"},
  };
  // Builds a BAT from its directives and the program it starts. Leaving out a directive or naming
  // a program that is not in the folder gives each case its fault.
  const auto Bat = [](const std::vector<std::string>& directives, const std::string& exe) {
    std::vector<std::string> lines;
    for (const std::string& d : directives) lines.push_back("REM #" + d);
    lines.push_back("start \"\" /wait \"%~dp0" + exe + "\"");
    return CrLfLines(lines);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ToolWithCases tool;
    tool.ToolFile("GONE.BAT", Bat({"jww", "cd", "h0", "e"}, "gone.exe"), fs::perms::owner_all);
    tool.ToolFile("PLAIN.BAT", Bat({"jww", "cd", "h0", "e"}, "plain.exe"), fs::perms::owner_all);
    // The file exists but carries no execute bit, so this run gets as far as starting it. GONE.BAT
    // fails earlier, as there is no file "gone" at all.
    tool.ToolFile("plain", "#!/bin/sh\nexit 0\n", fs::perms::owner_read);
    tool.ToolFile("NOCD.BAT", Bat({"jww", "h0", "e"}, "tool.exe"), fs::perms::owner_all);
    // An empty [drawing] is what a refused run would leave, so by status and drawing alone this
    // case might look fulfilled.
    const std::string text = "status 1\n" + c.head + "[drawing]\n";
    tool.Case("r.case", text);
    tool.Case("bad.txt", CrLfLines({"lg0", "ci 1000 0"}));
    std::string said = c.said;
    // Replaces the five letters of "CASES" and leaves the slash after them.
    if (said.find("CASES/") != std::string::npos)
      said.replace(said.find("CASES/"), 5, tool.Cases());
    // Run both ways, because --update must not turn a refusal into an expectation either.
    for (bool update : {false, true}) {
      SCOPED_TRACE(update ? "--update" : "compared");
      std::vector<std::string> args = {tool.CaseFile("r.case")};
      if (update) args.insert(args.begin(), "--update");
      HostsimResult r = tool.Test(args);
      EXPECT_EQ(r.status, 1) << r.out;
      // Status 2 is the run's, named in the message; the test command itself ends with 1, as for
      // other failed cases.
      EXPECT_EQ(r.out.rfind("FAIL r (" + tool.CaseFile("r.case") +
                                ")\n  hostsim refused the run (status 2), so the tool never "
                                "answered\n",
                            0),
                0u)
          << r.out;
      EXPECT_NE(r.out.find("  hostsim run said:\n"), std::string::npos) << r.out;
      EXPECT_NE(r.out.find(said), std::string::npos) << r.out;
      EXPECT_NE(r.out.find("\n0 passed, 1 failed\n"), std::string::npos) << r.out;
      EXPECT_EQ(testsupport::ReadBytes(tool.CaseFile("r.case")), text) << "left as it was";
      RemoveKeptFolder(r.out);
    }
  }
}

TEST(TestCommandTest, ASelectionLineThatIsNoRecordIsNamedAtItsLineOfTheCase) {
  ToolWithCases tool;
  tool.Case("badsel.case", "bat T.BAT\npoint 1,2\n\n[selection]\nlg0\n 0 0 abc 500\n[drawing]\n");
  HostsimResult r = tool.Test({tool.CaseFile("badsel.case")});
  EXPECT_EQ(r.status, 1);
  // The whole output is compared: the case goes by its path instead of its short name, and no kept
  // folder is mentioned.
  EXPECT_EQ(r.out, "FAIL " + tool.CaseFile("badsel.case") + "\n  " + tool.CaseFile("badsel.case") +
                       ":6: ' 0 0 abc 500': expected a segment x1 y1 x2 y2 ('abc' is not a number)"
                       "\n0 passed, 1 failed\n");
}

TEST(TestCommandTest, WhatCannotRunIsAFailureOrAUsageError) {
  ToolWithCases tool;
  tool.Case("bad.case", "bat T.BAT\nscale none\n");
  tool.Case("nobat.case", "bat OTHER.BAT\n[answer]\nlc5\n");
  // Three failures of different kinds in one call: bad.case is refused while being read,
  // nobat.case when it is run, and missing.case cannot be opened. All three are counted, so none
  // of them stops the rest.
  HostsimResult r = tool.Test({tool.Cases(), tool.CaseFile("missing.case")});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("bad.case:2: --scale takes a number, not 'none'"), std::string::npos)
      << r.out;
  // hostsim run's own message tells why the tool did not run.
  EXPECT_NE(r.out.find("no OTHER.BAT in"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("cannot read the case " + tool.CaseFile("missing.case")), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\n0 passed, 3 failed\n"), std::string::npos) << r.out;
  RemoveKeptFolder(r.out);

  // A folder without cases is a failure with status 1, so a mistyped folder cannot look like a
  // success.
  ScratchFolder empty;
  HostsimResult noCases = tool.Test({empty.Path().string()});
  EXPECT_EQ(noCases.status, 1);
  EXPECT_NE(noCases.out.find("no case in it"), std::string::npos) << noCases.out;

  EXPECT_EQ(Hostsim({"test", tool.Cases()}).status, 2);  // no --tool
  // The tool is given but no case. Like the missing --tool, this is a usage error with status 2,
  // and its message goes to the error stream, where the failures of cases go to the output.
  HostsimResult noCase = tool.Test({});
  EXPECT_EQ(noCase.status, 2);
  EXPECT_NE(noCase.err.find("hostsim test: CASE is needed"), std::string::npos) << noCase.err;
}

}  // namespace
