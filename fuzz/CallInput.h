#pragma once
// The call-sequence fuzzer's input: bytes read as choices from small tables of hostile values.

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace fuzz {

/// Coordinates, radii, sizes and angles. Each is zero, tiny (below 1e-11), or at least 1e-4
/// away from every other, so that whether two of them coincide never depends on a tolerance.
inline constexpr double kNumbers[] = {0.0,
                                      1.0,
                                      -1.0,
                                      2.5,
                                      -3.0,
                                      7.0,
                                      100.0,
                                      0.5,
                                      1e6,
                                      -250.0,
                                      1e-12,
                                      -1e-13,
                                      5e-324,
                                      1e300,
                                      -1e300,
                                      std::numeric_limits<double>::quiet_NaN(),
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(),
                                      12.25,
                                      3.0};

/// Whole-number arguments: layers, colours, line types, widths, codes, attribute bits.
inline constexpr int kInts[] = {0,  1,   2,   3,   5,     9,     10,    15,      16,      -1,
                                -2, 101, 116, 255, 30000, 30001, 65536, INT_MIN, INT_MAX, 7,
                                4,  6,   8,   24,  31,    100,   -7,    11,      12,      -3};

/// Texts and font names: empty, blank, with a line break or a quote, Japanese.
inline const char16_t* const kTexts[] = {u"",      u"  ",  u"a",      u"a\r\nlc5", u"文字",
                                         u"\"q\"", u" x ", u"<Font>", u"<>",       u"h#\n"};

class CallInput {
 public:
  CallInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return pos_ >= size_; }
  /// The next byte; 0 once the input is used up.
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  /// A choice of 0 to n - 1.
  int Pick(int n) { return Byte() % n; }
  bool Flag() { return (Byte() & 1) != 0; }
  double Num() { return kNumbers[Pick(static_cast<int>(std::size(kNumbers)))]; }
  int Int() { return kInts[Pick(static_cast<int>(std::size(kInts)))]; }
  std::u16string Text() { return kTexts[Pick(static_cast<int>(std::size(kTexts)))]; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace fuzz
