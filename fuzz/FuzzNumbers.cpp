// Number texts are the host's file format: whatever double we write must read back to the same
// 15 significant digits, and no text may read as a non-finite number.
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
      // 15 significant digits: the relative difference stays within half a unit of the 15th.
      const double scale = std::fabs(x);
      if (scale > 0 && std::fabs(back - x) > scale * 5.1e-15) std::abort();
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
