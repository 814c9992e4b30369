#pragma once
// The 18-significant-digit decimal expansion of a double, shared by the number writers: they
// round this expansion (half up) to the digits they keep, so every text is decided by the same
// 18 digits.

namespace util {

struct DecimalExpansion {
  char Digits[18];  ///< ASCII digits, digits[0] nonzero unless the value is zero
  int Exponent;     ///< the value is digits[0].digits[1..17] x 10^exponent
};

/// Expansion of |value| for a finite value; zero gives all digits '0' and exponent 0.
DecimalExpansion ExpandDecimal(double value);

/// Rounds the expansion half up so that `keep` digits remain (0 <= keep <= 18) and zeroes the
/// rest; a carry out of the first digit makes it "1000..." with the exponent one higher.
/// keep == 0 leaves "1" one place above the first digit when that digit is 5 or more, else zero.
void RoundExpansion(DecimalExpansion& expansion, int keep);

}  // namespace util
