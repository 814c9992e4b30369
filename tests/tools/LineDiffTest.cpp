// The differing lines a failed case prints: only what differs, each hunk at its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/LineDiff.h"

namespace {

using Lines = std::vector<std::string>;

TEST(LineDiffTest, ShowsOnlyWhatDiffersWithItsLine) {
  struct Case {
    const char* label;
    Lines expected, actual, diff;
  };
  const Case cases[] = {
      {"equal", {"a", "b"}, {"a", "b"}, {}},
      {"both empty", {}, {}, {}},
      {"one line changed", {"a", "b", "c"}, {"a", "x", "c"}, {"@@ line 2", "- b", "+ x"}},
      {"a line added at the end", {"a"}, {"a", "b"}, {"@@ line 2", "+ b"}},
      {"a line missing at the start", {"a", "b", "c"}, {"b", "c"}, {"@@ line 1", "- a"}},
      {"nothing came back", {"a", "b"}, {}, {"@@ line 1", "- a", "- b"}},
      {"two hunks, the common lines between them left out",
       {"lg0", "ly0", "lc2", "1 1 2 2", "ci 0 0 5"},
       {"lg0", "ly1", "lc2", "1 1 2 2", "ci 0 0 6", "ci 0 0 7"},
       {"@@ line 2", "- ly0", "+ ly1", "@@ line 5", "- ci 0 0 5", "+ ci 0 0 6", "+ ci 0 0 7"}},
      {"a line moved counts once removed, once added",
       {"a", "b", "c"},
       {"b", "c", "a"},
       {"@@ line 1", "- a", "@@ line 4", "+ a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(hostsim::DiffLines(c.expected, c.actual), c.diff);
  }
}

// Expected lines that start further down their file (a section of a case) are named at the
// file's lines, on both ways of pairing them.
TEST(LineDiffTest, HunksCountFromTheFirstExpectedLinesPlaceInItsFile) {
  EXPECT_EQ(hostsim::DiffLines({"a", "b", "c"}, {"a", "x", "c", "d"}, 7),
            (Lines{"@@ line 8", "- b", "+ x", "@@ line 10", "+ d"}));
  Lines expected(5000, "same"), actual(5000, "same");
  actual[10] = "other";
  EXPECT_EQ(hostsim::DiffLines(expected, actual, 3), (Lines{"@@ line 13", "- same", "+ other"}));
}

TEST(LineDiffTest, LongTextsArePairedByPosition) {
  // Too many lines for the table of common lines: compared line by line, still every
  // difference found.
  Lines expected(5000, "same"), actual(5000, "same");
  actual[10] = "other";
  expected.push_back("last");
  Lines diff = hostsim::DiffLines(expected, actual);
  EXPECT_EQ(diff, (Lines{"@@ line 11", "- same", "+ other", "@@ line 5001", "- last"}));
}

}  // namespace
