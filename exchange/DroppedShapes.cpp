// The tests for degenerate shapes, compared in extended precision.
#include "exchange/DroppedShapes.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "exchange/EntityCodes.h"
#include "util/Text.h"
#include "util/Tolerances.h"

namespace exchange {

namespace {

// Decides whether a shape is too small or too broken to keep, measured against the tolerance_ of
// the DegenerateShapes object asked. The shape tests check for finite values first, because every
// comparison with a NaN is false and would let the shape pass as sound. They then combine three
// primitives: IsTiny for magnitudes, NotAboveTiny for radii and PointsCoincide for corners. The
// assertion stops the build where long double has another precision, since borderline shapes could
// then be judged differently.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the tolerances are compared in the x87 extended format");

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

// Stands apart from the class: plain double arithmetic, a fixed epsilon, and a difference equal to
// the epsilon still merges.
bool HostCornersMerge(double xa, double ya, double xb, double yb) {
  return std::fabs(xb - xa) <= util::kSolidCornerEpsilon &&
         std::fabs(yb - ya) <= util::kSolidCornerEpsilon;
}

bool DegenerateShapes::IsTiny(double v) const {
  return std::fabs(static_cast<long double>(v)) <= tolerance_;
}

// Signed, unlike IsTiny: every negative radius is refused, whereas a negative flatness passes once
// its magnitude exceeds the tolerance.
bool DegenerateShapes::NotAboveTiny(double v) const {
  return static_cast<long double>(v) <= tolerance_;
}

// Compares each axis by itself, so points far apart in x alone are distinct. The bound is strict:
// a difference of exactly tolerance_ keeps the points apart, while IsTiny counts that value as
// tiny. The cast comes before the subtraction so that the difference itself is taken in extended
// precision.
bool DegenerateShapes::PointsCoincide(double xa, double ya, double xb, double yb) const {
  return std::fabs(static_cast<long double>(xb) - xa) < tolerance_ &&
         std::fabs(static_cast<long double>(yb) - ya) < tolerance_;
}

// Corners run round the outline, so 1 and 3, and 2 and 4, are opposite. The first pair found
// decides, and only that one repetition is removed. A CornerCount of 0 means nothing is left; for
// a triangle the fourth slots are just filled with 0.
CollapsedQuadrilateral DegenerateShapes::CollapseQuadrilateral(double x1, double y1, double x2,
                                                               double y2, double x3, double y3,
                                                               double x4, double y4) const {
  const auto triangle = [](double xa, double ya, double xb, double yb, double xc, double yc) {
    return CollapsedQuadrilateral{3, {xa, xb, xc, 0.0}, {ya, yb, yc, 0.0}};
  };
  // A corner that repeats its neighbour leaves a triangle; one that repeats the opposite corner
  // folds the quadrilateral onto a line, which is nothing to fill.
  if (PointsCoincide(x1, y1, x2, y2)) return triangle(x1, y1, x3, y3, x4, y4);
  if (PointsCoincide(x1, y1, x3, y3)) return {};
  if (PointsCoincide(x1, y1, x4, y4)) return triangle(x1, y1, x2, y2, x3, y3);
  if (PointsCoincide(x2, y2, x3, y3)) return triangle(x1, y1, x2, y2, x4, y4);
  if (PointsCoincide(x2, y2, x4, y4)) return {};
  if (PointsCoincide(x3, y3, x4, y4)) return triangle(x1, y1, x2, y2, x3, y3);
  return {4, {x1, x2, x3, x4}, {y1, y2, y3, y4}};
}

bool DegenerateShapes::LineDropped(double x1, double y1, double x2, double y2) const {
  return !AllFinite({x1, y1, x2, y2}) || PointsCoincide(x1, y1, x2, y2);
}

bool DegenerateShapes::PointDropped(double x, double y) const { return !AllFinite({x, y}); }

bool DegenerateShapes::MarkDropped(double x, double y, double bai, double ang) const {
  return !AllFinite({x, y, bai, ang});
}

double DegenerateShapes::SizeOrOne(double size) const { return IsTiny(size) ? 1.0 : size; }

bool DegenerateShapes::CircleDropped(double x, double y, double r) const {
  return !AllFinite({x, y, r}) || NotAboveTiny(r);
}

bool DegenerateShapes::ArcDropped(double x, double y, double r, double sa, double ea, double h,
                                  double ka) const {
  // The angles need only be finite; equal ones are accepted.
  return !AllFinite({x, y, r, sa, ea, h, ka}) || NotAboveTiny(r) || IsTiny(h);
}

bool DegenerateShapes::TextDropped(double x1, double y1, double x2, double y2,
                                   const std::u16string& m) const {
  return !AllFinite({x1, y1, x2, y2}) || (IsTiny(x2) && IsTiny(y2)) || util::StripSpaces(m).empty();
}

bool DegenerateShapes::DimDropped(double lx1, double ly1, double lx2, double ly2, double tx1,
                                  double ty1, double tx2, double ty2) const {
  return !AllFinite({lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2}) ||
         PointsCoincide(lx1, ly1, lx2, ly2) || (IsTiny(tx2) && IsTiny(ty2));
}

bool DegenerateShapes::Solid2Dropped(double x1, double y1, double x2, double y2) const {
  return LineDropped(x1, y1, x2, y2);
}

bool DegenerateShapes::Solid3Dropped(double x1, double y1, double x2, double y2, double x3,
                                     double y3) const {
  // Looks for repeated corners only; three distinct corners on one line are not refused.
  return !AllFinite({x1, y1, x2, y2, x3, y3}) || PointsCoincide(x1, y1, x2, y2) ||
         PointsCoincide(x1, y1, x3, y3) || PointsCoincide(x2, y2, x3, y3);
}

bool DegenerateShapes::Solid4Dropped(double x1, double y1, double x2, double y2, double x3,
                                     double y3, double x4, double y4) const {
  // Has to precede the collapse, where a NaN corner would coincide with nothing and come out as a
  // valid four-corner result.
  if (!AllFinite({x1, y1, x2, y2, x3, y3, x4, y4})) return true;
  const CollapsedQuadrilateral q = CollapseQuadrilateral(x1, y1, x2, y2, x3, y3, x4, y4);
  if (q.CornerCount == 0) return true;
  // The triangle may still repeat a corner: (0,0), (0,0), (0,0), (10,10) collapses to (0,0),
  // (0,0), (10,10), which this second test refuses.
  return q.CornerCount == 3 && Solid3Dropped(q.X[0], q.Y[0], q.X[1], q.Y[1], q.X[2], q.Y[2]);
}

bool DegenerateShapes::SolidCDropped(double x, double y, double r, double h, double ka, double sa,
                                     double da, int cod) const {
  // Differs from SolidDDropped only in the set of codes accepted; an unknown code refuses the
  // solid instead of being replaced.
  return !AllFinite({x, y, r, h, ka, sa, da}) || NotAboveTiny(r) || IsTiny(h) || !IsSolidCCode(cod);
}

bool DegenerateShapes::SolidDDropped(double x, double y, double r, double h, double ka, double sa,
                                     double da, int cod) const {
  return !AllFinite({x, y, r, h, ka, sa, da}) || NotAboveTiny(r) || IsTiny(h) || !IsSolidDCode(cod);
}

bool DegenerateShapes::AnnulusDropped(double x, double y, double r, double h, double ka, double sa,
                                      double da, double ri) const {
  // The ring between ri and r must be wider than the tolerance, so equal radii are refused, as is
  // an inner radius larger than the outer one.
  return !AllFinite({x, y, r, h, ka, sa, da, ri}) || NotAboveTiny(r) || NotAboveTiny(ri) ||
         static_cast<long double>(ri) >= static_cast<long double>(r) - tolerance_ || IsTiny(h);
}

}  // namespace exchange
