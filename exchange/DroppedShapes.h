#pragma once
// Which entities the entity commands drop because the host would draw them as nothing or as
// garbage. The re-emission asks the same questions before it writes an entity's state lines, so
// that a dropped entity leaves no line behind (its "z1" would otherwise qualify the next one).
// A coordinate, radius, size or angle that is not finite makes its entity degenerate too.

#include <initializer_list>
#include <string>

namespace exchange {

/// Whether every value is a finite number.
bool AllFinite(std::initializer_list<double> values);

/// Two points closer than the geometric tolerance on both axes (compared in extended precision).
bool PointsCoincide(double xa, double ya, double xb, double yb);

/// Corners of a quadrilateral once coinciding corners are taken out: 4 when none coincide, 3 when
/// a corner repeats a neighbour (the triangle left is in X and Y), 0 when it repeats the opposite
/// corner, which folds the quadrilateral onto a line.
struct CollapsedQuadrilateral {
  int CornerCount = 0;
  double X[4] = {}, Y[4] = {};
};
CollapsedQuadrilateral CollapseQuadrilateral(double x1, double y1, double x2, double y2, double x3,
                                             double y3, double x4, double y4);

bool LineDropped(double x1, double y1, double x2, double y2);
bool PointDropped(double x, double y);
bool MarkDropped(double x, double y, double bai, double ang);
/// A marker of no size would vanish; it is drawn at its normal size (1) instead.
double MarkSize(double bai);
bool CircleDropped(double x, double y, double r);
bool ArcDropped(double x, double y, double r, double sa, double ea, double h, double ka);
/// A text without direction or with nothing but blanks.
bool TextDropped(double x1, double y1, double x2, double y2, const std::u16string& m);
bool DimDropped(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
                double ty2);
bool Solid2Dropped(double x1, double y1, double x2, double y2);
bool Solid3Dropped(double x1, double y1, double x2, double y2, double x3, double y3);
/// Dropped when what is left after CollapseQuadrilateral is nothing or a dropped triangle.
bool Solid4Dropped(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4);
/// Circular solids of either form; cod must be one the form takes.
bool SolidCDropped(double x, double y, double r, double h, double ka, double sa, double da,
                   int cod);
bool SolidDDropped(double x, double y, double r, double h, double ka, double sa, double da,
                   int cod);
/// Annular solids: the inner radius must stay clear of zero and of the outer radius.
bool AnnulusDropped(double x, double y, double r, double h, double ka, double sa, double da,
                    double ri);

}  // namespace exchange
