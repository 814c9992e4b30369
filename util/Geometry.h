#pragma once
// Points and angles in the drawing plane. Angles are degrees counter-clockwise unless a name
// says radians.

#include "util/Tolerances.h"

namespace util {

/// The degree-to-radian factor these routines use: 3.14159265358979 / 180, a hair below pi/180.
constexpr long double kDegToRad = 0.017453292519943277778L;
/// The full circle these routines use, slightly below 2*pi.
constexpr long double kFullCircleRad = 6.28318530717958L;
/// pi in extended precision, for callers that convert degrees with the true value.
constexpr long double kPi = 3.141592653589793238462643383279502884L;

void SwapFloat(double& a, double& b);
/// Rotates (x, y) about (cx, cy) by ang degrees into (rx, ry).
void RotatePoint(double x, double y, double cx, double cy, double ang, double& rx, double& ry);
/// Direction of (dx, dy) in radians, in [0, 2*pi).
double VectorAngleRad(double dx, double dy);
/// Direction of (dx, dy) in degrees, in [0, 360).
double VectorAngleDeg(double dx, double dy);
/// ang brought into [0, 360); values within 1e-10 of 0 or 360 become 0. Finite input only.
double NormalizeAngle(double ang);
double PointDistance(double x1, double y1, double x2, double y2);
/// |a - b| <= 1e-10.
bool FloatEqual(double a, double b);

}  // namespace util
