// Number texts are the host's file format: whatever double we write must read back to the same
// 15 significant digits, and no text may read as a non-finite number.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "util/NumberText.h"
#include "util/Text.h"
#include "util/ValueFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= sizeof(double)) {
    double x;
    std::memcpy(&x, data, sizeof x);
    const std::u16string text = util::FloatToText(x);
    const std::string ascii = util::ToUtf8(text);
    for (const char* bad : {"nan", "NAN", "inf", "INF", "e+", "E+"}) {
      if (ascii.find(bad) != std::string::npos) std::abort();
    }
    const double back = util::TextToFloat(text);
    if (!std::isfinite(back)) std::abort();
    if (std::isfinite(x)) {
      // 15 significant digits, rounded from the 18-digit expansion: the text lies within half a
      // unit of the 15th digit plus half a unit of the 18th, and reading it back adds at most
      // half a unit in the last place of a double. (1.0000028610229449999… is written
      // 1.00000286102295: 5.107e-15 away, more than half a unit of the 15th digit alone.)
      const double scale = std::fabs(x);
      const double digit15 = scale > 0 ? std::pow(10.0, std::floor(std::log10(scale)) - 14) : 0;
      const double allowed = std::max(scale * 5.1e-15, digit15 * 0.5005 + scale * 0x1p-52);
      if (scale > 0 && std::fabs(back - x) > allowed) std::abort();
      if (scale == 0 && back != 0) std::abort();
      // Rounding never overflows, whatever the size of the value.
      for (int mode = 0; mode <= 2; ++mode) {
        if (!std::isfinite(util::RoundDigits(static_cast<int>(data[0] % 17) - 1, mode, x)))
          std::abort();
      }
    } else if (back != 0) {
      std::abort();  // a non-finite value is written as "0"
    }
  }
  // Any text reads as a finite number (or 0).
  const std::u16string text =
      util::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
  if (!std::isfinite(util::TextToFloat(text))) std::abort();
  util::TextToInt(text);
  return 0;
}
