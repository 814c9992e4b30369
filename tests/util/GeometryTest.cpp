/*
 * Tests the plane helpers of util/Geometry.h with hand-computed results. The larger tests loop
 * over a table of cases and put each input into a SCOPED_TRACE, so a failure names its row.
 * EXPECT_EQ stands where the result must be exact, EXPECT_NEAR where rounding is allowed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "util/Geometry.h"

namespace util {
namespace {

TEST(GeometryTest, SwapFloatExchanges) {
  double a = 1.5, b = -2;
  SwapFloat(a, b);
  EXPECT_EQ(a, -2);
  EXPECT_EQ(b, 1.5);
}

TEST(GeometryTest, RotatePointTurnsCounterClockwiseAboutTheCentre) {
  struct Case {
    double x, y, cx, cy, ang, rx, ry;
  } cases[] = {
      {1, 0, 0, 0, 90, 0, 1},
      {1, 0, 0, 0, -90, 0, -1},
      {2, 3, 1, 1, 180, 0, -1},
      {5, 1, 3, 1, 45, 3 + std::sqrt(2.0), 1 + std::sqrt(2.0)},
      {7.25, -3, 7.25, -3, 123.4, 7.25, -3},  // the centre stays where it is
      {1, 0, 0, 0, 360, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " by " + std::to_string(c.ang));
    // Starting from NaN makes an output that RotatePoint leaves unwritten fail, since EXPECT_NEAR
    // does not accept NaN.
    double rx = NAN, ry = NAN;
    RotatePoint(c.x, c.y, c.cx, c.cy, c.ang, rx, ry);
    EXPECT_NEAR(rx, c.rx, 1e-14);
    EXPECT_NEAR(ry, c.ry, 1e-14);
  }
}

TEST(GeometryTest, RotatePointUsesTheToolsDegreeFactor) {
  // With the factor a hair below pi/180, half a turn of a far point misses the exact mirror
  // image by about 3e-15 of the radius.
  double rx = 0, ry = 0;
  RotatePoint(1e6, 0, 0, 0, 180, rx, ry);
  // A shortfall of 3.23e-15 rad at radius 1e6 gives 3.23e-9. With pi as a plain double y would be
  // about 1.2e-10, outside this band.
  EXPECT_NEAR(ry, 3.23e-9, 0.01e-9);
  EXPECT_NEAR(rx, -1e6, 1e-6);
}

TEST(GeometryTest, VectorAngles) {
  struct Case {
    double dx, dy, degrees;
  } cases[] = {
      {1, 0, 0},         {0, 1, 90}, {-4, 0, 180},   {0, -1, 270},  {1, 1, 45},       {-1, -1, 225},
      {1e-15, 1e-15, 0}, {0, 0, 0},  {1, -1e-12, 0}, {1, 1e-12, 0}, {-1e-13, 0, 180}, {3, -3, 315},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    // The arctangent of {1, 1e-12} is about 5.7e-11 degrees, so passing at 1e-12 needs such a
    // small dy to count as zero.
    EXPECT_NEAR(VectorAngleDeg(c.dx, c.dy), c.degrees, 1e-12);
    EXPECT_NEAR(VectorAngleRad(c.dx, c.dy), c.degrees * static_cast<double>(kDegToRad), 1e-14);
  }
}

TEST(GeometryTest, DirectionJustBelowTheAxisIsJustBelow360) {
  const double degrees = VectorAngleDeg(1, -1e-9);
  EXPECT_LT(degrees, 360);
  EXPECT_NEAR(degrees, 360 - 1e-9 / kDegToRad, 1e-9);
  // The full circle is the decimal 6.28318530717958, below 2*pi.
  EXPECT_EQ(VectorAngleRad(1, -1e-9), static_cast<double>(-1e-9L + kFullCircleRad));
}

TEST(GeometryTest, NormalizeAngle) {
  struct Case {
    double ang, expected;
  } cases[] = {
      {-30, 330},
      {720, 0},
      {359.99999999995, 0},
      {1e-11, 0},
      {-1e-11, 0},
      {360, 0},
      {0, 0},
      {45, 45},
      {-720.5, 359.5},
      {1080 + 12.5, 12.5},
      {359.9999999, 359.9999999},
  };
  for (const auto& c : cases) {
    // Values close to a full turn snap to 0: 359.99999999995 does, being 5e-11 short, while
    // 359.9999999, 1e-7 short, stays.
    SCOPED_TRACE(c.ang);
    EXPECT_NEAR(NormalizeAngle(c.ang), c.expected, 1e-12);
  }
}

TEST(GeometryTest, NormalizeAngleEndsForHugeAngles) {
  // At 1e20 and beyond, adding or subtracting 360 leaves a double unchanged, so a loop of single
  // turns would not end.
  for (double ang : {1e300, -1e300, 1e20, -123456789.75}) {
    SCOPED_TRACE(ang);
    const double normal = NormalizeAngle(ang);
    EXPECT_GE(normal, 0);
    EXPECT_LT(normal, 360);
  }
  // Taking out 342935 full turns leaves -189.75, and one more turn gives 170.25.
  EXPECT_NEAR(NormalizeAngle(-123456789.75), 170.25, 1e-6);
}

TEST(GeometryTest, DistanceAndTolerantEquality) {
  EXPECT_EQ(PointDistance(1, 2, 4, 6), 5);
  EXPECT_EQ(PointDistance(-3, 0, -3, 0), 0);
  EXPECT_DOUBLE_EQ(PointDistance(0, 0, 1e200, 1e200),
                   std::sqrt(2.0) * 1e200);  // no overflow in the squares
  // These two lines place the tolerance between 5e-11 and 2e-10.
  EXPECT_TRUE(FloatEqual(1, 1 + 5e-11));
  EXPECT_FALSE(FloatEqual(1, 1 + 2e-10));
  EXPECT_TRUE(FloatEqual(-3, -3));
  EXPECT_FALSE(FloatEqual(0, 1e-9));
}

}  // namespace
}  // namespace util
