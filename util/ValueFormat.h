#pragma once
// Building blocks of a dimension's value text. "." is the decimal point and "," the thousands
// separator whatever the locale.

#include <string>

namespace util {

/// Fixed notation with exactly n decimals (no point when n is 0), no separators.
std::u16string FormatFixed(int n, double value);
/// As FormatFixed, with "," between groups of three integer digits.
std::u16string FormatFixedGrouped(int n, double value);
/// value rounded to n decimals (n outside 0..14 means whole units) by mode:
/// 0 truncate, 1 raise when the remainder is at least 0.1 unit, otherwise half up.
/// Computed in extended precision; never overflows for huge values.
double RoundDigits(int n, int mode, double value);
/// Drops trailing zeros of a fraction and then a bare point; an exponent tail is kept as it is.
std::u16string TrimFractionZeros(const std::u16string& text);
/// Half-width ASCII and half-width katakana to their full-width forms.
std::u16string ToFullWidth(const std::u16string& text);
/// Estimated drawn width: (W + D) per full-width character, half that per half-width one.
double TextWidthEstimate(const std::u16string& text, double w, double d);

}  // namespace util
