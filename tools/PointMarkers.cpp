#include "tools/PointMarkers.h"

#include <cmath>
#include <vector>

#include "util/Geometry.h"

namespace hostsim {

namespace {

constexpr double kPi = static_cast<double>(util::kPi);
// Sizes in paper millimetres at scale 1: the lengths the tool allows for each marker along the
// dimension line (an arrow 7.5, a box or dot 1.25, a slash or tilde the diagonal of a 1.25 box),
// so that a picture shows what the tool expected to fit between two ends.
constexpr double kArrowLength = 7.5;
constexpr double kSmallSize = 1.25;
/// Half the opening of an arrow head, degrees.
constexpr double kArrowHalfAngle = 10.0;

/// A marker's own frame: +x is its direction, an arrow's tip is at the origin; with the sizes
/// and pens every shape of it is drawn with.
struct MarkerFrame {
  Point Centre;
  double Angle = 0.0;  ///< direction, radians
  double Arrow = 0.0, Wing = 0.0, Half = 0.0;
  Style Outline, Filled;

  Point At(double u, double v) const {
    return Point{Centre.X + u * std::cos(Angle) - v * std::sin(Angle),
                 Centre.Y + u * std::sin(Angle) + v * std::cos(Angle)};
  }
};

/// The arrows: hollow (1, and the host's second code 11), filled (6), open (9). False for
/// other codes.
bool DrawArrow(SvgCanvas& canvas, const MarkerFrame& f, int code) {
  const double arrow = f.Arrow, wing = f.Wing;
  switch (code) {
    case 1:
    case 11:
      canvas.Polygon("", {f.At(0, 0), f.At(-arrow, wing), f.At(-arrow, -wing)}, f.Outline);
      return true;
    case 6:
      canvas.Polygon("", {f.At(0, 0), f.At(-arrow, wing), f.At(-arrow, -wing)}, f.Filled);
      return true;
    case 9:
      canvas.Polyline("", {f.At(-arrow, wing), f.At(0, 0), f.At(-arrow, -wing)}, f.Outline);
      return true;
    default:
      return false;
  }
}

/// Boxes and dots: hollow box (2), filled box (5), square (-5), hollow dot (3), dimension
/// origin (4, an open circle too), circle (-2), filled dot (7), dot (-3). False for others.
bool DrawBoxOrDot(SvgCanvas& canvas, const MarkerFrame& f, int code) {
  const double half = f.Half;
  switch (code) {
    case 2:
    case 5:
    case -5:
      canvas.Polygon("",
                     {f.At(-half, -half), f.At(half, -half), f.At(half, half), f.At(-half, half)},
                     code == 5 ? f.Filled : f.Outline);
      return true;
    case 3:
    case 4:
    case -2:
      canvas.Circle("", f.Centre, half, f.Outline);
      return true;
    case 7:
    case -3:
      canvas.Circle("", f.Centre, code == 7 ? half : half / 2.0, f.Filled);
      return true;
    default:
      return false;
  }
}

/// The integral sign (8): an S across the line at 45 degrees.
void DrawIntegral(SvgCanvas& canvas, const MarkerFrame& f) {
  const double half = f.Half;
  std::vector<Point> curve;
  for (int i = 0; i <= 16; ++i) {
    double t = i / 16.0;
    // Cubic Bezier from (-h, -h) to (h, h) with controls (h, -h) and (-h, h).
    double s = 1.0 - t;
    double u = -half * s * s * s + 3 * half * s * s * t - 3 * half * s * t * t + half * t * t * t;
    double v = -half * s * s * s - 3 * half * s * s * t + 3 * half * s * t * t + half * t * t * t;
    curve.push_back(f.At(u, v));
  }
  canvas.Polyline("", curve, f.Outline);
}

/// Shapes of strokes: slash (10), asterisk (-1), plus (-4), triangle (-6), X (-7). False for
/// other codes.
bool DrawStrokes(SvgCanvas& canvas, const MarkerFrame& f, int code) {
  const double half = f.Half;
  auto stroke = [&](double u1, double v1, double u2, double v2) {
    canvas.Line("", f.At(u1, v1), f.At(u2, v2), f.Outline);
  };
  switch (code) {
    case 10:
      stroke(-half, -half, half, half);
      return true;
    case -1:
      stroke(-half, 0, half, 0);
      stroke(-half / 2, -half * 0.866, half / 2, half * 0.866);
      stroke(-half / 2, half * 0.866, half / 2, -half * 0.866);
      return true;
    case -4:
      stroke(-half, 0, half, 0);
      stroke(0, -half, 0, half);
      return true;
    case -6:
      canvas.Polygon("",
                     {f.At(0, half), f.At(-half * 0.866, -half / 2), f.At(half * 0.866, -half / 2)},
                     f.Outline);
      return true;
    case -7:
      stroke(-half, -half, half, half);
      stroke(-half, half, half, -half);
      return true;
    default:
      return false;
  }
}

}  // namespace

void DrawPointMarker(SvgCanvas& canvas, Point q, double bai, double angle, int code, double mm,
                     const std::string& colour, double strokeWidth) {
  double unit = mm * std::fabs(bai);
  MarkerFrame f;
  f.Centre = q;
  f.Angle = angle * kPi / 180.0;
  f.Outline = Style{colour, "none", strokeWidth, "", 1.0};
  f.Filled = Style{colour, colour, strokeWidth, "", 1.0};
  f.Arrow = kArrowLength * unit;
  f.Wing = f.Arrow * std::tan(kArrowHalfAngle * kPi / 180.0);
  f.Half = kSmallSize * unit / 2.0;

  canvas.BeginGroup("marker", "data-code=\"" + std::to_string(code) + "\"");
  if (code == 8) {
    DrawIntegral(canvas, f);
  } else if (!DrawArrow(canvas, f, code) && !DrawBoxOrDot(canvas, f, code) &&
             !DrawStrokes(canvas, f, code)) {
    // A code the host does not know: a dot.
    canvas.Circle("", q, f.Half / 2.0, f.Filled);
  }
  canvas.EndGroup();
}

}  // namespace hostsim
