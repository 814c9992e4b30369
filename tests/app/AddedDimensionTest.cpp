/*
 * Runs AddDimension against a small stored chain and compares what it leaves behind: the drawing
 * commands buffered in the exchange object, the updated chain, the status texts and the outcome.
 * The fixture builds the chain, the options and the exchange object. Run then puts the new end
 * into indicated point 1 and makes the call, which changes the exchange object and the chain in
 * place. Accepted points are checked down to the coordinates of the emitted lines, refused ones
 * for an empty buffer and an untouched host file. Tests that walk a table of drawn cases call
 * Reset before each, because a successful run moves the chain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "EmittedLines.h"
#include "app/AddedDimension.h"
#include "exchange/TJGdata.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace {

namespace fs = std::filesystem;
using apptest::BareLines;
using apptest::EmittedLines;
using apptest::ExpectLines;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;

// Says that a point inside the horizontal dimension last drawn cannot be given. The tests compare
// the whole text, so a change of wording in the program has to be made here too.
const char kInsideMessage[] = "直前作図した水平寸法線の内側を指定する事は出来ません。";
// Says that the dimension would come to 0 and cannot be drawn.
const char kZeroMessage[] = "寸法が「0」になりますので作図出来ません";

// The host's current attributes as the first run after S_Init writes them.
const std::vector<std::string> kAttributeLines = {"lg0", "ly0", "lc1",
                                                  "pn1", "lt1", "cn\"$<ＭＳ ゴシック>"};

// The first list is taken by value, so appending to it leaves the shared kAttributeLines as it
// was.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A chain of two dimensions from (0, 0) to (1000, 0) with its dimension line at y = 500,
// stored at scale 1 under axis angle 0, and a scratch tool folder for the exchange file.
class AddDimensionTest : public testing::Test {
 protected:
  void SetUp() override {
    // Only the path is made here. The file does not exist until a test writes it, which lets a
    // test check that AddDimension itself creates none.
    tempFile_ = folder_.File("JWC_TEMP.TXT");
    Reset();
  }
  // A fresh exchange object, the chain above and default options, for each case of a table.
  void Reset() {
    jg_ = TJGdata();
    jg_.CurFont = u"<ＭＳ ゴシック>";
    jg_.S_Init();
    chain_ = ChainState();
    // Group 0 makes this a stored chain; the settings use -1 for no chain. The left end p1 and the
    // scale psc keep their defaults, (0, 0) and 1.
    chain_.plg = 0;
    chain_.p2x = 1000;
    chain_.p3x = 500;
    chain_.p3y = 500;
    // The dialog as designed, with the host's current text type and whole numbers.
    options_ = DesignedOptions();
    options_.TextStyle = 0;
    options_.Precision = 0;
    // The scratch file is not part of the reset. A table that watches it writes it again for each
    // case.
    statuses_.clear();
  }
  AddedDimensionOutcome Run(double ix, double iy) {
    // ADD_FAILURE is used because the ASSERT macros return without a value and so cannot stand in
    // a function that returns an outcome. The size check keeps the assignment below inside the
    // array.
    if (jg_.IPoints.size() < 2)
      ADD_FAILURE() << "no room for indicated point 1";
    else
      jg_.IPoints[1] = TJwwIndPoint{true, ix, iy, 0};
    // Status texts are collected in call order as UTF-8, so a test can tell one report from none
    // or from several.
    return AddDimension(options_, jg_, chain_,
                        [this](const std::u16string& s) { statuses_.push_back(util::ToUtf8(s)); });
  }

  void ExpectChain(double p1x, double p1y, double p2x, double p2y, double p3x, double p3y) {
    // EXPECT_DOUBLE_EQ accepts a difference of up to four units in the last place, so the rounding
    // of turning a point to the axis and back does not fail a test.
    EXPECT_DOUBLE_EQ(chain_.p1x, p1x);
    EXPECT_DOUBLE_EQ(chain_.p1y, p1y);
    EXPECT_DOUBLE_EQ(chain_.p2x, p2x);
    EXPECT_DOUBLE_EQ(chain_.p2y, p2y);
    EXPECT_DOUBLE_EQ(chain_.p3x, p3x);
    EXPECT_DOUBLE_EQ(chain_.p3y, p3y);
  }

  // GoogleTest builds a new fixture object for each test, so nothing here passes from one test to
  // another. Cases inside one test do share these members until Reset runs.
  ScratchFolder folder_;
  fs::path tempFile_;
  TJGdata jg_;
  ChainState chain_;
  DimOptions options_;
  std::vector<std::string> statuses_;
};

// The point lies right of the chain, so the new dimension runs from the old right end to it: 1500
// - 1000 = 500. The extension line starts 2 above the point and ends 2 past the dimension line.
// The text is centred on 1250 and starts at 1250 - 4.5 / 2 = 1247.75. Each arrow stroke is 3 long
// at 15 degrees to the line: 3 cos 15° = 2.8978 and 3 sin 15° = 0.7765.
TEST_F(AddDimensionTest, WorkedExampleRightSide) {
  const AddedDimensionOutcome out = Run(1500, 0);
  EXPECT_EQ(out.Result, AddedDimensionResult::Done);
  EXPECT_TRUE(out.Message.empty());
  ExpectLines(
      EmittedLines(jg_),
      Concat(kAttributeLines,
             {// only the new end gets an extension line
              "z3", "1500 2 1500 502",
              // dimension line and value text, 4.5 mm wide, 0.5 mm above
              "z3", "1000 500 1500 500", "cn1", "cc0", "z3", "cs 1247.75 500.5 10 0 \"500",
              // arrows: strokes open back inward from each tip
              "z3", "~1000 500 1002.8978 500.7765", "z3", "~1000 500 1002.8978 499.2235", "z3",
              "z3", "~1500 500 1497.1022 499.2235", "z3", "~1500 500 1497.1022 500.7765"}));
  // The point has replaced p2, so the next added dimension would continue from 1500. The place p3
  // of the dimension line stays.
  ExpectChain(0, 0, 1500, 0, 500, 500);
  EXPECT_EQ(statuses_, (std::vector<std::string>{"処理中です"}));
  EXPECT_FALSE(fs::exists(tempFile_)) << "writing the answer is the close event's";
}

// The mirror case: the point replaces p1 and p2 is kept. The extension line starts at 20 + 2 = 22,
// following the height of the point, but still ends at 502. The text is centred on -150 and starts
// at -150 - 2.25 = -152.25.
TEST_F(AddDimensionTest, WorkedExampleLeftSide) {
  const AddedDimensionOutcome out = Run(-300, 20);
  EXPECT_EQ(out.Result, AddedDimensionResult::Done);
  ExpectLines(
      EmittedLines(jg_),
      Concat(kAttributeLines, {"z3", "-300 22 -300 502", "z3", "-300 500 0 500", "cn1", "cc0", "z3",
                               "cs -152.25 500.5 10 0 \"300", "z3", "~-300 500 -297.1022 500.7765",
                               "z3", "~-300 500 -297.1022 499.2235", "z3", "z3",
                               "~0 500 -2.8978 499.2235", "z3", "~0 500 -2.8978 500.7765"}));
  ExpectChain(-300, 20, 1000, 0, 500, 500);
}

// Here p1 is stored at x = 1000 and p2 at x = 0. Both cases must give the dimension lines and
// stored ends of the two worked examples, so the result does not depend on the order in which the
// ends were stored.
TEST_F(AddDimensionTest, EndsInWrongOrderAreExchangedFirst) {
  struct Case {
    const char* label;
    double ix, iy;
    std::vector<double> dimensionLine;
    std::vector<double> stored;  // p1x, p1y, p2x, p2y
  };
  const Case cases[] = {
      {"right", 1500, 0, {1000, 500, 1500, 500}, {0, 0, 1500, 0}},
      {"left", -300, 20, {-300, 500, 0, 500}, {-300, 20, 1000, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Reset();
    chain_.p1x = 1000;
    chain_.p1y = 0;
    chain_.p2x = 0;
    chain_.p2y = 0;
    ASSERT_EQ(Run(c.ix, c.iy).Result, AddedDimensionResult::Done);
    const auto segments = BareLines(EmittedLines(jg_));
    // An assertion, not an expectation, because the next line indexes the list.
    ASSERT_EQ(segments.size(), 6u);  // extension line, dimension line, four strokes
    EXPECT_EQ(segments[1], c.dimensionLine);
    ExpectChain(c.stored[0], c.stored[1], c.stored[2], c.stored[3], 500, 500);
  }
}

// Only the place along the axis decides: (400, 900) is far off the line and still refused, since
// 400 lies between 0 and 1000. The ends themselves count as inside, with a tolerance that covers
// 5e-11.
TEST_F(AddDimensionTest, PointOnTheChainIsRefusedAndChangesNothing) {
  const std::string hostWrote = "hk0\r\nhp1 1000 0\r\n";
  struct Case {
    const char* label;
    double ix, iy;
  };
  const Case cases[] = {
      {"on the left end", 0, 0},
      {"on the right end", 1000, 0},
      {"between the ends, off the line", 400, 900},
      {"within tolerance left of the left end", -5e-11, 0},
      {"within tolerance right of the right end", 1000 + 5e-11, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes(tempFile_, hostWrote);
    // The chain is not reset between these cases, so each one starts from whatever the refusal
    // before it left. The copy is therefore taken anew each time.
    const ChainState before = chain_;
    const AddedDimensionOutcome out = Run(c.ix, c.iy);
    EXPECT_EQ(out.Result, AddedDimensionResult::RefusedInside);
    EXPECT_EQ(util::ToUtf8(out.Message), kInsideMessage);
    EXPECT_EQ(jg_.t_MemN, 0);
    EXPECT_TRUE(statuses_.empty());
    ExpectChain(before.p1x, before.p1y, before.p2x, before.p2y, before.p3x, before.p3y);
    EXPECT_EQ(chain_.psc, before.psc);
    EXPECT_EQ(chain_.pjk, before.pjk);
    EXPECT_EQ(ReadBytes(tempFile_), hostWrote);
  }
}

TEST_F(AddDimensionTest, ZeroLengthIsRefusedButTheChainHasMoved) {
  // Far from the origin, rotating about two different points rounds differently: this point
  // lies more than 1e-10 left of the chain along the axis, yet its foot on the dimension line
  // rounds onto the foot of the chain's left end.
  jg_.Jikukaku = 17;
  chain_.pjk = 17;
  chain_.p1x = 100000000;
  chain_.p1y = 100000000;
  chain_.p2x = 100000956.30475596;
  chain_.p2y = 100000292.37170473;
  chain_.p3x = 99999853.814147636;
  chain_.p3y = 100000478.15237798;
  const std::string hostWrote = "hk17\r\n";
  WriteBytes(tempFile_, hostWrote);
  // The point is about 3e-8 below the left end, two steps of a double at this size. Along an axis
  // of 17 degrees that is about 3e-8 × sin 17° = 8.7e-9 to the left, which passes the inside check
  // and leaves the zero length to be found later.
  const AddedDimensionOutcome out = Run(100000000, 99999999.99999997);
  EXPECT_EQ(out.Result, AddedDimensionResult::RefusedZeroLength);
  EXPECT_EQ(util::ToUtf8(out.Message), kZeroMessage);
  EXPECT_EQ(jg_.t_MemN, 0);
  EXPECT_TRUE(statuses_.empty());
  EXPECT_EQ(ReadBytes(tempFile_), hostWrote);
  ExpectChain(100000000, 99999999.99999997, 100000956.30475596, 100000292.37170473,
              99999853.814147636, 100000478.15237798);
}

// 1e-9 is past the tolerance at the ends, so the point is accepted. The length is not zero, though
// it prints as 0 in whole numbers: the refusal goes by the computed length, not by the text.
TEST_F(AddDimensionTest, PointJustBeyondAnEndIsDrawn) {
  struct Case {
    const char* label;
    double ix;
    double ax, bx;
  };
  const Case cases[] = {
      {"left", -1e-9, -1e-9, 0},
      {"right", 1000.000000001, 1000, 1000.000000001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Reset();
    ASSERT_EQ(Run(c.ix, 0).Result, AddedDimensionResult::Done);
    const auto lines = EmittedLines(jg_);
    const auto segments = BareLines(lines);
    // extension line, dimension line, two prolongations and four strokes of reversed arrows
    ASSERT_EQ(segments.size(), 8u);
    EXPECT_EQ(segments[1], (std::vector<double>{c.ax, 500, c.bx, 500}));
    const auto text = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.rfind("cs ", 0) == 0; });
    ASSERT_NE(text, lines.end());
    // The last two characters are the quote that opens the value and the value itself, so a text
    // such as 500, which also ends in 0, does not pass.
    EXPECT_EQ(text->substr(text->size() - 2), "\"0");
  }
}

TEST_F(AddDimensionTest, ChainStoredAtAnotherScaleKeepsItsPlaceOnPaper) {
  // Stored at scale 100, reused at scale 50: every stored point halves.
  chain_.psc = 100;
  chain_.p2x = 2000;
  chain_.p3x = 1000;
  chain_.p3y = 1000;
  // The current layer group selects the drawing scale, so the chain is converted by 50 / 100: p2
  // goes from 2000 to 1000 and p3 from (1000, 1000) to (500, 500). Sizes on paper grow by 50: the
  // gap of 2 becomes 100, and the text of 4.5 becomes 225 wide, starting at 1250 - 112.5 = 1137.5.
  jg_.CurLGrp = 3;
  jg_.LGrpScale[3] = 50;
  ASSERT_EQ(Run(1500, 0).Result, AddedDimensionResult::Done);
  ExpectLines(EmittedLines(jg_),
              Concat({"lg3", "ly0", "lc1", "pn1", "lt1", "cn\"$<ＭＳ ゴシック>"},
                     {// paper distances times 50
                      "z3", "1500 100 1500 600", "z3", "1000 500 1500 500", "cn1", "cc0", "z3",
                      "cs 1137.5 525 10 0 \"500", "z3", "~1000 500 1144.8889 538.8229", "z3",
                      "~1000 500 1144.8889 461.1771", "z3", "z3", "~1500 500 1355.1111 461.1771",
                      "z3", "~1500 500 1355.1111 538.8229"}));
  ExpectChain(0, 0, 1500, 0, 500, 500);
  // The chain is stored at the scale and group it was just drawn in, which the next conversion
  // starts from.
  EXPECT_EQ(chain_.psc, 50);
  EXPECT_EQ(chain_.plg, 3);
}

// The old end's extension line was drawn under the stored angle, so it serves again only while
// that angle equals the current one, whole turns aside. Otherwise both are drawn, the left one
// first: old then new on the right side, new then old on the left.
TEST_F(AddDimensionTest, ChangedAxisAngleDrawsBothExtensionLines) {
  struct Case {
    const char* label;
    double storedAxis;
    double ix, iy;
    std::vector<std::vector<double>> extensionLines;
  };
  const std::vector<double> atNewRight = {1500, 2, 1500, 502};
  const std::vector<double> atOldRight = {1000, 2, 1000, 502};
  const std::vector<double> atNewLeft = {-300, 22, -300, 502};
  const std::vector<double> atOldLeft = {0, 2, 0, 502};
  const Case cases[] = {
      {"same angle", 0, 1500, 0, {atNewRight}},
      {"360 apart", 360, 1500, 0, {atNewRight}},
      {"-360 apart", -360, 1500, 0, {atNewRight}},
      {"720 apart", 720, -300, 20, {atNewLeft}},
      {"within tolerance", 5e-11, 1500, 0, {atNewRight}},
      {"beyond tolerance", 1e-9, 1500, 0, {atOldRight, atNewRight}},
      {"10 degrees, right", 10, 1500, 0, {atOldRight, atNewRight}},
      {"10 degrees, left", 10, -300, 20, {atNewLeft, atOldLeft}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Reset();
    chain_.pjk = c.storedAxis;
    ASSERT_EQ(Run(c.ix, c.iy).Result, AddedDimensionResult::Done);
    const auto segments = BareLines(EmittedLines(jg_));
    // The other five are the dimension line and four arrow strokes.
    ASSERT_EQ(segments.size(), c.extensionLines.size() + 5);
    for (std::size_t i = 0; i < c.extensionLines.size(); ++i) {
      EXPECT_EQ(segments[i], c.extensionLines[i]) << "extension line " << i;
    }
    EXPECT_EQ(chain_.pjk, 0);
  }
}

// With a gap of 1 and an overshoot of 3, a line at 500 gives 1 to 503, and a line at -500 gives -1
// to -503. A point level with the line has no direction of its own, and the extension then goes
// up, from 501 to 503.
TEST_F(AddDimensionTest, ExtensionLineRunsTowardsTheDimensionLine) {
  struct Case {
    const char* label;
    double lineY;  // level of the chain's dimension line
    double iy;
    std::vector<double> extension;
  };
  const Case cases[] = {
      {"point below the line", 500, 0, {1500, 1, 1500, 503}},
      {"point above the line", -500, 0, {1500, -1, 1500, -503}},
      {"point at the line's level", 500, 500, {1500, 501, 1500, 503}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Reset();
    // Different gap and overshoot tell the two ends of an extension line apart.
    options_.PointGap = 1;
    options_.ExtOver = 3;
    chain_.p3y = c.lineY;
    ASSERT_EQ(Run(1500, c.iy).Result, AddedDimensionResult::Done);
    const auto segments = BareLines(EmittedLines(jg_));
    ASSERT_GE(segments.size(), 2u);
    EXPECT_EQ(segments[0], c.extension);
    EXPECT_EQ(segments[1], (std::vector<double>{1000, c.lineY, 1500, c.lineY}));
  }
}

TEST_F(AddDimensionTest, VerticalAxisTurnsTheWholeDimension) {
  // Axis angle 90: "horizontal" runs up the sheet, the chain's line lies to its left.
  jg_.Jikukaku = 90;
  chain_.pjk = 90;
  chain_.p2x = 0;
  chain_.p2y = 1000;
  chain_.p3x = -500;
  chain_.p3y = 500;
  ASSERT_EQ(Run(0, 1500).Result, AddedDimensionResult::Done);
  ExpectLines(EmittedLines(jg_),
              Concat(kAttributeLines,
                     {"z3", "~-2 1500 -502 1500", "z3", "~-500 1000 -500 1500", "cn1", "cc0", "z3",
                      "~cs -500.5 1247.75 0 10 \"500", "z3", "~-500 1000 -500.7765 1002.8978", "z3",
                      "~-500 1000 -499.2235 1002.8978", "z3", "z3",
                      "~-500 1500 -499.2235 1497.1022", "z3", "~-500 1500 -500.7765 1497.1022"}));
  // The turn by 90 degrees can leave a little rounding, hence the small margin.
  EXPECT_NEAR(chain_.p2y, 1500, 1e-12);
}

TEST_F(AddDimensionTest, DimensionObjectAndTextTypeRestoredAfterwards) {
  jg_.CurMjs = 0;
  jg_.CurMjsW = 2.5;
  jg_.CurMjsH = 3;
  jg_.CurMjsD = 0.5;
  jg_.CurMjsC = 4;
  // Text type 3 makes the value 7.5 wide, so it starts at 1250 - 7.5 / 2 = 1246.25 instead of the
  // 1247.75 of the designed text.
  jg_.Mojisyu[3] = TJwwMojisyu{4, 4, 1, 5};
  options_.TextStyle = 3;
  options_.DimObject = true;
  options_.StartKind = 2;
  options_.EndKind = 7;
  options_.MarkScale = 1.5;
  ASSERT_EQ(Run(1500, 0).Result, AddedDimensionResult::Done);
  ExpectLines(
      EmittedLines(jg_),
      Concat(kAttributeLines, {"z3", "1500 2 1500 502",
                               // one dimension object: no attribute flag, no base point of its own
                               "cn3", "msg", "1000 500 1500 500", "cs 1246.25 500.5 10 0 \"500",
                               "z3", "~pt 1000 500 1.5 180 2", "z3", "z3", "pt 1500 500 1.5 0 7",
                               // the host's free text type comes back
                               "cn0 2.5 3 0.5 4"}));
}

TEST_F(AddDimensionTest, ReversedPointMarkersAreProlongedByTheScaledDistance) {
  // At scale 100 a "□" and a "△" of scale 2 need 1750 drawing units; 1000 is too short.
  jg_.LGrpScale[0] = 100;
  chain_.psc = 100;
  chain_.p2x = 100000;
  chain_.p3x = 50000;
  chain_.p3y = 50000;
  options_.StartKind = 2;
  options_.EndKind = 1;
  options_.MarkScale = 2;
  // The prolongation is a paper distance: 2 × 100 = 200 units, from 100000 back to 99800 and from
  // 101000 on to 101200. The markers turn round as well, to angle 0 at the start and 180 at the
  // end.
  options_.RevOver = 2;
  ASSERT_EQ(Run(101000, 0).Result, AddedDimensionResult::Done);
  const auto lines = EmittedLines(jg_);
  // Guards the step back by nine from the end of the list. Only that tail is compared, since the
  // prolongations and markers come last.
  ASSERT_GE(lines.size(), 9u);
  ExpectLines(std::vector<std::string>(lines.end() - 9, lines.end()),
              {"z3", "~100000 50000 99800 50000", "z3", "~pt 100000 50000 2 0 2", "z3", "z3",
               "~101000 50000 101200 50000", "z3", "~pt 101000 50000 2 180 1"},
              1e-6);
}

TEST_F(AddDimensionTest, UnusableInputsAreRefusedAndChangeNothing) {
  const char kNoPoint[] =
      "Jw_cadから渡されたデータ（JWC_TEMP.TXT）に指示点がありません。\n"
      "Jw_cadの【その他】→【外部変形】でqv42.batを選び、追加する寸法線の端点を指示し直して下さい。";
  const char kNotFinite[] =
      "座標の値が大きすぎるため、寸法を計算出来ません。\n"
      "指示点と、前回作図した寸法線の位置を確かめて下さい。";
  constexpr double kMax = 1.7976931348623157e308;
  struct Case {
    const char* label;
    std::function<void(TJGdata&, ChainState&)> arrange;
    double ix, iy;
    bool pointGiven;
    AddedDimensionResult result;
    const char* message;
  };
  const Case cases[] = {
      // Without the point, the zeros in its place would draw a dimension to the origin.
      {"no indicated point, chain away from the origin",
       [](TJGdata&, ChainState& c) {
         c.p1x = 5000;
         c.p2x = 6000;
       },
       0, 0, false, AddedDimensionResult::RefusedNoPoint, kNoPoint},
      {"a chain stored at a tiny scale, reused at a huge one",
       [](TJGdata& jg, ChainState& c) {
         // The conversion factor is 1e300 / 1e-8 = 1e308, so the right end at 1000 overflows
         // although every input is finite.
         jg.LGrpScale[0] = 1e300;
         c.psc = 1e-8;
       },
       -1e300, 0, true, AddedDimensionResult::RefusedNotFinite, kNotFinite},
      {"a dimension longer than the largest number",
       [](TJGdata&, ChainState& c) {
         // From -1e308 to 1e308 is a length of 2e308, more than a double can hold.
         c.p1x = 1e308;
         c.p2x = 1.5e308;
       },
       -1e308, 0, true, AddedDimensionResult::RefusedNotFinite, kNotFinite},
      {"a point that overflows once turned to the axis",
       [](TJGdata& jg, ChainState& c) { jg.Jikukaku = c.pjk = 45; }, kMax, kMax, true,
       AddedDimensionResult::RefusedNotFinite, kNotFinite},
  };
  const std::string hostWrote = "hq\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Reset();
    WriteBytes(tempFile_, hostWrote);
    c.arrange(jg_, chain_);
    // Copied after arrange has run, so the comparison is with the chain of this case and not with
    // the one from Reset.
    const ChainState before = chain_;
    AddedDimensionOutcome out;
    if (c.pointGiven) {
      out = Run(c.ix, c.iy);
    } else {
      // Run cannot be used here, because it marks point 1 as given. After Reset the mark is still
      // unset.
      out = AddDimension(options_, jg_, chain_, nullptr);
    }
    EXPECT_EQ(out.Result, c.result);
    EXPECT_EQ(util::ToUtf8(out.Message), c.message);
    EXPECT_EQ(jg_.t_MemN, 0) << "nothing emitted";
    EXPECT_TRUE(statuses_.empty());
    EXPECT_EQ(ReadBytes(tempFile_), hostWrote);
    ExpectChain(before.p1x, before.p1y, before.p2x, before.p2y, before.p3x, before.p3y);
    EXPECT_EQ(chain_.psc, before.psc);
    EXPECT_EQ(chain_.pjk, before.pjk);
  }
}

TEST_F(AddDimensionTest, HugeButFiniteGeometryIsStillDrawn) {
  // Near the largest number, but every point, length and place stays finite.
  const AddedDimensionOutcome out = Run(1e307, 0);
  EXPECT_EQ(out.Result, AddedDimensionResult::Done);
  ExpectChain(0, 0, 1e307, 0, 500, 500);
  const std::vector<std::string> lines = EmittedLines(jg_);
  // This looks for the exact text of the line, without a tolerance, so a second end that strayed
  // from 500 would not be found.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "1000 500 1E307 500"), lines.end())
      << "the dimension line stays horizontal";
}

}  // namespace
