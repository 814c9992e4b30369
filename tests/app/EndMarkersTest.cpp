#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EmittedLines.h"
#include "app/EndMarkers.h"
#include "exchange/TJGdata.h"

namespace {

using apptest::EmittedLines;
using apptest::ExpectLines;

DimOptions ArrowOptions() {
  DimOptions o;
  o.StartKind = 0;
  o.EndKind = 0;
  o.ArrowLen = 3;
  o.ArrowAng = 15;
  o.MarkScale = 1;
  return o;
}

TEST(MarkerFootprintTest, TableTimesMarkScaleForPointMarkersTimesScale) {
  DimOptions o = ArrowOptions();
  o.MarkScale = 2;
  const double root2 = std::sqrt(2.0);
  struct Case {
    int kind;
    double expected;
  };
  // MarkScale 2 at scale 100: the line arrow ignores MarkScale, point markers do not.
  const Case cases[] = {
      {0, 3 * std::cos(15 * 3.14159265358979323846 / 180) * 100},
      {1, 1500},
      {2, 250},
      {3, 250},
      {4, 250},
      {5, 250},
      {6, 1500},
      {7, 250},
      {8, 250 * root2},
      {9, 1500},
      {10, 250 * root2},
      {11, 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    EXPECT_NEAR(MarkerFootprint(c.kind, o, 100), c.expected, 1e-9);
  }
  EXPECT_NEAR(MarkerFootprint(0, ArrowOptions(), 1), 2.897777, 1e-6);
}

TEST(MarkerFootprintTest, ReversedOnlyWhenStrictlyLongerThanTheLine) {
  const DimOptions arrows = ArrowOptions();
  // Adding the two footprints here gives the exact limit, about 5.7956. A line of just that length
  // keeps its markers inside, and the next smaller double reverses them.
  const double sum = MarkerFootprint(0, arrows, 1) + MarkerFootprint(0, arrows, 1);
  DimOptions points = ArrowOptions();
  // Different kinds at the two ends show that both footprints are added: 250 + 1500 = 1750 at
  // scale 100.
  points.StartKind = 2;  // "□"
  points.EndKind = 1;    // "△"
  points.MarkScale = 2;
  struct Case {
    const char* label;
    const DimOptions* options;
    double scale;
    double length;
    bool reversed;
  };
  const Case cases[] = {
      {"arrows, 5.79", &arrows, 1, 5.79, true},
      {"arrows, 5.80", &arrows, 1, 5.80, false},
      {"arrows, exactly both footprints", &arrows, 1, sum, false},
      {"arrows, a hair shorter", &arrows, 1, std::nextafter(sum, 0.0), true},
      {"points at scale 100, 1749.9", &points, 100, 1749.9, true},
      {"points at scale 100, 1750", &points, 100, 1750, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(MarkersReversed(*c.options, c.scale, c.length), c.reversed);
  }
}

TEST(EndMarkerAnglesTest, OutwardThroughEachEndOrInwardWhenReversed) {
  struct Case {
    const char* label;
    double ax, ay, bx, by;
    bool reversed;
    double start, end;
  };
  const Case cases[] = {
      {"along +x", 0, 0, 10, 0, false, 180, 0},
      {"along +x, reversed", 0, 0, 10, 0, true, 0, 180},
      {"along -x", 10, 5, 0, 5, false, 0, 180},
      {"along +y", 0, 0, 0, 10, false, 270, 90},
      {"along +y, reversed", 0, 0, 0, 10, true, 90, 270},
      {"along 30 degrees, reversed", 0, 0, std::sqrt(3.0), 1, true, 30, 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const MarkerAngles a = EndMarkerAngles(c.ax, c.ay, c.bx, c.by, c.reversed);
    // An angle just below 360 is as good as 0.
    EXPECT_NEAR(std::remainder(a.Start - c.start, 360.0), 0.0, 1e-9);
    EXPECT_NEAR(std::remainder(a.End - c.end, 360.0), 0.0, 1e-9);
    EXPECT_GE(a.Start, 0.0);
    EXPECT_LT(a.Start, 360.0);
    EXPECT_GE(a.End, 0.0);
    EXPECT_LT(a.End, 360.0);
  }
}

TEST(EndMarkerAnglesTest, AReversedDirectionPastTheWrapIsRoundedOnce) {
  // A dimension about 2.1 degrees off the x axis: the start end points at 182.09999999999982
  // (the direction's double), reversed 362.09999999999982, which wraps. The turned direction is
  // that double minus 180 exactly, rounded once (worked out in exact rational arithmetic); a sum
  // rounded to a double before the wrap keeps only the bits a number above 256 holds and comes
  // out as 2.0999999999997954, a different last digit in the answer.
  const double bx = 999.3283937786563;
  const double by = 36.64370870655627;
  const MarkerAngles turned = EndMarkerAngles(0, 0, bx, by, true);
  EXPECT_EQ(turned.Start, 2.099999999999824);
  const MarkerAngles outward = EndMarkerAngles(0, 0, bx, by, false);
  EXPECT_EQ(outward.Start, 182.09999999999982);
}

TEST(EmitEndMarkerTest, LineArrowStrokesOpenBackFromTheTip) {
  struct Case {
    const char* label;
    double qx, qy, angle;
    bool reversed;
    double revOver;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // Start of (0, 0)-(10, 0): marker points outward (180), strokes run back inward.
      {"start, not reversed",
       0,
       0,
       180,
       false,
       2,
       {"z3", "~0 0 2.8978 0.7765", "z3", "~0 0 2.8978 -0.7765"}},
      // Far end of (0, 0)-(10, 0).
      {"far end, not reversed",
       10,
       0,
       0,
       false,
       2,
       {"z3", "~10 0 7.1022 -0.7765", "z3", "~10 0 7.1022 0.7765"}},
      // Start of (0, 0)-(4, 0) reversed: prolonged outward, strokes point outward from the end.
      {"start, reversed",
       0,
       0,
       0,
       true,
       2,
       {"z3", "~0 0 -2 0", "z3", "~0 0 -2.8978 -0.7765", "z3", "~0 0 -2.8978 0.7765"}},
      {"far end, reversed",
       4,
       0,
       180,
       true,
       2,
       {"z3", "~4 0 6 0", "z3", "~4 0 6.8978 0.7765", "z3", "~4 0 6.8978 -0.7765"}},
      {"reversed without prolongation",
       0,
       0,
       0,
       true,
       0,
       {"z3", "~0 0 -2.8978 -0.7765", "z3", "~0 0 -2.8978 0.7765"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata jg;
    jg.S_Init();
    EmitEndMarker(jg, c.qx, c.qy, c.angle, 0, c.reversed, ArrowOptions(), DrawingLength(c.revOver),
                  1);
    ExpectLines(EmittedLines(jg), c.expected);
  }
}

TEST(EmitEndMarkerTest, ArrowLengthScalesButPointMarkerScaleGoesUnscaled) {
  TJGdata jg;
  jg.S_Init();
  DimOptions o = ArrowOptions();
  o.MarkScale = 2;
  const DrawingLength revOver(200);  // a drawing length: not scaled again
  EmitEndMarker(jg, 0, 0, 180, 0, false, o, revOver, 100);
  EmitEndMarker(jg, 1000, 0, 180, 5, true, o, revOver, 100);
  EmitEndMarker(jg, 1000, 0, 90, 11, false, o, revOver, 100);
  ExpectLines(EmittedLines(jg),
              {"z3", "~0 0 289.7777 77.6457", "z3", "~0 0 289.7777 -77.6457", "z3",
               "~1000 0 1200 0", "z3", "pt 1000 0 2 180 5", "z3", "pt 1000 0 2 90 11"});
}

}  // namespace
