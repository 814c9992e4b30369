#include "util/NumberText.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "util/DecimalExpansion.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace util {

static_assert(std::numeric_limits<long double>::digits == 64,
              "numbers are read in the x87 extended format (64-bit mantissa)");

namespace {

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

int HexDigitValue(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
  return -1;
}

// Powers of ten that are exact in the 64-bit mantissa (5^27 < 2^64 < 5^28).
constexpr int kMaxExactPow10 = 27;
const long double kPow10[kMaxExactPow10 + 1] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                                1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                                1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                                1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// Powers of ten as integers, up to the largest below 2^64.
constexpr std::uint64_t kPow10Int[19] = {1u,
                                         10u,
                                         100u,
                                         1000u,
                                         10000u,
                                         100000u,
                                         1000000u,
                                         10000000u,
                                         100000000u,
                                         1000000000u,
                                         10000000000u,
                                         100000000000u,
                                         1000000000000u,
                                         10000000000000u,
                                         100000000000000u,
                                         1000000000000000u,
                                         10000000000000000u,
                                         100000000000000000u,
                                         1000000000000000000u};

// Digits beyond this are kept only as a sign that the short mantissa is not the whole number.
constexpr int kMantissaDigits = 19;  // every 19-digit integer is below 2^64

// Decimal orders of magnitude outside this range are 0 as a double either way (overflow reads
// as 0, underflow is 0); inside it the slow path gets a bounded exponent.
constexpr std::int64_t kMaxOrder = 400;

// Reads the validated digits in extended precision through strtold. The text handed over has no
// decimal point ("12345e-3"), so the C locale's radix character cannot change the result.
long double ReadDigitsSlowly(const char16_t* text, std::size_t length, std::int64_t order) {
  std::string digits;
  for (std::size_t i = 0; i < length; ++i) {
    char16_t unit = text[i];
    if (unit == u'e' || unit == u'E') break;
    if (!IsDigit(unit)) continue;
    if (digits.empty() && unit == u'0') continue;
    digits.push_back(static_cast<char>(unit));
  }
  std::int64_t exponent = order - static_cast<std::int64_t>(digits.size()) + 1;
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, exponent);
  digits.push_back('e');
  digits.append(buffer, result.ptr);
  return std::strtold(digits.c_str(), nullptr);
}

// The significant digits of a number text as they are read.
struct Mantissa {
  std::uint64_t Value = 0;
  int Digits = 0;        // significant digits in value, at most kMantissaDigits
  bool Inexact = false;  // a nonzero digit beyond them was dropped
};

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
// Four units read as one 64-bit word (the first unit in the low bits): whether all four are the
// digits 0 to 9, and their value as a four-digit number.
bool AreFourDigits(std::uint64_t units) {
  // Each unit must be 0x0030 to 0x003F, and still below 0x0040 after adding 6.
  return (units & 0xFFF0FFF0FFF0FFF0u) == 0x0030003000300030u &&
         ((units + 0x0006000600060006u) & 0xFFF0FFF0FFF0FFF0u) == 0x0030003000300030u;
}

std::uint64_t FourDigitsValue(std::uint64_t units) {
  const std::uint64_t digits = units - 0x0030003000300030u;
  // Pairs first (d0 * 10 + d1 and d2 * 10 + d3 in 32-bit lanes), then the pairs together.
  const std::uint64_t pairs = (digits * 10 + (digits >> 16)) & 0x000000FF000000FFu;
  return (pairs * 100 + (pairs >> 32)) & 0xFFFFu;
}
constexpr bool kWordDigits = true;
#else
bool AreFourDigits(std::uint64_t) { return false; }
std::uint64_t FourDigitsValue(std::uint64_t) { return 0; }
constexpr bool kWordDigits = false;
#endif

// Reads the run of digits at p into m, returns the end of the run and counts the digits kept in
// and dropped from the mantissa. Leading zeros are no significant digits: while m is still zero,
// callers skip them first.
const char16_t* ReadDigitRun(const char16_t* p, const char16_t* end, Mantissa& m, int& kept,
                             int& dropped) {
  // Four at a time while they fit: most numbers of a drawing have 10 to 17 digits.
  if (kWordDigits) {
    while (m.Digits + 4 <= kMantissaDigits && end - p >= 4) {
      std::uint64_t units;
      std::memcpy(&units, p, sizeof units);
      if (!AreFourDigits(units)) break;
      m.Value = m.Value * 10000 + FourDigitsValue(units);
      m.Digits += 4;
      kept += 4;
      p += 4;
    }
  }
  for (; p < end; ++p) {
    const unsigned digit = static_cast<unsigned>(*p) - u'0';
    if (digit > 9) break;
    if (m.Digits < kMantissaDigits) {
      m.Value = m.Value * 10 + digit;
      ++m.Digits;
      ++kept;
    } else {
      m.Inexact |= digit != 0;
      ++dropped;
    }
  }
  return p;
}

// Appends every digit of the run at p to value (which may wrap: callers count the digits and
// use value only for 19 or fewer) and returns the end of the run.
inline const char16_t* AccumulateDigits(const char16_t* p, const char16_t* end,
                                        std::uint64_t& value) {
  std::uint64_t v = value;
  if (kWordDigits) {
    while (end - p >= 4) {
      std::uint64_t units;
      std::memcpy(&units, p, sizeof units);
      if (!AreFourDigits(units)) break;
      v = v * 10000 + FourDigitsValue(units);
      p += 4;
    }
  }
  for (; p < end; ++p) {
    const unsigned digit = static_cast<unsigned>(*p) - u'0';
    if (digit > 9) break;
    v = v * 10 + digit;
  }
  value = v;
  return p;
}

#if defined(__SSE2__)
// The value of the decimal digits held as 16-bit lanes (the first lane the most significant of
// eight), lanes outside the digits zeroed: d0 * 10^7 + d1 * 10^6 + ... + d7.
std::uint32_t EightLaneValue(__m128i digits) {
  const __m128i pairs = _mm_madd_epi16(digits, _mm_setr_epi16(10, 1, 10, 1, 10, 1, 10, 1));
  const __m128i packed = _mm_packs_epi32(pairs, pairs);
  const __m128i quads = _mm_madd_epi16(packed, _mm_setr_epi16(100, 1, 100, 1, 100, 1, 100, 1));
  const auto high = static_cast<std::uint32_t>(_mm_cvtsi128_si32(quads));
  const auto low = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(quads, 4)));
  return high * 10000 + low;
}

// The plain form "digits[.digits]" of at least eight units, eight at a time: every digit into
// value (at most 19 digits, leading zeros counted), and how many of them follow the point.
// False for any other text; the caller then reads it the general way.
bool ReadPlainDecimal(const char16_t* p, std::size_t n, std::uint64_t& value, int& fractionDigits) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lane = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
  std::uint64_t v = 0;
  int digits = 0;
  int beforePoint = -1;  // digits before the point once it was seen
  for (std::size_t i = 0; i < n;) {
    // A last block of fewer than eight units is read as the last eight, the lanes already
    // taken skipped.
    const std::size_t take = n - i < 8 ? n - i : 8;
    const int skip = static_cast<int>(8 - take);
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + take - 8));
    const __m128i fresh = _mm_cmplt_epi16(_mm_set1_epi16(static_cast<short>(skip - 1)), lane);
    const __m128i t = _mm_sub_epi16(units, _mm_set1_epi16(u'0'));
    const __m128i isDigit = _mm_and_si128(
        _mm_andnot_si128(_mm_cmplt_epi16(t, zero), _mm_cmplt_epi16(t, _mm_set1_epi16(10))), fresh);
    const __m128i isPoint = _mm_and_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(u'.')), fresh);
    const unsigned digitBits = static_cast<unsigned>(_mm_movemask_epi8(isDigit));
    const unsigned pointBits = static_cast<unsigned>(_mm_movemask_epi8(isPoint));
    const unsigned freshBits = static_cast<unsigned>(_mm_movemask_epi8(fresh));
    if ((digitBits | pointBits) != freshBits) return false;
    const int count = static_cast<int>(take) - (pointBits != 0 ? 1 : 0);
    if (digits + count > kMantissaDigits) return false;
    std::uint32_t block;
    if (pointBits == 0) {
      block = EightLaneValue(_mm_and_si128(t, isDigit));
    } else {
      const int at = __builtin_ctz(pointBits) / 2;
      if (beforePoint >= 0 || pointBits != 3u << (2 * at)) return false;  // a second point
      // The digits before the point stand one place too high with the point's lane between.
      const __m128i below = _mm_cmplt_epi16(lane, _mm_set1_epi16(static_cast<short>(at)));
      const __m128i digitsT = _mm_and_si128(t, isDigit);
      block = EightLaneValue(_mm_and_si128(digitsT, below)) / 10 +
              EightLaneValue(_mm_andnot_si128(below, digitsT));
      beforePoint = digits + (at - skip);
    }
    v = v * kPow10Int[count] + block;
    digits += count;
    i += take;
  }
  value = v;
  fractionDigits = beforePoint >= 0 ? digits - beforePoint : 0;
  return true;
}
#endif

// The exact-product conversion: mantissa times a power of ten that is exact in extended
// precision. Both operands are exact, so the one operation rounds once, as a full conversion
// would; the result is then rounded to a double.
double ScaleExactly(std::uint64_t mantissa, std::int64_t power) {
  long double value = static_cast<long double>(mantissa);
  value = power >= 0 ? value * kPow10[power] : value / kPow10[-power];
  return static_cast<double>(value);
}

}  // namespace

int TextToInt(const char16_t* text, std::size_t length) {
  std::size_t i = 0;
  while (i < length && text[i] == u' ') ++i;
  bool negative = false;
  if (i < length && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  int base = 10;
  if (i < length && text[i] == u'$') {
    base = 16;
    ++i;
  } else if (i < length && (text[i] == u'x' || text[i] == u'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < length && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  if (i == length) return 0;
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  std::uint64_t value = 0;
  for (; i < length; ++i) {
    int digit = base == 16 ? HexDigitValue(text[i]) : (IsDigit(text[i]) ? text[i] - u'0' : -1);
    if (digit < 0) return 0;
    value = value * base + digit;
    if (value > limit) return 0;
  }
  return negative ? static_cast<int>(-static_cast<std::int64_t>(value)) : static_cast<int>(value);
}

int TextToInt(const std::u16string& text) { return TextToInt(text.data(), text.size()); }

namespace {

// ScaleExactly with the sign; a zero is never negative.
double ScaleSigned(std::uint64_t mantissa, std::int64_t power, bool negative) {
  if (mantissa == 0) return 0;
  const double result = ScaleExactly(mantissa, power);
  return negative ? -result : result;
}

// The short forms of nearly every number of a drawing: plain decimals of 8 to 19 digits, and
// digits, a point, digits, nothing else, at most 19 significant digits. True when p..end was one
// of them, with its value, signed as negative says (a zero is never negative).
bool ReadShortDecimal(const char16_t* p, const char16_t* end, bool negative, double& result) {
#if defined(__SSE2__)
  if (end - p >= 8) {
    std::uint64_t value;
    int fractionDigits;
    if (ReadPlainDecimal(p, static_cast<std::size_t>(end - p), value, fractionDigits)) {
      result = ScaleSigned(value, -fractionDigits, negative);
      return true;
    }
  }
#endif
  const char16_t* q = p;
  while (q < end && *q == u'0') ++q;
  std::uint64_t value = 0;
  const char16_t* significant = q;
  q = AccumulateDigits(q, end, value);
  std::int64_t digits = q - significant;
  std::int64_t power = 0;
  if (q < end && *q == u'.') {
    ++q;
    const char16_t* fraction = q;
    if (value == 0) {
      while (q < end && *q == u'0') ++q;
    }
    significant = q;
    q = AccumulateDigits(q, end, value);
    digits += q - significant;
    power = -(q - fraction);
  }
  if (q != end || digits > kMantissaDigits || power < -kMaxExactPow10) return false;
  result = ScaleSigned(value, power, negative);
  return true;
}

// The exponent behind "e" or "E" at p, if there is one, saturated far beyond any order that
// matters so that a long exponent cannot overflow. False for an "e" without digits.
bool ReadExponent(const char16_t*& p, const char16_t* end, std::int64_t& exponent) {
  exponent = 0;
  if (p == end || (*p != u'e' && *p != u'E')) return true;
  ++p;
  bool exponentNegative = false;
  if (p < end && (*p == u'+' || *p == u'-')) {
    exponentNegative = *p == u'-';
    ++p;
  }
  if (p == end || !IsDigit(*p)) return false;
  for (; p < end && IsDigit(*p); ++p) {
    if (exponent < 1000000000000000) exponent = exponent * 10 + (*p - u'0');
  }
  if (exponentNegative) exponent = -exponent;
  return true;
}

// Any other form, digit by digit: value = mantissa * 10^(scale + exponent), exact when it can be,
// else through the slow reading of all digits. 0 for an unreadable or out-of-range text.
double ReadGeneralDecimal(const char16_t* p, const char16_t* end, bool negative) {
  const char16_t* const numberStart = p;
  Mantissa m;
  std::int64_t scale = 0;

  // Integer part: leading zeros carry nothing; digits beyond the mantissa scale it up.
  const char16_t* digitsStart = p;
  while (p < end && *p == u'0') ++p;
  int kept = 0;
  int dropped = 0;
  p = ReadDigitRun(p, end, m, kept, dropped);
  scale += dropped;
  bool sawDigit = p != digitsStart;
  if (p < end && *p == u'.') {
    ++p;
    digitsStart = p;
    if (m.Digits == 0) {
      // Zeros right after the point only move the first significant digit.
      for (; p < end && *p == u'0'; ++p) --scale;
    }
    kept = 0;
    p = ReadDigitRun(p, end, m, kept, dropped);
    scale -= kept;
    sawDigit |= p != digitsStart;
  }
  if (!sawDigit) return 0;
  std::int64_t exponent = 0;
  if (!ReadExponent(p, end, exponent)) return 0;
  if (p != end) return 0;
  if (m.Value == 0) return 0;

  const std::int64_t power = scale + exponent;
  const std::int64_t order = power + m.Digits - 1;
  if (order > kMaxOrder || order < -kMaxOrder) return 0;
  const double result = !m.Inexact && power >= -kMaxExactPow10 && power <= kMaxExactPow10
                            ? ScaleExactly(m.Value, power)
                            : static_cast<double>(ReadDigitsSlowly(
                                  numberStart, static_cast<std::size_t>(end - numberStart), order));
  if (!std::isfinite(result)) return 0;
  return negative ? -result : result;
}

}  // namespace

double TextToFloat(const char16_t* text, std::size_t length) {
  const char16_t* p = text;
  const char16_t* const end = text + length;
  while (p < end && *p == u' ') ++p;
  bool negative = false;
  if (p < end && (*p == u'+' || *p == u'-')) {
    negative = *p == u'-';
    ++p;
  }
  double result;
  if (ReadShortDecimal(p, end, negative, result)) return result;
  return ReadGeneralDecimal(p, end, negative);
}

double TextToFloat(const std::u16string& text) { return TextToFloat(text.data(), text.size()); }

namespace {

// The significant digits of a value's text (no trailing zeros) and the decimal exponent of
// the first one.
struct TextDigits {
  char16_t Digits[32];  ///< the digits, then zeros: room to copy them in fixed blocks
  int Count;
  int Exponent;
};

// "00" to "99" as units.
struct DigitPairs {
  char16_t Units[200];
  constexpr DigitPairs() : Units() {
    for (int k = 0; k < 100; ++k) {
      Units[2 * k] = static_cast<char16_t>(u'0' + k / 10);
      Units[2 * k + 1] = static_cast<char16_t>(u'0' + k % 10);
    }
  }
};
constexpr DigitPairs kDigitPairs;

void WritePair(std::uint32_t pair, char16_t* out) {
  out[0] = kDigitPairs.Units[2 * pair];
  out[1] = kDigitPairs.Units[2 * pair + 1];
}

// The 15 decimal digits of 10^14 <= n < 10^15 at out, two at a time.
void WriteFifteenDigits(std::uint64_t n, char16_t* out) {
  const std::uint32_t high = static_cast<std::uint32_t>(n / 100000000u);  // 7 digits
  const std::uint32_t low = static_cast<std::uint32_t>(n % 100000000u);   // 8 digits
  const std::uint32_t low4 = low / 10000, low0 = low % 10000;
  WritePair(low0 % 100, out + 13);
  WritePair(low0 / 100, out + 11);
  WritePair(low4 % 100, out + 9);
  WritePair(low4 / 100, out + 7);
  const std::uint32_t high3 = high / 1000, high0 = high % 1000;
  WritePair(high0 % 100, out + 5);
  out[4] = static_cast<char16_t>(u'0' + high0 / 100);
  WritePair(high3 % 100, out + 2);
  WritePair(high3 / 100, out);
}

// g++'s 128-bit integer, outside ISO C++: __extension__ says it is meant.
__extension__ typedef unsigned __int128 Uint128;

// The 15 digits of the rounded expansion computed exactly in integers, for the values a drawing
// is made of (1E-4 <= |value| < 1E15). With X the value scaled to 15 integer digits, the 18-digit
// expansion rounded half up to 15 digits is floor(X) + 1 exactly when the fraction of X is at
// least 0.4995 (its 16th to 18th digits then round to 500 or more), whichever way the expansion
// breaks a tie at its 18th digit. False for other values.
bool FifteenDigitsExactly(double value, TextDigits& out) {
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 1e-4 && magnitude < 1e15)) return false;
  std::uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  const std::uint64_t significand =
      (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - biased;  // magnitude = significand / 2^shift, 3 <= shift <= 66 here
  // First guess of the decimal exponent from the binary one (log10(2) ~ 78913 / 2^18), then
  // corrected by the scaled value itself.
  int e = ((biased - 1023) * 78913) >> 18;
  e = e < -4 ? -4 : (e > 14 ? 14 : e);
  const Uint128 one = 1;
  for (;;) {
    const Uint128 scaled = static_cast<Uint128>(significand) * kPow10Int[14 - e];
    const Uint128 whole = scaled >> shift;
    if (whole < kPow10Int[14] && e > -4) {
      --e;
      continue;
    }
    if (whole >= kPow10Int[15] && e < 14) {
      ++e;
      continue;
    }
    const Uint128 fraction = scaled - (whole << shift);
    std::uint64_t n = static_cast<std::uint64_t>(whole);
    if (fraction * 2000 >= (one * 999) << shift) ++n;
    if (n == kPow10Int[15]) {
      n = kPow10Int[14];
      ++e;
    }
    WriteFifteenDigits(n, out.Digits);
    int count = 15;
    while (count > 1 && out.Digits[count - 1] == '0') --count;
    out.Count = count;
    out.Exponent = e;
    return true;
  }
}

// The digits as FloatToText writes them: the 18-digit expansion rounded half up to 15 digits.
TextDigits FifteenDigits(double value) {
  TextDigits out{};
  if (FifteenDigitsExactly(value, out)) return out;
  DecimalExpansion expansion = ExpandDecimal(value);
  const DecimalExpansion unrounded = expansion;
  RoundExpansion(expansion, 15);
  // Near the largest double, rounding up to 15 digits gives a text above it that would read back
  // as an overflow; those few values are cut towards zero instead, so every text reads back.
  if (expansion.Exponent == 308 &&
      std::string_view(expansion.Digits, 15) > std::string_view("179769313486231")) {
    expansion = unrounded;
    for (int k = 15; k < 18; ++k) expansion.Digits[k] = '0';
  }
  int count = 15;
  while (count > 1 && expansion.Digits[count - 1] == '0') --count;
  for (int k = 0; k < 15; ++k) out.Digits[k] = static_cast<char16_t>(expansion.Digits[k]);
  out.Count = count;
  out.Exponent = expansion.Exponent;
  return out;
}

}  // namespace

std::size_t WriteFloatText(double value, char16_t* out) {
  if (value == 0 || !std::isfinite(value)) {
    out[0] = u'0';
    return 1;
  }
  const TextDigits d = FifteenDigits(value);
  const int count = d.Count;
  const int e = d.Exponent;  // of the first digit
  const char16_t* const digits = d.Digits;

  // The longest text is a sign, "0.000" and 15 digits, or a sign, 15 digits and a point; the
  // copies below write up to 16 units beyond it.
  int n = 0;
  if (value < 0) out[n++] = u'-';
  if (e >= 15 || e < -4) {
    out[n++] = digits[0];
    if (count > 1) {
      out[n++] = u'.';
      for (int k = 1; k < count; ++k) out[n++] = digits[k];
    }
    out[n++] = u'E';
    if (e < 0) out[n++] = u'-';
    char buffer[8];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, e < 0 ? -e : e);
    for (const char* c = buffer; c < result.ptr; ++c) out[n++] = static_cast<char16_t>(*c);
  } else if (e >= 0) {
    // The integer digits are the first e + 1 of the 15, zeros included.
    std::memcpy(out + n, digits, 16 * sizeof(char16_t));
    n += e + 1;
    if (count > e + 1) {
      out[n++] = u'.';
      std::memcpy(out + n, digits + e + 1, 16 * sizeof(char16_t));
      n += count - (e + 1);
    }
  } else {
    const char16_t zeros[] = u"0.000";
    std::memcpy(out + n, zeros, 5 * sizeof(char16_t));
    n += 1 - e;  // "0." and -e - 1 zeros
    std::memcpy(out + n, digits, 16 * sizeof(char16_t));
    n += count;
  }
  return static_cast<std::size_t>(n);
}

void AppendFloatText(double value, std::u16string& text) {
  char16_t units[kFloatTextRoom];
  text.append(units, WriteFloatText(value, units));
}

std::u16string FloatToText(double value) {
  std::u16string text;
  AppendFloatText(value, text);
  return text;
}

}  // namespace util
