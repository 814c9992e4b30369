/*
 * Builds the text of a number and adapts text to full-width typography, without touching shared
 * state. Both fixed formats split a value into rounded digit strings first and join them
 * afterwards, so sign, grouping and point are placed on digits that no longer change. Numeric
 * rounding by mode is a separate path that returns a double. The remaining functions work on
 * finished text: trimming zeros, widening characters and estimating the drawn width.
 */
#include "util/ValueFormat.h"

#include <cmath>
#include <limits>

#include "util/DecimalExpansion.h"
#include "util/Text.h"

namespace util {

static_assert(std::numeric_limits<long double>::digits == 64,
              "values are rounded in the x87 extended format (64-bit mantissa)");

namespace {

// Integer and fraction digits of value rounded (half up on its 18-digit expansion) to n decimals.
struct FixedDigits {
  bool Negative = false;
  std::u16string Integer;
  std::u16string Fraction;
};

FixedDigits MakeFixedDigits(int n, double value) {
  if (n < 0) n = 0;
  if (!std::isfinite(value)) value = 0;
  DecimalExpansion expansion = ExpandDecimal(value);
  // Number of leading digits that survive: 123.456 with n = 2 has exponent 2, so 5 digits stay and
  // give 123.46.
  const int keep = expansion.Exponent + 1 + n;
  bool zero = value == 0 || keep < 0;  // below half of the last decimal: rounds to zero
  if (!zero) {
    RoundExpansion(expansion, keep);
    zero = expansion.Digits[0] == '0';
  }
  auto digitAt = [&](int power) -> char16_t {
    // The digit in front of 10^power.
    int index = expansion.Exponent - power;
    // Positions outside the 18 digits read as 0: for 0.05 the tenths place gives index -1, the
    // zero after the point.
    return !zero && index >= 0 && index < 18 ? expansion.Digits[index] : u'0';
  };
  FixedDigits result;
  // A value that rounds away loses its sign: -0.004 with one decimal is "0.0", not "-0.0".
  result.Negative = value < 0 && !zero;
  if (zero || expansion.Exponent < 0) {
    result.Integer.push_back(u'0');
  } else {
    for (int power = expansion.Exponent; power >= 0; --power)
      result.Integer.push_back(digitAt(power));
  }
  for (int k = 1; k <= n; ++k) result.Fraction.push_back(digitAt(-k));
  return result;
}

std::u16string JoinFixed(const FixedDigits& digits, bool grouped) {
  std::u16string text;
  if (digits.Negative) text.push_back(u'-');
  const std::size_t count = digits.Integer.size();
  for (std::size_t k = 0; k < count; ++k) {
    // A comma goes in where a multiple of three digits is left: 1234567 gets one at k = 1 and k =
    // 4.
    if (grouped && k > 0 && (count - k) % 3 == 0) text.push_back(u',');
    text.push_back(digits.Integer[k]);
  }
  if (!digits.Fraction.empty()) {
    text.push_back(u'.');
    text.append(digits.Fraction);
  }
  return text;
}

// Every half-width voiced kana pair, and the full-width kana each pair stands for.
constexpr char16_t kVoicedPairs[] = u"ｳﾞｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ";
// Entry k belongs to the pair at 2k and 2k + 1 above, so both tables must keep the same order.
constexpr char16_t kVoicedKana[] = u"ヴガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ";
// Full-width forms of U+FF61..U+FF9F, in order.
constexpr char16_t kFullWidthKana[] =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"
    u"マミムメモヤユヨラリルレロワン゛°";
static_assert(sizeof kVoicedPairs / sizeof(char16_t) == 2 * 26 + 1, "26 voiced pairs");
static_assert(sizeof kVoicedKana / sizeof(char16_t) == 26 + 1, "26 voiced kana");
static_assert(sizeof kFullWidthKana / sizeof(char16_t) == 63 + 1, "U+FF61..U+FF9F");

char16_t FullWidthAscii(char16_t unit) {
  switch (unit) {
    case u' ':
      return u'\u3000';
    case u'"':
      return u'\u201D';
    case u'\'':
      return u'\u2019';
    case u'\\':
      return u'\uFFE5';
    default:
      // "A" (0x41) becomes U+FF21. The blank needs its own case because this shift would take it
      // to U+FF00.
      return static_cast<char16_t>(unit - 0x21 + 0xFF01);
  }
}

}  // namespace

std::u16string FormatFixed(int n, double value) {
  return JoinFixed(MakeFixedDigits(n, value), false);
}

std::u16string FormatFixedGrouped(int n, double value) {
  return JoinFixed(MakeFixedDigits(n, value), true);
}

double RoundDigits(int n, int mode, double value) {
  if (!std::isfinite(value)) return value;
  long double factor = 1;
  if (n >= 0 && n <= 14) {
    for (int k = 0; k < n; ++k) factor *= 10;
  }
  // Rounding the magnitude treats both signs alike: -1.25 with n = 1 and half up scales to 12.5,
  // truncates 13.0 and returns -1.3.
  const long double scaled = std::fabs(static_cast<long double>(value)) * factor;
  // From 2^63 on, an extended value has no fraction left to round, and adding an offset would
  // only disturb its last bit: such a value stays as it is.
  if (scaled >= 9223372036854775808.0L) return value;
  const long double offset = mode == 0 ? 0.0L : mode == 1 ? 0.9L : 0.5L;
  const double rounded = static_cast<double>(std::trunc(scaled + offset) / factor);
  return value < 0 ? -rounded : rounded;
}

std::u16string TrimFractionZeros(const std::u16string& text) {
  std::u16string head = text;
  std::u16string tail;
  const int exponentAt = TextPos(u"E", text);
  if (exponentAt >= 0) {
    head = TextMid(text, 0, exponentAt);
    tail = TextTail(text, exponentAt);
  }
  // Without a point the zeros belong to the integer: "100" must not shrink to "1".
  if (TextPos(u".", head) < 0) return head + tail;
  while (!head.empty() && head.back() == u'0') head.pop_back();
  if (!head.empty() && head.back() == u'.') head.pop_back();
  return head + tail;
}

std::u16string ToFullWidth(const std::u16string& text) {
  std::u16string result;
  result.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const char16_t unit = text[i];
    // Pairs are tried before single units, so ｶﾞ becomes the one unit ガ; a mark with no matching
    // pair, as in ｱﾞ, is widened on its own.
    if (i + 1 < text.size()) {
      bool matched = false;
      for (int k = 0; k < 26; ++k) {
        if (unit == kVoicedPairs[2 * k] && text[i + 1] == kVoicedPairs[2 * k + 1]) {
          result.push_back(kVoicedKana[k]);
          matched = true;
          break;
        }
      }
      if (matched) {
        i += 2;
        continue;
      }
    }
    if (unit >= 0x20 && unit <= 0x7E) {
      result.push_back(FullWidthAscii(unit));
    } else if (unit >= 0xFF61 && unit <= 0xFF9F) {
      result.push_back(kFullWidthKana[unit - 0xFF61]);
    } else {
      result.push_back(unit);
    }
    ++i;
  }
  return result;
}

double TextWidthEstimate(const std::u16string& text, double w, double d) {
  double width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::u16string unit(1, text[i]);
    if (IsHalfWidthChar(unit)) {
      width += w / 2;
      width += d / 2;
      continue;
    }
    width += w;
    // The gap d is counted after the last character too: "Aア" with w = 3 and d = 1 gives 2 + 4 =
    // 6.
    width += d;
    // A surrogate pair is one character.
    if (SurrogateKind(unit) == 1 && i + 1 < text.size() &&
        SurrogateKind(std::u16string(1, text[i + 1])) == 2) {
      ++i;
    }
  }
  return width;
}

}  // namespace util
