// The case of a tool test: its head and sections, a folder's files standing for sections, what
// is refused with its file and line, and --update writing the expectations back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/FileBytes.h"
#include "support/ScratchFolder.h"
#include "tools/ToolCase.h"

namespace {

using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;
using Lines = std::vector<std::string>;

std::string Text(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(ToolCaseTest, ReadsTheHeadAndTheSections) {
  ScratchFolder scratch;
  // CR LF and a byte-order mark, as an editor on Windows may save it.
  WriteBytes(scratch.File("mark.case"),
             "\xEF\xBB\xBF# a comment\r\nbat MYTOOL.BAT\r\n\r\npoint 2000,1000\r\npoint 1,2\r\n"
             "scale  50 \r\n"
             "utf8\r\nstatus 1\r\n[selection]\r\nlg0\r\n 0 0 1 1\r\n[answer]\r\nhd\r\n#\r\n"
             "[a line of the answer, not a section]\r\n\r\n\r\n[drawing]\r\nline 0:0 c2 t1 w0 0,0 "
             "1,1\r\n");
  hostsim::ToolCase c;
  std::string error;
  ASSERT_TRUE(hostsim::ReadToolCase(scratch.File("mark.case").string(), c, error)) << error;
  EXPECT_EQ(c.Name, "mark");
  EXPECT_EQ(c.Bat, "MYTOOL.BAT");
  EXPECT_EQ(c.Status, 1);
  // Each point is one more indicated point, in order.
  EXPECT_EQ(c.RunOptions,
            (Lines{"--point", "2000,1000", "--point", "1,2", "--scale", "50", "--utf8"}));
  EXPECT_TRUE(c.SelectionFile.empty());
  EXPECT_TRUE(c.Selection.Given);
  EXPECT_EQ(c.Selection.Lines, (Lines{"lg0", " 0 0 1 1"}));
  EXPECT_TRUE(c.Answer.Given);
  // A section's lines are taken as they are, up to the next section's header; the blank lines
  // before it are dropped.
  EXPECT_EQ(c.Answer.Lines, (Lines{"hd", "#", "[a line of the answer, not a section]"}));
  EXPECT_EQ(c.Drawing.Lines, (Lines{"line 0:0 c2 t1 w0 0,0 1,1"}));
}

TEST(ToolCaseTest, AFoldersFilesStandForItsSections) {
  ScratchFolder scratch;
  std::filesystem::create_directory(scratch.File("move"));
  WriteBytes(scratch.File("move/case.txt"), "bat T.BAT\n");
  WriteBytes(scratch.File("move/selection.txt"), "\x83\x65\r\n");  // code page 932, kept as is
  WriteBytes(scratch.File("move/answer.txt"), "hd\r\nlc5\r\n\r\n");
  hostsim::ToolCase c;
  std::string error;
  // The folder named with a trailing separator is the same case.
  ASSERT_TRUE(hostsim::ReadToolCase(scratch.File("move").string() + "/", c, error)) << error;
  EXPECT_EQ(c.Name, "move");
  EXPECT_EQ(c.SelectionFile, scratch.File("move/selection.txt").string());
  EXPECT_EQ(c.Answer.Lines, (Lines{"hd", "lc5"}));
  EXPECT_EQ(c.Answer.File, scratch.File("move/answer.txt").string());
  EXPECT_FALSE(c.Drawing.Given);
}

TEST(ToolCaseTest, WhatIsNotUnderstoodIsRefusedWithItsLine) {
  struct Case {
    const char* label;
    std::string text;
    std::string error;  ///< a part of the error after the file's name
  };
  const Case cases[] = {
      {"no BAT", "point 1,2\n[answer]\nhd\n", ".case: 'bat NAME.BAT' is needed"},
      {"a BAT without its name", "bat\n", ".case:1: 'bat' takes a file name"},
      {"an entry no case has", "bat T.BAT\nnative\n", ".case:2: 'native' is not an entry"},
      {"a misspelt option", "bat T.BAT\n\nscael 50\n", ".case:3: 'scael' is not an entry"},
      {"a value the option does not take", "bat T.BAT\nscale fifty\n",
       ".case:2: --scale takes a number, not 'fifty'"},
      {"a point of one number", "bat T.BAT\npoint 5\n",
       ".case:2: --point takes 2 numbers separated by commas"},
      {"a flag given a value", "bat T.BAT\nutf8 yes\n", ".case:2: 'utf8' takes no value"},
      {"an option without its value", "bat T.BAT\naxis\n", ".case:2: --axis takes a value"},
      {"an environment entry given twice", "bat T.BAT\nscale 50\n\nscale 100\n",
       ".case:4: 'scale' is given again (first on line 2): give it once"},
      {"a second BAT", "bat T.BAT\nbat U.BAT\n", ".case:2: 'bat' is given again (first on line 1)"},
      {"a flag twice", "bat T.BAT\nutf8\nutf8\n", ".case:3: 'utf8' is given again"},
      {"a status hostsim run never ends with", "bat T.BAT\nstatus 3\n",
       ".case:2: 'status' takes 0 or 1, not '3'"},
      // 2 is hostsim refusing the run: the tool never answered, so nothing could pass.
      {"the status of hostsim's own refusal", "bat T.BAT\nstatus 2\n",
       ".case:2: 'status' takes 0 or 1, not '2' (2 is hostsim's own refusal"},
      {"a section that does not exist", "bat T.BAT\n[answers]\nhd\n",
       ".case:2: '[answers]' is no section"},
      {"a section twice", "bat T.BAT\n[answer]\nhd\n[answer]\nhd\n",
       ".case:4: [answer] is given twice"},
      {"the selection twice", "bat T.BAT\nselection s.txt\n[selection]\n0 0 1 1\n",
       "the selection is given twice"},
      // Named at its line of the case, not in the copy a run is given.
      {"a selection line that is no record",
       "bat T.BAT\npoint 1,2\n\n[selection]\nlg0\n 0 0 abc 500\n[answer]\nhd\n",
       ".case:6: ' 0 0 abc 500': expected "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder scratch;
    WriteBytes(scratch.File("t.case"), c.text);
    hostsim::ToolCase tc;
    std::string error;
    EXPECT_FALSE(hostsim::ReadToolCase(scratch.File("t.case").string(), tc, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  hostsim::ToolCase tc;
  std::string error;
  EXPECT_FALSE(hostsim::ReadToolCase("/nonexistent/x.case", tc, error));
  EXPECT_NE(error.find("cannot read the case /nonexistent/x.case"), std::string::npos) << error;
}

TEST(ToolCaseTest, AFolderOfCasesHoldsItsCaseFilesAndCaseFolders) {
  ScratchFolder scratch;
  for (const char* folder : {"b", "c", "d"})
    std::filesystem::create_directory(scratch.File(folder));
  WriteBytes(scratch.File("a.case"), "bat T.BAT\n");
  WriteBytes(scratch.File("b/case.txt"), "bat T.BAT\n");
  WriteBytes(scratch.File("c/answer.txt"), "hd\n");  // no case.txt: not a case
  WriteBytes(scratch.File("notes.txt"), "bat T.BAT\n");
  WriteBytes(scratch.File("d/e.case"), "bat T.BAT\n");  // one level only
  const std::string root = scratch.Path().string();
  EXPECT_EQ(hostsim::FindToolCases(root),
            (Lines{scratch.File("a.case").string(), scratch.File("b").string()}));
  // A case named itself is that case.
  EXPECT_EQ(hostsim::FindToolCases(scratch.File("b").string()), Lines{scratch.File("b").string()});
  EXPECT_EQ(hostsim::FindToolCases(scratch.File("a.case").string()),
            Lines{scratch.File("a.case").string()});
  EXPECT_TRUE(hostsim::FindToolCases(scratch.File("c").string()).empty());
}

/// Sets a file's time well into the past, so that a later write of it shows.
std::filesystem::file_time_type MakeOld(const std::filesystem::path& file) {
  const auto old = std::filesystem::last_write_time(file) - std::chrono::hours(24);
  std::filesystem::last_write_time(file, old);
  return old;
}

TEST(ToolCaseTest, UpdateRewritesTheExpectationsOnlyAndOnlyWhereTheyChange) {
  const Lines answer = {"hd", "lc5"}, drawing = {"line 0:0 c5 t1 w0 0,0 1,1"};
  struct Case {
    const char* label;
    std::string before;
    std::string after;
    bool changed;
  };
  const std::string both =
      "# why\nbat T.BAT\n[selection]\n0 0 1 1\n[answer]\nhd\nlc5\n[drawing]\n" + drawing[0] + "\n";
  const Case cases[] = {
      {"neither expected: both are written, the head and the selection kept",
       "# why\nbat T.BAT\n\n[selection]\n0 0 1 1\n", both, true},
      {"only the drawing expected: only the drawing is rewritten",
       "bat T.BAT\n[drawing]\nline 0:0 c2 t1 w0 0,0 1,1\n",
       "bat T.BAT\n[drawing]\n" + drawing[0] + "\n", true},
      {"what the run gave already expected: the file is left alone", both, both, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder scratch;
    WriteBytes(scratch.File("t.case"), c.before);
    const auto old = MakeOld(scratch.File("t.case"));
    hostsim::ToolCase tc;
    std::string error;
    ASSERT_TRUE(hostsim::ReadToolCase(scratch.File("t.case").string(), tc, error)) << error;
    bool changed = !c.changed;
    ASSERT_TRUE(hostsim::WriteExpectations(tc, answer, drawing, changed, error)) << error;
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(ReadBytes(scratch.File("t.case")), c.after);
    EXPECT_EQ(std::filesystem::last_write_time(scratch.File("t.case")) == old, !c.changed);
  }

  // A folder case: into its files, the case.txt as it was; a file that holds what the run gave
  // already is not written.
  ScratchFolder scratch;
  std::filesystem::create_directory(scratch.File("m"));
  WriteBytes(scratch.File("m/case.txt"), "bat T.BAT\n");
  WriteBytes(scratch.File("m/answer.txt"), Text(answer));
  WriteBytes(scratch.File("m/drawing.txt"), "line 0:0 c2 t1 w0 0,0 1,1\n");
  const auto oldCase = MakeOld(scratch.File("m/case.txt"));
  const auto oldAnswer = MakeOld(scratch.File("m/answer.txt"));
  hostsim::ToolCase tc;
  std::string error;
  ASSERT_TRUE(hostsim::ReadToolCase(scratch.File("m").string(), tc, error)) << error;
  bool changed = false;
  ASSERT_TRUE(hostsim::WriteExpectations(tc, answer, drawing, changed, error)) << error;
  EXPECT_TRUE(changed);
  EXPECT_EQ(ReadBytes(scratch.File("m/case.txt")), "bat T.BAT\n");
  EXPECT_EQ(ReadBytes(scratch.File("m/answer.txt")), Text(answer));
  EXPECT_EQ(ReadBytes(scratch.File("m/drawing.txt")), Text(drawing));
  EXPECT_EQ(std::filesystem::last_write_time(scratch.File("m/case.txt")), oldCase);
  EXPECT_EQ(std::filesystem::last_write_time(scratch.File("m/answer.txt")), oldAnswer);
  ASSERT_TRUE(hostsim::WriteExpectations(tc, answer, drawing, changed, error)) << error;
  EXPECT_FALSE(changed) << "all of it was as the run gave";
}

}  // namespace
