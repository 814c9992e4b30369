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

}  // namespace

void DrawPointMarker(SvgCanvas& canvas, Point q, double bai, double angle, int code, double mm,
                     const std::string& colour, double strokeWidth) {
  double unit = mm * std::fabs(bai);
  double a = angle * kPi / 180.0;
  // Local frame: +x is the marker's direction; an arrow's tip is at the origin.
  auto At = [&](double u, double v) {
    return Point{q.x + u * std::cos(a) - v * std::sin(a), q.y + u * std::sin(a) + v * std::cos(a)};
  };
  Style outline{colour, "none", strokeWidth, "", 1.0};
  Style filled{colour, colour, strokeWidth, "", 1.0};
  double arrow = kArrowLength * unit;
  double wing = arrow * std::tan(kArrowHalfAngle * kPi / 180.0);
  double half = kSmallSize * unit / 2.0;

  canvas.BeginGroup("marker", "data-code=\"" + std::to_string(code) + "\"");
  switch (code) {
    case 1:   // hollow arrow
    case 11:  // hollow arrow (the host's second code for it)
      canvas.Polygon("", {At(0, 0), At(-arrow, wing), At(-arrow, -wing)}, outline);
      break;
    case 6:  // filled arrow
      canvas.Polygon("", {At(0, 0), At(-arrow, wing), At(-arrow, -wing)}, filled);
      break;
    case 9:  // open arrow
      canvas.Polyline("", {At(-arrow, wing), At(0, 0), At(-arrow, -wing)}, outline);
      break;
    case 2:   // hollow box
    case 5:   // filled box
    case -5:  // square
      canvas.Polygon("", {At(-half, -half), At(half, -half), At(half, half), At(-half, half)},
                     code == 5 ? filled : outline);
      break;
    case 3:   // hollow dot
    case 4:   // dimension origin: an open circle too
    case -2:  // circle
      canvas.Circle("", q, half, outline);
      break;
    case 7:   // filled dot
    case -3:  // dot
      canvas.Circle("", q, code == 7 ? half : half / 2.0, filled);
      break;
    case 8: {  // integral sign: an S across the line at 45 degrees
      std::vector<Point> curve;
      for (int i = 0; i <= 16; ++i) {
        double t = i / 16.0;
        // Cubic Bezier from (-h, -h) to (h, h) with controls (h, -h) and (-h, h).
        double s = 1.0 - t;
        double u =
            -half * s * s * s + 3 * half * s * s * t - 3 * half * s * t * t + half * t * t * t;
        double v =
            -half * s * s * s - 3 * half * s * s * t + 3 * half * s * t * t + half * t * t * t;
        curve.push_back(At(u, v));
      }
      canvas.Polyline("", curve, outline);
      break;
    }
    case 10:  // slash
      canvas.Line("", At(-half, -half), At(half, half), outline);
      break;
    case -1:  // asterisk
      canvas.Line("", At(-half, 0), At(half, 0), outline);
      canvas.Line("", At(-half / 2, -half * 0.866), At(half / 2, half * 0.866), outline);
      canvas.Line("", At(-half / 2, half * 0.866), At(half / 2, -half * 0.866), outline);
      break;
    case -4:  // plus
      canvas.Line("", At(-half, 0), At(half, 0), outline);
      canvas.Line("", At(0, -half), At(0, half), outline);
      break;
    case -6:  // triangle
      canvas.Polygon("", {At(0, half), At(-half * 0.866, -half / 2), At(half * 0.866, -half / 2)},
                     outline);
      break;
    case -7:  // X
      canvas.Line("", At(-half, -half), At(half, half), outline);
      canvas.Line("", At(-half, half), At(half, -half), outline);
      break;
    default:
      canvas.Circle("", q, half / 2.0, filled);
      break;
  }
  canvas.EndGroup();
}

}  // namespace hostsim
