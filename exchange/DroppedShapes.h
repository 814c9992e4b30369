#pragma once
// Which entities are degenerate: the host would draw them as nothing or as garbage. The entity
// commands drop them, the re-emission skips them before writing their state lines (a stray "z1"
// or colour line would otherwise qualify the next entity), and the additions refuse them. A
// coordinate, radius, size or angle that is not finite makes its entity degenerate too.

#include <string>

#include "util/Tolerances.h"

namespace exchange {

/// Corners of a quadrilateral once coinciding corners are taken out: 4 when none coincide, 3 when
/// a corner repeats a neighbour (the triangle left is in X and Y), 0 when it repeats the opposite
/// corner, which folds the quadrilateral onto a line.
struct CollapsedQuadrilateral {
  int CornerCount = 0;
  double X[4] = {}, Y[4] = {};
};

/// The tests, with a length below which a difference, radius or size counts as zero (mm),
/// compared in extended precision.
class DegenerateShapes {
 public:
  explicit constexpr DegenerateShapes(long double tolerance) : tolerance_(tolerance) {}

  bool PointsCoincide(double xa, double ya, double xb, double yb) const;
  CollapsedQuadrilateral CollapseQuadrilateral(double x1, double y1, double x2, double y2,
                                               double x3, double y3, double x4, double y4) const;
  /// A size of no extent (a marker's, an addition's arc flatness) is taken as 1 instead.
  double SizeOrOne(double size) const;

  bool LineDropped(double x1, double y1, double x2, double y2) const;
  bool PointDropped(double x, double y) const;
  bool MarkDropped(double x, double y, double bai, double ang) const;
  bool CircleDropped(double x, double y, double r) const;
  bool ArcDropped(double x, double y, double r, double sa, double ea, double h, double ka) const;
  /// A text without direction or with nothing but blanks.
  bool TextDropped(double x1, double y1, double x2, double y2, const std::u16string& m) const;
  bool DimDropped(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                  double tx2, double ty2) const;
  bool Solid2Dropped(double x1, double y1, double x2, double y2) const;
  bool Solid3Dropped(double x1, double y1, double x2, double y2, double x3, double y3) const;
  /// Dropped when what CollapseQuadrilateral leaves is nothing or a dropped triangle.
  bool Solid4Dropped(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4) const;
  /// Circular solids of either form; cod must be one the form takes.
  bool SolidCDropped(double x, double y, double r, double h, double ka, double sa, double da,
                     int cod) const;
  bool SolidDDropped(double x, double y, double r, double h, double ka, double sa, double da,
                     int cod) const;
  /// Annular solids: the inner radius must stay clear of zero and of the outer radius.
  bool AnnulusDropped(double x, double y, double r, double h, double ka, double sa, double da,
                      double ri) const;

 private:
  bool IsTiny(double v) const;
  /// For radii: a negative one is as empty as a zero one.
  bool NotAboveTiny(double v) const;

  long double tolerance_;
};

/// Corners of a solid the host wrote that it means as one: within kSolidCornerEpsilon on both
/// axes, compared in double. The reader's rule, far finer than the commands' tolerance.
bool HostCornersMerge(double xa, double ya, double xb, double yb);

/// What the entity commands and the re-emission drop.
inline constexpr DegenerateShapes kDroppedByCommands{util::kGeomEpsilonExtended};
/// What the additions refuse: the tolerance of the double nearest 1e-10, so that a radius of
/// exactly that double is no radius.
inline constexpr DegenerateShapes kRefusedByAdditions{util::kGeomEpsilon};

}  // namespace exchange
