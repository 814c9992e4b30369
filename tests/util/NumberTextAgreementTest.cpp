// The number texts of a large file go through short paths; these tests hold them against the
// full conversions they stand for, on many values near every edge the short paths have.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "util/DecimalExpansion.h"
#include "util/NumberText.h"
#include "util/Text.h"

namespace util {
namespace {

// Significant digits (without trailing zeros) and the exponent of the first one.
struct Digits {
  std::string digits;
  int exponent = 0;
  bool operator==(const Digits& other) const {
    return digits == other.digits && exponent == other.exponent;
  }
};

std::ostream& operator<<(std::ostream& out, const Digits& d) {
  return out << d.digits << " E" << d.exponent;
}

// What FloatToText must write, from its definition: the 18-digit expansion rounded half up to
// 15 digits (cut instead of rounded where that would overflow).
Digits Expected(double value) {
  DecimalExpansion e = ExpandDecimal(value);
  const DecimalExpansion unrounded = e;
  RoundExpansion(e, 15);
  if (e.Exponent == 308 && std::string_view(e.Digits, 15) > "179769313486231") {
    e = unrounded;
    for (int k = 15; k < 18; ++k) e.Digits[k] = '0';
  }
  std::string digits(e.Digits, 15);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {digits, e.Exponent};
}

// The digits a text shows, whichever form it has ("-0.00125", "1250", "1.25E-5").
Digits Shown(const std::u16string& text) {
  const std::string s = ToUtf8(text);
  std::string mantissa = s;
  int power = 0;
  const auto mark = s.find('E');
  if (mark != std::string::npos) {
    mantissa = s.substr(0, mark);
    power = std::atoi(s.c_str() + mark + 1);
  }
  if (!mantissa.empty() && mantissa[0] == '-') mantissa.erase(0, 1);
  const auto point = mantissa.find('.');
  const int integerDigits = static_cast<int>(point == std::string::npos ? mantissa.size() : point);
  if (point != std::string::npos) mantissa.erase(point, 1);
  std::size_t first = mantissa.find_first_not_of('0');
  if (first == std::string::npos) return {"0", 0};
  Digits d;
  d.digits = mantissa.substr(first);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  d.exponent = integerDigits - 1 - static_cast<int>(first) + power;
  return d;
}

void ExpectAgreement(double value) {
  const std::u16string text = FloatToText(value);
  ASSERT_EQ(Shown(text), Expected(value)) << ToUtf8(text) << " for " << value;
  ASSERT_EQ(text[0] == u'-', value < 0) << ToUtf8(text);
}

TEST(NumberTextAgreementTest, FloatToTextDigitsAreTheRoundedExpansion) {
  std::mt19937_64 random(2024);
  std::vector<double> values;
  // Numbers as the host writes them (up to 15 digits), in and around the plain range.
  for (int trial = 0; trial < 30000; ++trial) {
    const int digits = 1 + static_cast<int>(random() % 15);
    std::string mantissa;
    for (int k = 0; k < digits; ++k) mantissa.push_back(static_cast<char>('0' + random() % 10));
    const int power = static_cast<int>(random() % 40) - 25;
    values.push_back(std::strtod((mantissa + "e" + std::to_string(power)).c_str(), nullptr));
  }
  // Results of arithmetic, spread evenly over the orders of magnitude from 1e-6 to 1e17.
  std::uniform_real_distribution<double> order(-6.0, 17.0);
  for (int trial = 0; trial < 30000; ++trial) values.push_back(std::pow(10.0, order(random)));
  // Any bit pattern at all.
  for (int trial = 0; trial < 30000; ++trial) {
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  // The edges of the plain range and every power of ten between, with their neighbours.
  for (int e = -6; e <= 17; ++e) {
    double p = std::pow(10.0, e);
    for (int step = 0; step < 3; ++step) {
      values.push_back(p);
      p = std::nextafter(p, 0.0);
    }
    p = std::pow(10.0, e);
    for (int step = 0; step < 3; ++step) p = std::nextafter(p, HUGE_VAL), values.push_back(p);
  }
  // Values whose 16th to 18th digits sit at the rounding threshold 0.4995 of the 15th digit.
  for (int trial = 0; trial < 20000; ++trial) {
    const double n = static_cast<double>(100000000000000LL +
                                         static_cast<long long>(random() % 900000000000000ULL));
    const int e = static_cast<int>(random() % 19) - 4;
    const double unit = std::pow(10.0, e - 14);
    const double v = (n + 0.4995) * unit;
    values.push_back(v);
    values.push_back(std::nextafter(v, 0.0));
    values.push_back(std::nextafter(v, HUGE_VAL));
    values.push_back((n + 0.5) * unit);
    values.push_back((n + 0.9995) * unit);
  }
  for (double value : values) {
    ExpectAgreement(value);
    ExpectAgreement(-value);
  }
}

TEST(NumberTextAgreementTest, TextToFloatOfEveryPlainFormIsTheExtendedConversion) {
  // The same decimal written with its point (the form the host writes) and as digits with an
  // exponent, which strtold reads in extended precision whatever the locale.
  std::mt19937_64 random(99);
  for (int trial = 0; trial < 40000; ++trial) {
    const int digits = 1 + static_cast<int>(random() % 24);  // beyond the 19 kept on both sides
    std::string mantissa;
    for (int k = 0; k < digits; ++k) mantissa.push_back(static_cast<char>('0' + random() % 10));
    const int fraction = static_cast<int>(random() % (digits + 6));  // digits after the point
    std::string withPoint = mantissa;
    if (fraction > digits) withPoint.insert(0, static_cast<std::size_t>(fraction - digits), '0');
    withPoint.insert(withPoint.size() - static_cast<std::size_t>(fraction), ".");
    const bool negative = random() % 2 == 0;
    if (negative) withPoint.insert(0, "-");
    const std::string withExponent =
        (negative ? "-" : "") + mantissa + "e-" + std::to_string(fraction);
    SCOPED_TRACE(withPoint);
    const double expected = static_cast<double>(std::strtold(withExponent.c_str(), nullptr));
    ASSERT_EQ(TextToFloat(FromUtf8(withPoint)), expected);
  }
}

TEST(NumberTextAgreementTest, LongTextsOfOtherFormsTakeTheGeneralWay) {
  // Eight units and more are read in blocks; whatever is not a plain decimal of at most 19
  // digits must come out as the general reading gives it.
  struct Case {
    const char16_t* text;
    const char* asExponent;  ///< the same number for strtold, or null when the text is no number
  } cases[] = {
      {u"1234.5678.9", nullptr},
      {u"12345678.9.", nullptr},
      {u"1234-5678", nullptr},
      {u"12345678 ", nullptr},
      {u"1234567\uFF18", nullptr},  // a full-width digit
      {u"12345678e", nullptr},
      {u"１２３４５６７８", nullptr},
      {u"12345678.", "12345678"},
      {u".12345678", "12345678e-8"},
      {u"-.000000001", "-1e-9"},
      {u"1234567e5", "1234567e5"},
      {u"12345678E-2", "12345678e-2"},
      {u"00000000000000000001.5", "15e-1"},
      {u"1234567890123456789.5", "12345678901234567895e-1"},
      {u"9999999999999999999", "9999999999999999999"},
      {u"99999999999999999999", "99999999999999999999"},
      {u"0.00000000000000000000000000001234", "1234e-32"},
      {u"+12345678.25", "1234567825e-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    const double expected =
        c.asExponent ? static_cast<double>(std::strtold(c.asExponent, nullptr)) : 0.0;
    EXPECT_EQ(TextToFloat(c.text), expected);
  }
}

}  // namespace
}  // namespace util
