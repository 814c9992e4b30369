// hostsim render --list: one line per entity the host would draw, numbers in a form that does
// not depend on the locale or on the last bits of a computation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/DrawingList.h"
#include "tools/HostsimTestSupport.h"

namespace {

using testsupport::CrLfLines;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;
using toolstest::Hostsim;
using toolstest::HostsimResult;

const std::string kEveryEntity = std::string(QV42_FIXTURES) + "/hostsim/every_entity_utf8bom.txt";

TEST(DrawingListTest, NumbersAreFixedShortAndNeverMinusZero) {
  struct Case {
    double value;
    const char* text;
  };
  // Six decimal places are kept, rounded, and the zeros behind the last digit go: 1.2345678
  // becomes 1.234568, and the 4 in the seventh place of -123456.0000004 drops out together with
  // the point. -1e-9 rounds to zero but would still carry its sign, so the minus has to be judged
  // after the rounding, not before.
  const Case cases[] = {
      {1000.0, "1000"},
      {0.5, "0.5"},
      {-2.25, "-2.25"},
      {0.1 + 0.2, "0.3"},  // 0.30000000000000004: the noise below the sixth place goes
      {1.2345678, "1.234568"},
      {249.99999999999997, "250"},
      {1e-7, "0"},
      {-1e-9, "0"},  // rounds to zero from below
      {-0.0, "0"},
      {1e20, "100000000000000000000"},  // never an exponent
      {-123456.0000004, "-123456"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(hostsim::ListNumber(c.value), c.text);
  }
}

TEST(DrawingListTest, EveryKindOfEntityHasItsLine) {
  std::vector<std::string> list, shown;
  std::string error;
  ASSERT_TRUE(hostsim::ListDrawing({kEveryEntity}, list, error, &shown)) << error;
  // A line reads kind, group:layer, colour, line type, width, then the geometry. A text comes last
  // behind one opening quote that is not closed, so a < or > in it stands as it is. An edit to the
  // fixture must be followed here, since the whole lists are compared.
  const std::vector<std::string> expected = {
      "line 0:0 c2 t1 w0 0,0 1000,0",
      "line 0:0 c6 t2 w0 0,100 1000,100",
      "line 0:0 c2 t1 w0 0,200 500,300",
      "line 0:0 c2 t1 w0 500,300 1000,200",
      "circle 0:0 c2 t1 w0 2000,0 r=300",
      "arc 0:0 c2 t1 w0 3000,0 r=400 start=0 end=90 flat=0.5 tilt=30",
      "text 0:0 c2 t1 w0 4000,0 kind=ch dir=10,0 type=3 size=3,3,0.5 base=4 "
      "font=<ＭＳ ゴシック> \"寸法＆<テスト>",
      "point 0:0 c1 t1 w0 5000,0",
      "marker 0:0 c5 t1 w0 6000,0 size=1 angle=180 code=1",
      "marker 0:0 c5 t1 w0 6500,0 size=2 angle=0 code=7",
      "dim 0:0 c2 t1 w0 0,-1000 3600,-1000 text=1450,-950 tc2 dir=10,0 type=3 size=3,3,0.5 "
      "base=0 font=<ＭＳ ゴシック> \"3,600",
      "block 0:0 c2 t1 w0 7000,0 \"門扉",
      "solid 0:0 c10 t1 w0 value=255 sl 0,-2000 1000,-2000",
      "solid 0:0 c10 t1 w0 value=255 sl 0,-3000 1000,-3000 500,-2500",
      "solid 0:0 c10 t1 w0 value=255 sl 2000,-3000 3000,-3000 3000,-2500 2000,-2500",
      "solid 0:0 c3 t1 w0 sc 5000,-3000 r=500 flat=1 tilt=0 start=0 second=90 code=0",
      "solid 0:0 c3 t1 w0 se 6500,-3000 r=500 flat=1 tilt=0 start=0 second=360 code=100",
      "solid 0:0 c3 t1 w0 so 8000,-3000 r=500 flat=1 tilt=0 start=0 second=180 inner=200",
      "solid 0:0 c3 t1 w0 sg 9500,-3000 r=500 flat=0.5 tilt=45 start=0 second=360 inner=300",
      "line 1:0 c3 t1 w0 100,100 200,100",
  };
  EXPECT_EQ(list, expected);
  EXPECT_TRUE(shown.empty());
}

/// A host's file with a selection of two lines on layer 3, in code page 932 with CR LF.
std::vector<std::string> HostFileWithSelection() {
  // The lines up to # give the host's current state, those after it the selection with its own
  // layer, colour and type. The scale of 100 does not show in the list: 0 0 1000 0 comes out as
  // 0,0 1000,0.
  return {"hq",        "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100",
          "lgA",       "ly3",
          "lc2",       "lt1",
          "#",         "lgA",
          "ly3",       "lc2",
          "lt1",       " 0 0 1000 0",
          " 0 0 0 500"};
}

TEST(DrawingListTest, TheHostsDeletionAndNotExecutedAreActedOn) {
  struct Case {
    const char* label;
    std::vector<std::string> answer;
    std::vector<std::string> list;
  };
  // hd takes both selected lines away and leaves the one new line; without it they stay, listed
  // before the circle. An answer of hq alone adds nothing, so the two lines remain. Group and
  // layer are listed by the same characters as in the file, A:F for lgA and lyF.
  const Case cases[] = {
      {"hd: the selection goes, the answer stays",
       {"hd", "lgA", "lyF", "lc5", "lt3", "lw0", "0 0 1000 0"},
       {"line A:F c5 t3 w0 0,0 1000,0"}},
      {"without hd the answer comes on top",
       {"lgA", "lyF", "lc5", "lt1", "ci 10 20 30"},
       {"line A:3 c2 t1 w0 0,0 1000,0", "line A:3 c2 t1 w0 0,0 0,500",
        "circle A:F c5 t1 w0 10,20 r=30"}},
      {"未実行: the host's drawing as it was",
       {"hq"},
       {"line A:3 c2 t1 w0 0,0 1000,0", "line A:3 c2 t1 w0 0,0 0,500"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder scratch;
    WriteBytes(scratch.File("host.txt"), CrLfLines(HostFileWithSelection()));
    WriteBytes(scratch.File("answer.txt"), CrLfLines(c.answer));
    std::vector<std::string> list;
    std::string error;
    // The host's file goes first, because the answer acts on the selection read from it.
    ASSERT_TRUE(hostsim::ListDrawing(
        {scratch.File("host.txt").string(), scratch.File("answer.txt").string()}, list, error))
        << error;
    EXPECT_EQ(list, c.list);
  }
}

TEST(DrawingListTest, RenderListWritesToStandardOutputOrAFile) {
  ScratchFolder scratch;
  // No host's file is given, so the line falls back to 0:0, t1 and w0; only the colour comes from
  // the answer.
  WriteBytes(scratch.File("answer.txt"), CrLfLines({"hePick one", "lc3", "0 0 1 1"}));
  const std::string answer = scratch.File("answer.txt").string();
  HostsimResult toOut = Hostsim({"render", answer, "--list"});
  EXPECT_EQ(toOut.status, 0) << toOut.err;
  EXPECT_EQ(toOut.out, "line 0:0 c3 t1 w0 0,0 1,1\n");
  // The host's message is not part of the list.
  EXPECT_NE(toOut.err.find("error (he): Pick one"), std::string::npos) << toOut.err;

  const std::string listFile = scratch.File("list.txt").string();
  HostsimResult toFile = Hostsim({"render", answer, "--list", "-o", listFile});
  EXPECT_EQ(toFile.status, 0) << toFile.err;
  // ReadBytes gives an empty text for a missing file, so this also fails when nothing was written.
  EXPECT_EQ(ReadBytes(listFile), "line 0:0 c3 t1 w0 0,0 1,1\n");

  // Status 2 is a command line that is refused, here --png beside --list; status 1 below is a
  // well-formed command whose file cannot be read.
  HostsimResult png = Hostsim({"render", answer, "--list", "--png", "x.png"});
  EXPECT_EQ(png.status, 2);
  EXPECT_NE(png.err.find("--list"), std::string::npos) << png.err;
  HostsimResult missing = Hostsim({"render", scratch.File("none.txt").string(), "--list"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("none.txt"), std::string::npos) << missing.err;
}

}  // namespace
