/*
 * Plane geometry on doubles: most steps run in long double and round to double on return.
 * Directions and angles that land within a tolerance of zero collapse to exactly 0.
 */
#include "util/Geometry.h"

#include <cmath>
#include <utility>

namespace util {

void SwapFloat(double& a, double& b) { std::swap(a, b); }

// The inputs are copies, so rx and ry may refer to the caller's own x and y.
void RotatePoint(double x, double y, double cx, double cy, double ang, double& rx, double& ry) {
  const long double radians = ang * kDegToRad;
  const long double c = std::cos(radians);
  const long double s = std::sin(radians);
  const long double dx = static_cast<long double>(x) - cx;
  const long double dy = static_cast<long double>(y) - cy;
  rx = static_cast<double>(cx + c * dx - s * dy);
  ry = static_cast<double>(cy + s * dx + c * dy);
}

double VectorAngleRad(double dx, double dy) {
  if (std::fabs(dx) < kDirectionEpsilon && std::fabs(dy) < kDirectionEpsilon) return 0;
  long double t = std::atan2(static_cast<long double>(dy), static_cast<long double>(dx));
  // Tested before the wrap below, so an angle of -1e-12 gives 0 rather than almost a full circle.
  if (FloatEqual(0, static_cast<double>(t))) return 0;
  // atan2 gives negative angles below the x axis: (0, -1) yields about -1.5708, which becomes
  // 4.7124.
  if (t < 0) t += kFullCircleRad;
  return static_cast<double>(t);
}

double VectorAngleDeg(double dx, double dy) {
  return static_cast<double>(VectorAngleRad(dx, dy) / kDegToRad);
}

double NormalizeAngle(double ang) {
  if (!std::isfinite(ang)) return 0;
  // Stepping by whole turns would take forever on a huge angle; bring it near the range first.
  if (std::fabs(ang) > 36000)
    ang = static_cast<double>(std::fmod(static_cast<long double>(ang), 360.0L));
  while (ang < 0) ang = static_cast<double>(static_cast<long double>(ang) + 360);
  while (ang >= 360) ang = static_cast<double>(static_cast<long double>(ang) - 360);
  const double magnitude = std::fabs(ang);
  // Catches values just under a full turn too: 359.99999999995 becomes 0.
  if (magnitude <= kGeomEpsilon || std::fabs(magnitude - 360) <= kGeomEpsilon) return 0;
  return ang;
}

double PointDistance(double x1, double y1, double x2, double y2) {
  const long double dx = static_cast<long double>(x1) - x2;
  const long double dy = static_cast<long double>(y1) - y2;
  return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

bool FloatEqual(double a, double b) {
  // The tolerance is absolute, so around 1e9, where neighbouring doubles lie about 1e-7 apart,
  // only identical values match.
  return std::fabs(static_cast<long double>(a) - b) <= kGeomEpsilon;
}

}  // namespace util
