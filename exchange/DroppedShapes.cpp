// The entity commands' tests for degenerate shapes, in extended precision.
#include "exchange/DroppedShapes.h"

#include <cmath>
#include <limits>

#include "exchange/EntityCodes.h"
#include "util/Text.h"
#include "util/Tolerances.h"

namespace exchange {

namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the tolerance below is compared in the x87 extended format");

// Below this a length, radius or coordinate difference counts as zero, compared in extended
// precision.
constexpr long double kTiny = util::kGeomEpsilonExtended;

bool IsTiny(double v) { return std::fabs(static_cast<long double>(v)) <= kTiny; }
// For radii: a negative one is as empty as a zero one.
bool NotAboveTiny(double v) { return static_cast<long double>(v) <= kTiny; }

}  // namespace

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

bool PointsCoincide(double xa, double ya, double xb, double yb) {
  return std::fabs(static_cast<long double>(xb) - xa) < kTiny &&
         std::fabs(static_cast<long double>(yb) - ya) < kTiny;
}

CollapsedQuadrilateral CollapseQuadrilateral(double x1, double y1, double x2, double y2, double x3,
                                             double y3, double x4, double y4) {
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

bool LineDropped(double x1, double y1, double x2, double y2) {
  return !AllFinite({x1, y1, x2, y2}) || PointsCoincide(x1, y1, x2, y2);
}

bool PointDropped(double x, double y) { return !AllFinite({x, y}); }

bool MarkDropped(double x, double y, double bai, double ang) {
  return !AllFinite({x, y, bai, ang});
}

double MarkSize(double bai) { return IsTiny(bai) ? 1.0 : bai; }

bool CircleDropped(double x, double y, double r) {
  return !AllFinite({x, y, r}) || NotAboveTiny(r);
}

bool ArcDropped(double x, double y, double r, double sa, double ea, double h, double ka) {
  return !AllFinite({x, y, r, sa, ea, h, ka}) || NotAboveTiny(r) || IsTiny(h);
}

bool TextDropped(double x1, double y1, double x2, double y2, const std::u16string& m) {
  return !AllFinite({x1, y1, x2, y2}) || (IsTiny(x2) && IsTiny(y2)) || util::StripSpaces(m).empty();
}

bool DimDropped(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
                double ty2) {
  return !AllFinite({lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2}) ||
         PointsCoincide(lx1, ly1, lx2, ly2) || (IsTiny(tx2) && IsTiny(ty2));
}

bool Solid2Dropped(double x1, double y1, double x2, double y2) {
  return LineDropped(x1, y1, x2, y2);
}

bool Solid3Dropped(double x1, double y1, double x2, double y2, double x3, double y3) {
  return !AllFinite({x1, y1, x2, y2, x3, y3}) || PointsCoincide(x1, y1, x2, y2) ||
         PointsCoincide(x1, y1, x3, y3) || PointsCoincide(x2, y2, x3, y3);
}

bool Solid4Dropped(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4) {
  if (!AllFinite({x1, y1, x2, y2, x3, y3, x4, y4})) return true;
  const CollapsedQuadrilateral q = CollapseQuadrilateral(x1, y1, x2, y2, x3, y3, x4, y4);
  if (q.CornerCount == 0) return true;
  return q.CornerCount == 3 && Solid3Dropped(q.X[0], q.Y[0], q.X[1], q.Y[1], q.X[2], q.Y[2]);
}

bool SolidCDropped(double x, double y, double r, double h, double ka, double sa, double da,
                   int cod) {
  return !AllFinite({x, y, r, h, ka, sa, da}) || NotAboveTiny(r) || IsTiny(h) || !IsSolidCCode(cod);
}

bool SolidDDropped(double x, double y, double r, double h, double ka, double sa, double da,
                   int cod) {
  return !AllFinite({x, y, r, h, ka, sa, da}) || NotAboveTiny(r) || IsTiny(h) || !IsSolidDCode(cod);
}

bool AnnulusDropped(double x, double y, double r, double h, double ka, double sa, double da,
                    double ri) {
  return !AllFinite({x, y, r, h, ka, sa, da, ri}) || NotAboveTiny(r) || NotAboveTiny(ri) ||
         static_cast<long double>(ri) >= static_cast<long double>(r) - kTiny || IsTiny(h);
}

}  // namespace exchange
