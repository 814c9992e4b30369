/*
 * Checks how a dimension's text is chosen, written and placed. SelectDimTextStyle picks the text
 * size from the options or the host's data, MakeDimText turns a length into the string, and
 * DimTextAngle and PlaceDimText decide where and at what angle it is drawn. The tests are tables
 * of cases run in a loop, with expected values given as literals or worked out from the case's own
 * numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/DimText.h"
#include "exchange/TJGdata.h"
#include "util/Text.h"

namespace {

using util::FromUtf8;
using util::ToUtf8;

constexpr double kPi = 3.14159265358979323846;

TEST(SelectDimTextStyleTest, PicksTheChosenOrTheHostsCurrentTextType) {
  TJGdata jg;
  for (int k = 1; k <= 10; ++k) {
    // Each type gets values derived from its number, so a result shows which type it came from:
    // type 5 is 5.0, 5.5, 0.5 and 105. Types count from 1, and slot 0 is left alone.
    jg.Mojisyu[static_cast<std::size_t>(k)] = TJwwMojisyu{k * 1.0, k + 0.5, k / 10.0, 100 + k};
  }
  jg.CurMjsW = 4.5;
  jg.CurMjsH = 5.5;
  jg.CurMjsD = 0.25;
  jg.CurMjsC = 7;
  struct Case {
    const char* label;
    int textStyle;
    int curMjs;
    DimTextStyle expected;
  };
  // A textStyle above 0 wins over the host's number. With 0 the host's CurMjs decides: 1 to 10
  // names a type, 0 takes the free size from the CurMjs fields, and the numbers outside that range
  // tried here fall back to type 1.
  const Case cases[] = {
      {"type 3 chosen, host on 5", 3, 5, {3, 3.0, 3.5, 0.3, 103}},
      {"type 10 chosen", 10, 0, {10, 10.0, 10.5, 1.0, 110}},
      {"host's current type 5", 0, 5, {5, 5.0, 5.5, 0.5, 105}},
      {"host's free size", 0, 0, {0, 4.5, 5.5, 0.25, 7}},
      {"host's number 12 names no type", 0, 12, {1, 1.0, 1.5, 0.1, 101}},
      {"host's number -1 names no type", 0, -1, {1, 1.0, 1.5, 0.1, 101}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    jg.CurMjs = c.curMjs;
    const DimTextStyle s = SelectDimTextStyle(c.textStyle, jg);
    EXPECT_EQ(s.Mjs, c.expected.Mjs);
    EXPECT_EQ(s.W, c.expected.W);
    EXPECT_EQ(s.H, c.expected.H);
    EXPECT_EQ(s.D, c.expected.D);
    EXPECT_EQ(s.C, c.expected.C);
  }
}

TEST(MakeDimTextTest, RoundsAndFormatsTheValue) {
  struct Case {
    const char* label;
    double length;
    int precision;
    int rounding;
    bool showZeros;
    bool unitMetre;
    bool grouping;
    bool fullWidth;
    const char* expected;
  };
  // Rounding 0 truncates, 1 raises and 2 rounds half up. The result follows the double actually
  // held, not the decimal typed: 2.675 is stored just below itself and gives 2.67, and 0.29
  // truncates to 0.28. Raising 12.305 to two places leaves half a unit over and gives 12.31, while
  // 12.3005 leaves only 0.05 of a unit and stays at 12.3.
  const Case cases[] = {
      {"plain", 1234.5, 3, 2, false, false, false, false, "1234.5"},
      {"zeros kept", 1234.5, 3, 2, true, false, false, false, "1234.500"},
      {"grouped", 1234.5, 3, 2, false, false, true, false, "1,234.5"},
      {"grouped with zeros", 1234.5, 3, 2, true, false, true, false, "1,234.500"},
      {"full width", 1234.5, 3, 2, false, false, false, true, "１２３４．５"},
      {"full width grouped", 1234.5, 3, 2, false, false, true, true, "１，２３４．５"},
      {"no decimals, half up", 1234.5, 0, 2, false, false, false, false, "1235"},
      {"no decimals, truncated", 1234.5, 0, 0, false, false, false, false, "1234"},
      // 1.2345 is held slightly below its decimal value, so half up stays at 1.234.
      {"metres", 1234.5, 3, 2, false, true, false, false, "1.234"},
      {"metres, zeros kept", 500, 3, 2, true, true, false, false, "0.500"},
      {"2.675 half up", 2.675, 2, 2, false, false, false, false, "2.67"},
      {"0.29 truncated", 0.29, 2, 0, false, false, false, false, "0.28"},
      {"raised", 12.305, 2, 1, false, false, false, false, "12.31"},
      {"remainder below a tenth is not raised", 12.3005, 2, 1, false, false, false, false, "12.3"},
      {"point goes with the zeros", 500, 3, 2, false, false, false, false, "500"},
      {"tiny length", 1e-9, 0, 2, false, false, false, false, "0"},
      {"eight decimals", 0.123456789, 8, 2, true, false, false, false, "0.12345679"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh object for each case, so no setting carries over; prefix, suffix and unit keep their
    // defaults, which must add nothing to the text.
    DimOptions o;
    o.Precision = c.precision;
    o.Rounding = c.rounding;
    o.ShowZeros = c.showZeros;
    o.UnitMetre = c.unitMetre;
    o.Grouping = c.grouping;
    o.FullWidth = c.fullWidth;
    EXPECT_EQ(ToUtf8(MakeDimText(c.length, o)), c.expected);
  }
}

TEST(MakeDimTextTest, AddsPrefixUnitAndSuffixUnconverted) {
  struct Case {
    const char* label;
    const char* prefix;
    const char* suffix;
    bool addUnit;
    bool unitMetre;
    bool fullWidth;
    const char* expected;
  };
  // FullWidth converts the number alone. The unit is a half-width mm or a full-width ｍ whatever
  // that flag says, and prefix and suffix keep the characters they were given.
  const Case cases[] = {
      {"all of them, full width", "R=", "(参考)", true, false, true, "R=１２３４．５mm(参考)"},
      {"metre unit is full width", "", "", true, true, false, "1.234ｍ"},
      {"metre unit with a half-width number", "L", "", true, true, true, "L１．２３４ｍ"},
      {"no unit", "R=", "", false, false, false, "R=1234.5"},
      {"blanks and control characters only count as none", " 　\t", " ", true, false, false,
       "1234.5mm"},
      {"other blanks are kept as typed", " A ", "　B", false, false, false, " A 1234.5　B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DimOptions o;
    o.Precision = 3;
    o.Rounding = 2;
    o.Prefix = FromUtf8(c.prefix);
    o.Suffix = FromUtf8(c.suffix);
    o.AddUnit = c.addUnit;
    o.UnitMetre = c.unitMetre;
    o.FullWidth = c.fullWidth;
    EXPECT_EQ(ToUtf8(MakeDimText(1234.5, o)), c.expected);
  }
}

TEST(PlaceDimTextTest, TextNeverReadsUpsideDown) {
  struct Case {
    double axis;
    double expected;
  };
  // Directions above 90 and up to 270 are turned by half a turn, and results are brought below
  // 360: 200 becomes 20, 180 becomes 0, and 300 stays as it is.
  const Case cases[] = {
      {0, 0},
      {45, 45},
      {90, 90},
      {135, 315},
      {180, 0},
      {200, 20},
      {270, 90},
      {300, 300},
      {359, 359},
      {360, 0},
      {-45, 315},
      // Within the tolerance above 90 the text still reads bottom-up; beyond it, it turns.
      {90.00000000005, 90.00000000005},
      {90.0000000002, 270.0000000002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("J = " + std::to_string(c.axis));
    // Must stay far tighter than the 5e-11 by which one case exceeds 90. The comparison does not
    // wrap, so 360 would fail where 0 is expected.
    EXPECT_NEAR(DimTextAngle(c.axis), c.expected, 1e-12);
  }
}

TEST(PlaceDimTextTest, CentresTheTextAboveTheLineForTheReader) {
  // Half-width characters count half the width plus spacing, full-width ones all of it.
  struct Case {
    const char* label;
    double axis;
    const char* text;
    double w, d, scale, gap;
    double expectedWidth;  // paper mm
    double theta;
  };
  // Spacing is halved along with the width for half-width characters: "500" with w 3 and d 1 is 3
  // * (3 + 1) / 2 = 6, and the full-width digits give 3 * (3 + 1) = 12.
  const Case cases[] = {
      {"horizontal", 0, "500", 3, 0, 1, 0.5, 4.5, 0},
      {"scaled, with spacing", 0, "500", 3, 1, 50, 25, 6.0, 0},
      {"full width", 0, "５００", 3, 1, 1, 0.5, 12.0, 0},
      {"axis 135 reads along 315", 135, "12", 2, 0, 10, 5, 2.0, 315},
      {"axis 270 reads bottom-up", 270, "12", 2, 0, 10, 5, 2.0, 90},
      {"axis 200 reads along 20", 200, "12", 2, 0, 10, 5, 2.0, 20},
  };
  // The midpoint is (200, 80), which the expectations below use. The ends stay put while the axis
  // varies, so the angle has to come from the axis argument and not from the ends.
  const double ax = 100, ay = 200, bx = 300, by = -40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The gap is passed as a drawing length and is not multiplied by the scale, unlike the text
    // width: the scaled case moves back 6 * 50 / 2 = 150 but up only 25, to (50, 105).
    const DimTextPlacement p = PlaceDimText(ax, ay, bx, by, FromUtf8(c.text), c.w, c.d, c.scale,
                                            c.axis, DrawingLength(c.gap));
    const double ux = std::cos(c.theta * kPi / 180), uy = std::sin(c.theta * kPi / 180);
    // Back half the drawn width along the reading direction, and up by the gap.
    const double half = c.expectedWidth * c.scale / 2;
    // Up for the reader is the reading direction turned a quarter left, (-uy, ux). For axis 270
    // the text reads along 90, so the gap of 5 moves it to x = 195 and half the width of 10 moves
    // it to y = 70.
    EXPECT_NEAR(p.Tx, 200 - half * ux - c.gap * uy, 1e-9);
    EXPECT_NEAR(p.Ty, 80 - half * uy + c.gap * ux, 1e-9);
    // The direction comes back as a vector of fixed length 10, whatever the scale or text width.
    EXPECT_NEAR(p.Vx, 10 * ux, 1e-12);
    EXPECT_NEAR(p.Vy, 10 * uy, 1e-12);
  }
}

}  // namespace
