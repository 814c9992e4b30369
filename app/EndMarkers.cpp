#include "app/EndMarkers.h"

#include <array>
#include <cmath>

#include "app/DimensionAttr.h"
#include "exchange/TJGdata.h"
#include "util/Geometry.h"

namespace {

// What each point marker of the host takes along the line at scale 1, paper mm. These are the
// tool's fixed allowances, not measured from how the host draws them.
constexpr double kSmallMark = 1.25;
constexpr double kLargeMark = 7.5;
constexpr double kDiagonalMark = 1.7677669529663689;  // 1.25 * sqrt(2)
constexpr std::array<double, 12> kPointFootprint = {
    0.0,  // line arrow: from ArrowLen and ArrowAng instead
    kLargeMark, kSmallMark,    kSmallMark, kSmallMark,    kSmallMark, kLargeMark,
    kSmallMark, kDiagonalMark, kLargeMark, kDiagonalMark, kLargeMark,
};

long double Radians(long double degrees) { return degrees * util::kPi / 180; }

// The direction of a vector turned by add degrees, below 360. Summed and wrapped in extended
// precision and rounded once: a sum past 360 rounded to a double first would lose the bits that
// the smaller angle after the wrap can hold.
double TurnedBelow360(double vectorAngle, long double add) {
  long double angle = static_cast<long double>(vectorAngle) + add;
  if (angle >= 360) angle -= 360;
  return static_cast<double>(angle);
}

}  // namespace

// A stroke of 3 mm at 15 degrees covers 3 * cos 15, about 2.9 mm, along the line: some 290 drawing
// units at scale 100.
double MarkerFootprint(int kind, const DimOptions& options, double s) {
  if (kind == kLineArrow) {
    return static_cast<double>(std::cos(Radians(options.ArrowAng)) * options.ArrowLen * s);
  }
  if (kind < 0 || kind >= static_cast<int>(kPointFootprint.size())) return 0.0;
  return kPointFootprint[static_cast<std::size_t>(kind)] * options.MarkScale * s;
}

// Two such arrows need about 580 units at scale 100, so a line of 500 is reversed and one of 600
// is not. Both ends share the one answer.
bool MarkersReversed(const DimOptions& options, double s, double length) {
  const double fs = MarkerFootprint(options.StartKind, options, s);
  const double fe = MarkerFootprint(options.EndKind, options, s);
  return fs + fe > length;
}

MarkerAngles EndMarkerAngles(double ax, double ay, double bx, double by, bool reversed) {
  const long double add = reversed ? 180 : 0;
  MarkerAngles a;
  a.Start = TurnedBelow360(util::VectorAngleDeg(ax - bx, ay - by), add);
  a.End = TurnedBelow360(util::VectorAngleDeg(bx - ax, by - ay), add);
  return a;
}

EndMarkerShape ShapeEndMarker(double qx, double qy, double angle, int kind, bool reversed,
                              const DimOptions& options, DrawingLength revOver, double s) {
  EndMarkerShape shape;
  shape.X = qx;
  shape.Y = qy;
  shape.Angle = angle;
  const double prolongation = revOver.Units();
  if (reversed && prolongation > util::kGeomEpsilon) {
    const long double back = Radians(static_cast<long double>(angle) + 180);
    shape.Prolonged = true;
    shape.Prolongation = {qx, qy, static_cast<double>(qx + prolongation * std::cos(back)),
                          static_cast<double>(qy + prolongation * std::sin(back))};
  }
  if (kind == kLineArrow) {
    // The strokes start at the tip and run back against the marker direction, opening to
    // either side of the dimension line.
    const long double strokeLen = static_cast<long double>(options.ArrowLen) * s;
    for (const double delta : {options.ArrowAng, -options.ArrowAng}) {
      const long double dir = Radians(static_cast<long double>(angle) + 180 + delta);
      shape.Strokes[shape.StrokeCount++] = {qx, qy,
                                            static_cast<double>(qx + strokeLen * std::cos(dir)),
                                            static_cast<double>(qy + strokeLen * std::sin(dir))};
    }
    return shape;
  }
  shape.Scale = options.MarkScale;
  shape.Code = kind;
  return shape;
}

bool ShapeIsFinite(const EndMarkerShape& shape) {
  auto finite = [](const MarkerStroke& m) {
    return std::isfinite(m.X1) && std::isfinite(m.Y1) && std::isfinite(m.X2) && std::isfinite(m.Y2);
  };
  if (shape.Prolonged && !finite(shape.Prolongation)) return false;
  for (int k = 0; k < shape.StrokeCount; ++k) {
    if (!finite(shape.Strokes[k])) return false;
  }
  return std::isfinite(shape.X) && std::isfinite(shape.Y) && std::isfinite(shape.Angle);
}

void EmitEndMarker(TJGdata& JG, const EndMarkerShape& shape) {
  if (shape.Prolonged) {
    const MarkerStroke& m = shape.Prolongation;
    JG.S_Attr(kDimensionAttr);
    JG.S_Line(m.X1, m.Y1, m.X2, m.Y2);
  }
  if (shape.StrokeCount > 0) {
    for (int k = 0; k < shape.StrokeCount; ++k) {
      const MarkerStroke& m = shape.Strokes[k];
      JG.S_Attr(kDimensionAttr);
      JG.S_Line(m.X1, m.Y1, m.X2, m.Y2);
    }
    return;
  }
  JG.S_Attr(kDimensionAttr);
  JG.S_Mark(shape.X, shape.Y, shape.Scale, shape.Angle, shape.Code);
}

void EmitEndMarker(TJGdata& JG, double qx, double qy, double angle, int kind, bool reversed,
                   const DimOptions& options, DrawingLength revOver, double s) {
  EmitEndMarker(JG, ShapeEndMarker(qx, qy, angle, kind, reversed, options, revOver, s));
}
