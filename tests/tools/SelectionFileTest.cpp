// The selection a user gives hostsim: every record the guide shows reaches the tool as the entity
// it describes, and the file is read in the encoding its bytes are in, or refused by line.
#include <gtest/gtest.h>

#include <algorithm>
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
  // If the guide cannot be opened, getline fails at once and the result is empty; the caller has
  // to check the size.
  std::ifstream in(std::string(QV42_FIXTURES) + "/../../exchange/README.md");
  std::vector<std::string> block;
  std::string line;
  bool underHeading = false, inBlock = false;
  while (std::getline(in, line)) {
    // Decided anew at every second-level heading, so the section ends at the next one. A "### "
    // heading does not match, its third character being "#", and leaves the state alone.
    if (line.rfind("## ", 0) == 0) underHeading = line.rfind(heading, 0) == 0;
    if (!underHeading) continue;
    // The opening and the closing fence look alike here, and inBlock tells them apart: the first
    // one starts the collecting, the second ends the search. Testing the prefix also admits a
    // language name after the opening fence.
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
  // Writes the BAT and the selection at once, so that Prepare can be called straight away. The
  // bytes are stored untouched, which lets a test choose encoding, mark and line ends.
  explicit SelectionRun(const std::string& bytes) {
    bat = (folder.Path() / "T.BAT").string();
    WriteBytes(bat, CrLfLines({"REM #jww", "REM #cd", "REM #h1", "REM #zw", "REM #zz", "REM #zc",
                               "REM #e", "start \"\" /wait tool.exe"}));
    selection = (folder.Path() / "sel.txt").string();
    WriteBytes(selection, bytes);
  }
  // Writes JWC_TEMP.TXT into the folder when it succeeds. It must run before Read, which opens
  // that file.
  toolstest::HostsimResult Prepare() const {
    return Hostsim({"prepare", folder.Path().string(), "--bat", bat, "--selection", selection});
  }
  // Goes through the tool's own reader, so the tests see the entities the tool would work on and
  // not merely the text hostsim wrote.
  bool Read(TJGdata& jg) const { return jg.OpenTempFile(folder.File("JWC_TEMP.TXT").u16string()); }
};

// The example in the guide is the test's input. Whoever adds, removes or reorders records there
// has to adapt the counts and the indexed checks here.
TEST(SelectionFileTest, EveryRecordTheGuideShowsReachesTheTool) {
  const std::vector<std::string> records = GuideBlock("## hostsim input");
  // Stops early when the heading was renamed or the block is gone, before a short or empty
  // selection leads to confusing failures further down.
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
  // The expected counts add up to 19. An entity of a kind missing from the table would raise EntN
  // above that, even though each listed count is right.
  EXPECT_EQ(jg.EntN, total) << "nothing else was read";

  // The attribute records reached their entities.
  const TJwwEntLine& first = jg.EntLine[0];
  // Attributes are records of their own, placed ahead of the entities they apply to, so these
  // values show that layer, colour, line type and width were carried over to the first segment.
  EXPECT_EQ(first.att.Lay, 1);
  EXPECT_EQ(first.att.Col, 5);
  EXPECT_EQ(first.att.Ltp, 2);
  EXPECT_EQ(first.att.Wid, 25);
  EXPECT_EQ(jg.EntLine[1].att.Attr, 2) << "z2 on the second segment";
  // The z2 that reaches the second segment must not act backwards on the first.
  EXPECT_EQ(jg.EntLine[0].att.Attr, 0);
  // The two segments of the polyline share one curve number, and it is above zero.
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
  // The same text in the other encoding, so that each accepted case must end in an identical
  // string. It includes a half-width kana, which takes one byte in code page 932 and three in
  // UTF-8.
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
    // A refused selection leaves no file to read back, so only the message is checked.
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

/// The file's lines as UTF-8, each without the blanks before it.
std::vector<std::string> TrimmedLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  for (const std::u16string& line : util::LoadTextFile(file.u16string()).Lines) {
    std::string utf8 = util::ToUtf8(line);
    // For a line that is empty or all blanks, find_first_not_of gives npos, and substr would throw
    // on it. Taking the smaller of npos and the size yields an empty string instead. Tabs are not
    // removed.
    lines.push_back(utf8.substr(std::min(utf8.find_first_not_of(' '), utf8.size())));
  }
  return lines;
}

// A typo in a selection would reach the tool as another, plausible entity (" 0 0 abc 500" read
// as the line (0,0)-(0,500)): each is refused with the file, the line and what was expected,
// and taken as it is only when the test asks for that.
TEST(SelectionFileTest, AMalformedRecordIsRefusedWithWhatWasExpected) {
  struct Case {
    const char* label;
    std::string line;
    // A part of the message, searched for in the error output; it names either the expected form
    // or what was found.
    std::string expected;
  };
  // The number counts in the messages leave out the tag: "ci 0 0 5 0 90 1" has 6 numbers, one more
  // than the form with start and end takes. "inf" is listed because common number parsers accept
  // it, whereas a record must not.
  const Case cases[] = {
      {"a word among a segment's numbers", " 0 0 abc 500",
       "expected a segment x1 y1 x2 y2 ('abc' is not a number)"},
      {"five numbers", "0 0 1000 0 5", "expected a segment x1 y1 x2 y2 (5 numbers)"},
      {"a circle without its radius", "ci 1000 0", "expected ci x y r, or ci x y r start end"},
      {"an arc short of its tilt", "ci 0 0 5 0 90 1", "(6 numbers)"},
      {"a text without its quote", "ch 0 0 10 0 文字", "expected ch x y dx dy \"text (no quote"},
      {"a text short of its direction", "cs 0 0 10 \"3,600", "(3 numbers)"},
      {"a block without its quote", "BL 0 0 門扉", "expected BL x y \"name (no quote"},
      {"a quote where no text goes", "pt 0 0 \"x", "(a quote where the record takes no text)"},
      {"a layer group beyond F", "lgG", "expected lg<g>, one hex digit 0 ... F ('G'"},
      {"a layer of two digits", "ly10", "('10' is not one hex digit)"},
      {"a colour that is none", "lc11", "('11' is no colour)"},
      {"the solid colour without its value", "lc10", "or lc10 <value> (0 numbers)"},
      {"a free text size short of its colour", "cn0 2.5 2.5 0", "cn0 w h d c"},
      {"a text type beyond 10", "cn11", "('11' is not 0 ... 10)"},
      {"an attribute beyond z5", "z6", "('6' is not 1 ... 5)"},
      {"a base point beyond 8", "cc9", "('9' is not 0 ... 8)"},
      {"a solid of five numbers", "sl 0 0 1 0 1", "(5 numbers)"},
      {"an annular solid short of a field", "so 0 0 5 1 0 0 360", "(7 numbers)"},
      {"a number that is not finite", "pt 0 inf", "('inf' is not a number)"},
      {"an unknown tag", "xy 1 2", "expected a record the host writes in a selection"},
      {"an empty line", "", "expected a record, not an empty line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SelectionRun run(CrLfLines({"lg0", c.line, "ci 0 0 5"}));
    toolstest::HostsimResult r = run.Prepare();
    EXPECT_EQ(r.status, 2);
    // The message quotes the line as it stands in the file, with its leading blanks, so c.line is
    // used here untrimmed.
    EXPECT_NE(r.err.find(run.selection + ": line 2 '" + c.line + "': "), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
    // Has to be checked before the second run below, which does write this file.
    EXPECT_FALSE(std::filesystem::exists(run.folder.Path() / "JWC_TEMP.TXT"));

    // The same selection once more with the check turned off: the run succeeds and the record goes
    // through without being corrected or dropped.
    toolstest::HostsimResult given =
        Hostsim({"prepare", run.folder.Path().string(), "--bat", run.bat, "--selection",
                 run.selection, "--selection-as-given"});
    ASSERT_EQ(given.status, 0) << given.err;
    std::vector<std::string> lines = TrimmedLines(run.folder.Path() / "JWC_TEMP.TXT");
    // Trimmed in the same way as TrimmedLines does it, so blanks at the start of a line do not
    // affect the comparison.
    std::string trimmed = c.line.substr(std::min(c.line.find_first_not_of(' '), c.line.size()));
    EXPECT_NE(std::find(lines.begin(), lines.end(), trimmed), lines.end())
        << "the line as it was given";
  }
}

// What the host may write is taken, in each of its forms: signs and exponents, blanks and tabs
// between fields, the free solid colour, a text holding quotes and blanks.
TEST(SelectionFileTest, EveryFormOfARecordIsTaken) {
  // A text begins after the first quote and runs to the end of the line, with no closing quote, so
  // the quotes around b belong to it, and the text of the c2 record is empty. lc116 is taken
  // although lc11 is refused above.
  const std::vector<std::string> lines = {"+5 -1e3 4.44089209850063e-014 0",
                                          "  0\t0  1 1",
                                          "lyf",
                                          "lc10 16777215",
                                          "lc116",
                                          "cn0 1 2 0.5 3",
                                          "cn\"$<ＭＳ 明朝>",
                                          "cs 1 2 3 4 \"a \"b\" c",
                                          "c2 0 0 1 0 \"",
                                          "pt 1 2 3 4 5",
                                          "sl 0 0 1 0 1 1 0 1",
                                          "sg 0 0 5 1 0 0 360 2",
                                          "z5",
                                          "cc0",
                                          "lw30000",
                                          "pn9",
                                          "pl",
                                          "0 0 1 1",
                                          "#",
                                          "msg",
                                          "0 0 1 0",
                                          "cs 0 0 1 0 \"1"};
  SelectionRun run(CrLfLines(lines));
  toolstest::HostsimResult r = run.Prepare();
  ASSERT_EQ(r.status, 0) << r.err;
  TJGdata jg;
  ASSERT_TRUE(run.Read(jg));
  // Four segments are given, but the one after msg belongs to the dimension and is not counted
  // here. Two come from the top of the list and one from between pl and "#".
  EXPECT_EQ(jg.EntLineN, 3) << "two segments and the polyline's";
  // The cs and c2 records, the second with its empty text. The cs after msg goes to the dimension
  // in the same way as its segment.
  EXPECT_EQ(jg.EntTextN, 2);
  EXPECT_EQ(jg.EntDimN, 1);
}

// The cases above go through prepare; this one shows that run applies the same checks, and does so
// before it writes the host's file.
TEST(SelectionFileTest, RunRefusesABadSelectionBeforeTheToolStarts) {
  struct Case {
    const char* label;
    std::string bytes;
    std::string err;
  };
  // The byte 0x82 opens a double-byte character in code page 932 but is followed here by the line
  // end, and in UTF-8 it cannot start a character, so neither reading works.
  const Case cases[] = {
      {"bytes of no encoding", CrLfLines({"lg0", "\x82"}), "line 2"},
      {"a malformed record", CrLfLines({"lg0", "ci 1000 0"}), "line 2 'ci 1000 0': expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SelectionRun run(c.bytes);
    toolstest::HostsimResult r = Hostsim({"run", run.folder.Path().string(), "--bat", "T.BAT",
                                          "--native", "--selection", run.selection});
    // Status 2 marks a refusal by hostsim, as opposed to the 1 that a refusal by the tool gives.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(run.folder.Path() / "JWC_TEMP.TXT"));
  }
}

}  // namespace
