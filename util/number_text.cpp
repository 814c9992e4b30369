#include "util/number_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "util/decimal_expansion.h"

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
const long double kPow10[kMaxExactPow10 + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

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

double TextToFloat(const char16_t* text, std::size_t length) {
  std::size_t i = 0;
  while (i < length && text[i] == u' ') ++i;
  bool negative = false;
  if (i < length && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  const std::size_t numberStart = i;
  std::uint64_t mantissa = 0;
  int mantissaDigits = 0;
  bool inexact = false;        // nonzero digits beyond the 19 kept in the mantissa
  std::int64_t scale = 0;      // value = mantissa * 10^(scale + exponent)
  bool sawDigit = false;
  for (; i < length && IsDigit(text[i]); ++i) {
    sawDigit = true;
    int digit = text[i] - u'0';
    if (mantissaDigits < kMantissaDigits) {
      if (mantissa != 0 || digit != 0) {
        mantissa = mantissa * 10 + digit;
        ++mantissaDigits;
      }
    } else {
      ++scale;
      inexact |= digit != 0;
    }
  }
  if (i < length && text[i] == u'.') {
    for (++i; i < length && IsDigit(text[i]); ++i) {
      sawDigit = true;
      int digit = text[i] - u'0';
      if (mantissaDigits < kMantissaDigits) {
        if (mantissa != 0 || digit != 0) {
          mantissa = mantissa * 10 + digit;
          ++mantissaDigits;
        }
        --scale;
      } else {
        inexact |= digit != 0;
      }
    }
  }
  if (!sawDigit) return 0;
  std::int64_t exponent = 0;
  if (i < length && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    bool exponentNegative = false;
    if (i < length && (text[i] == u'+' || text[i] == u'-')) {
      exponentNegative = text[i] == u'-';
      ++i;
    }
    if (i == length || !IsDigit(text[i])) return 0;
    for (; i < length && IsDigit(text[i]); ++i) {
      // Saturates far beyond any order that matters, so a long exponent cannot overflow.
      if (exponent < 1000000000000000) exponent = exponent * 10 + (text[i] - u'0');
    }
    if (exponentNegative) exponent = -exponent;
  }
  if (i != length) return 0;
  if (mantissa == 0) return 0;

  const std::int64_t power = scale + exponent;
  const std::int64_t order = power + mantissaDigits - 1;
  if (order > kMaxOrder || order < -kMaxOrder) return 0;
  long double value;
  if (!inexact && power >= -kMaxExactPow10 && power <= kMaxExactPow10) {
    // Both operands are exact, so the one operation rounds once, as a full conversion would.
    value = static_cast<long double>(mantissa);
    value = power >= 0 ? value * kPow10[power] : value / kPow10[-power];
  } else {
    value = ReadDigitsSlowly(text + numberStart, length - numberStart, order);
  }
  double result = static_cast<double>(value);
  if (!std::isfinite(result)) return 0;
  return negative ? -result : result;
}

double TextToFloat(const std::u16string& text) { return TextToFloat(text.data(), text.size()); }

std::u16string FloatToText(double value) {
  if (value == 0 || !std::isfinite(value)) return u"0";
  DecimalExpansion expansion = ExpandDecimal(value);
  RoundExpansion(expansion, 15);
  int count = 15;
  while (count > 1 && expansion.digits[count - 1] == '0') --count;
  const char* digits = expansion.digits;
  const int e = expansion.exponent;  // of the first digit

  std::u16string text;
  if (value < 0) text.push_back(u'-');
  if (e >= 15 || e < -4) {
    text.push_back(digits[0]);
    if (count > 1) {
      text.push_back(u'.');
      text.append(digits + 1, digits + count);
    }
    text.push_back(u'E');
    if (e < 0) text.push_back(u'-');
    char buffer[8];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, e < 0 ? -e : e);
    text.append(buffer, result.ptr);
  } else if (e >= 0) {
    for (int k = 0; k <= e; ++k) text.push_back(k < count ? digits[k] : u'0');
    if (count > e + 1) {
      text.push_back(u'.');
      text.append(digits + e + 1, digits + count);
    }
  } else {
    text.append(u"0.");
    text.append(static_cast<std::size_t>(-e - 1), u'0');
    text.append(digits, digits + count);
  }
  return text;
}

}  // namespace util
