#include "util/DecimalExpansion.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace util {

DecimalExpansion ExpandDecimal(double value) {
  DecimalExpansion expansion;
  std::memset(expansion.Digits, '0', sizeof expansion.Digits);
  expansion.Exponent = 0;
  if (value == 0 || !std::isfinite(value)) return expansion;
  // to_chars is exact and ignores the C locale: "d.ddddddddddddddddde+XX".
  char buffer[48];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                              std::chars_format::scientific, 17);
  expansion.Digits[0] = buffer[0];
  std::memcpy(expansion.Digits + 1, buffer + 2, 17);
  int exponent = 0;
  std::from_chars(buffer + 21, result.ptr, exponent);  // the digits after "e+" / "e-"
  expansion.Exponent = buffer[20] == '-' ? -exponent : exponent;
  return expansion;
}

void RoundExpansion(DecimalExpansion& expansion, int keep) {
  if (keep >= 18) return;
  if (keep < 0) keep = 0;
  bool up = expansion.Digits[keep] >= '5';
  for (int k = keep; k < 18; ++k) expansion.Digits[k] = '0';
  if (!up) return;
  int k = keep - 1;
  while (k >= 0 && expansion.Digits[k] == '9') expansion.Digits[k--] = '0';
  if (k >= 0) {
    ++expansion.Digits[k];
  } else {
    // Every kept digit was 9 (or none was kept): the value becomes the next power of ten.
    expansion.Digits[0] = '1';
    expansion.Exponent += 1;
  }
}

}  // namespace util
