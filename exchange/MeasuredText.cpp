/*
 * Supplies a dimension's value text: a text with more than blanks passes through untouched, spaces
 * included.
 */
#include "exchange/MeasuredText.h"

#include <cmath>

#include "util/Geometry.h"
#include "util/NumberText.h"
#include "util/Text.h"
#include "util/Tolerances.h"

namespace exchange {

std::u16string MeasuredText(double lx1, double ly1, double lx2, double ly2) {
  constexpr long double kStep = util::kGeomEpsilonExtended;
  const double length = util::PointDistance(lx1, ly1, lx2, ly2);
  // A length of 2.6 steps becomes 3.1 and is cut to 3; cutting rounds correctly because a distance
  // is not negative.
  const double rounded = static_cast<double>(std::trunc(length / kStep + 0.5L) * kStep);
  return util::FloatToText(std::isfinite(rounded) ? rounded : length);
}

std::u16string DimensionText(const std::u16string& m, double lx1, double ly1, double lx2,
                             double ly2) {
  return util::StripSpaces(m).empty() ? MeasuredText(lx1, ly1, lx2, ly2) : m;
}

}  // namespace exchange
