#pragma once
// The value text a dimension shows when it is given none: its own length.

#include <string>

namespace exchange {

/// The length of the line from (lx1, ly1) to (lx2, ly2) as text, rounded half up to a multiple
/// of the geometric tolerance in extended precision: the text shows no digit finer than what
/// counts as zero, and the binary noise of the square root is gone. A length too large for the
/// rounding is written as it is.
std::u16string MeasuredText(double lx1, double ly1, double lx2, double ly2);

/// The value text of a dimension given m: m itself, or the measured length when m holds nothing
/// but blanks.
std::u16string DimensionText(const std::u16string& m, double lx1, double ly1, double lx2,
                             double ly2);

}  // namespace exchange
