#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "util/NumberText.h"
#include "util/Text.h"

namespace util {
namespace {

TEST(NumberTextTest, ExtendedPrecisionIsInEffect) {
  // The x87 unit can be switched to double precision (as some runtimes do at start-up); then
  // every "extended" result of this library would silently be a double one.
  volatile long double one = 1;
  volatile long double tiny = std::ldexp(1.0L, -63);
  EXPECT_NE(one + tiny, one);
}

TEST(NumberTextTest, TextToIntReadsDecimalAndHexadecimal) {
  struct Case {
    const char16_t* text;
    int expected;
  } cases[] = {
      {u"12", 12},
      {u" 12", 12},
      {u"12 ", 0},
      {u"+7", 7},
      {u"-7", -7},
      {u"007", 7},
      {u"$1F", 31},
      {u"x1F", 31},
      {u"X1f", 31},
      {u"0x1F", 31},
      {u"0X1f", 31},
      {u"-$1F", -31},
      {u"1.0", 0},
      {u"", 0},
      {u" ", 0},
      {u"+", 0},
      {u"$", 0},
      {u"0x", 0},
      {u"12a", 0},
      {u"1 2", 0},
      {u"\uFF11\uFF12", 0},
      {u"2147483647", INT_MAX},
      {u"2147483648", 0},
      {u"-2147483648", INT_MIN},
      {u"-2147483649", 0},
      {u"$7FFFFFFF", INT_MAX},
      {u"$80000000", 0},
      {u"99999999999999999999", 0},
      {u"\t12", 0},
      {u"- 1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(TextToInt(c.text), c.expected);
  }
}

TEST(NumberTextTest, TextToIntReadsAFieldInsideALine) {
  const std::u16string line = u"hk 42 x";
  EXPECT_EQ(TextToInt(line.data() + 3, 2), 42);
  EXPECT_EQ(TextToInt(line.data() + 3, 3), 0);  // "42 " has a trailing blank
}

TEST(NumberTextTest, TextToFloatAcceptsOnlyWholeNumbers) {
  struct Case {
    const char16_t* text;
    double expected;
  } cases[] = {
      {u"1.5e3", 1500}, {u" -2", -2}, {u"2,", 0},        {u"1e", 0},    {u".5", 0.5},
      {u".", 0},        {u"", 0},     {u"5.", 5},        {u"+.5e1", 5}, {u"1E+2", 100},
      {u"1e-2", 0.01},  {u"2 ", 0},   {u"1.2.3", 0},     {u"1,5", 0},   {u"0x10", 0},
      {u"abc", 0},      {u"- 1", 0},  {u"  +7", 7},      {u"inf", 0},   {u"nan", 0},
      {u"1e+", 0},      {u"e5", 0},   {u".e5", 0},       {u"-", 0},     {u"1e5.0", 0},
      {u"1d5", 0},      {u"\t1", 0},  {u"-0.25", -0.25}, {u"0.1", 0.1}, {u"00012.5000", 12.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(TextToFloat(c.text), c.expected);
  }
}

TEST(NumberTextTest, TextToFloatNeverGivesANonFiniteNumber) {
  struct Case {
    const char16_t* text;
    double expected;
  } cases[] = {
      {u"1e400", 0},
      {u"-1e400", 0},
      {u"1.8e308", 0},
      {u"1.7976931348623157e308", DBL_MAX},
      {u"179769313486231570000000000000000000000e270", DBL_MAX},
      {u"1e-400", 0},
      {u"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
      {u"1e99999999999999999999999", 0},
      {u"1e-99999999999999999999999", 0},
      {u"0.000000000000000000000000000001e30", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    const double value = TextToFloat(c.text);
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_EQ(value, c.expected);
  }
}

TEST(NumberTextTest, TextToFloatRoundsInExtendedPrecisionFirst) {
  // Read straight into a double, each text gives the neighbour in the comment instead: the
  // extended value lands on a midpoint between two doubles, which then rounds to even.
  struct Case {
    const char16_t* text;
    double expected;
  } cases[] = {
      {u"1.000000000000000111022302462515654042363166809082031250001", 1.0},  // 1.0000000000000002
      {u"53.04479450442388", 53.044794504423876},                             // 53.04479450442388
      {u"9007199254740993.0001", 9007199254740992.0},                         // 9007199254740994
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(TextToFloat(c.text), c.expected);
  }
}

TEST(NumberTextTest, TextToFloatShortPathAgreesWithFullConversion) {
  // Random short decimals against strtold on texts without a decimal point, which no locale
  // can change: the short path must round exactly as a full extended conversion does.
  std::mt19937_64 random(42);
  for (int trial = 0; trial < 20000; ++trial) {
    const int digits = 1 + static_cast<int>(random() % 19);
    std::string mantissa;
    for (int k = 0; k < digits; ++k) mantissa.push_back(static_cast<char>('0' + random() % 10));
    const int power = static_cast<int>(random() % 61) - 30;
    const std::string text = mantissa + "e" + std::to_string(power);
    SCOPED_TRACE(text);
    const double expected = static_cast<double>(std::strtold(text.c_str(), nullptr));
    ASSERT_EQ(TextToFloat(FromUtf8(text)), expected);
    // The same number written with a point and no exponent.
    if (power < 0 && -power < digits) {
      std::string withPoint = mantissa;
      withPoint.insert(withPoint.size() + power, ".");
      ASSERT_EQ(TextToFloat(FromUtf8(withPoint)), expected) << withPoint;
    }
  }
}

TEST(NumberTextTest, FloatToTextWritesGeneralForm) {
  struct Case {
    double value;
    const char16_t* expected;
  } cases[] = {
      {0, u"0"},
      {-0.0, u"0"},
      {100, u"100"},
      {0.1, u"0.1"},
      {-2.5, u"-2.5"},
      {1.0 / 3, u"0.333333333333333"},
      {2.0 / 3, u"0.666666666666667"},
      {0.1 + 0.2, u"0.3"},  // 0.30000000000000004 needs 17 digits
      // Fixed form ends at 0.0001, scientific starts below it.
      {0.0001, u"0.0001"},
      {0.00012345, u"0.00012345"},
      {0.00001, u"1E-5"},
      {0.000012345, u"1.2345E-5"},
      {-0.00001, u"-1E-5"},
      {9.999999999999996e-5, u"0.0001"},  // rounds up into the fixed range
      {9.99999999999994e-5, u"9.99999999999994E-5"},
      // Fixed form ends at 15 integer digits.
      {123456789012345, u"123456789012345"},
      {999999999999999, u"999999999999999"},
      {999999999999999.5, u"1E15"},
      {1e15, u"1E15"},
      {1e16, u"1E16"},
      {1234567890123456, u"1.23456789012346E15"},
      {9999999999999998, u"1E16"},
      {1.5e20, u"1.5E20"},
      {1e300, u"1E300"},
      {4.9406564584124654e-324, u"4.94065645841247E-324"},
      {123456.7890123456, u"123456.789012346"},
      // A tie at the 15th digit goes up, decided on the 18-digit expansion: the exact value of
      // the second lies just below ...704175, its 18 digits are ...70417500.
      {123456789012344.5, u"123456789012345"},
      {6465384782.704175, u"6465384782.70418"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FloatToText(c.value), c.expected);
  }
}

TEST(NumberTextTest, FloatToTextWritesNonFiniteAsZero) {
  EXPECT_EQ(FloatToText(std::numeric_limits<double>::infinity()), u"0");
  EXPECT_EQ(FloatToText(-std::numeric_limits<double>::infinity()), u"0");
  EXPECT_EQ(FloatToText(std::numeric_limits<double>::quiet_NaN()), u"0");
}

// Found by fuzzing: rounding the largest doubles up to 15 digits wrote a text that overflows on
// reading, so a finite value came back as 0.
TEST(NumberTextTest, LargestDoublesReadBackFinite) {
  for (double value :
       {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
        std::nextafter(std::numeric_limits<double>::max(), 0.0), 1.797693134862315e308}) {
    const std::u16string text = FloatToText(value);
    SCOPED_TRACE(ToUtf8(text));
    const double back = TextToFloat(text);
    EXPECT_TRUE(std::isfinite(back));
    EXPECT_NEAR(back / value, 1.0, 1e-14);
  }
  EXPECT_EQ(FloatToText(std::numeric_limits<double>::max()), u"1.79769313486231E308");
  EXPECT_EQ(FloatToText(1.5e308), u"1.5E308");
}

TEST(NumberTextTest, FifteenDigitNumbersSurviveWriteAndRead) {
  std::mt19937_64 random(7);
  for (int trial = 0; trial < 20000; ++trial) {
    const long long mantissa =
        100000000000000LL + static_cast<long long>(random() % 900000000000000ULL);
    const int power = static_cast<int>(random() % 80) - 40;
    const double value =
        TextToFloat(FromUtf8(std::to_string(mantissa) + "e" + std::to_string(power)));
    const std::u16string text = FloatToText(value);
    SCOPED_TRACE(ToUtf8(text));
    ASSERT_EQ(TextToFloat(text), value);
  }
}

// Sets a locale whose decimal point is a comma for the duration of a test.
class CommaLocale {
 public:
  CommaLocale() {
    previous_ = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "German_Germany.1252", "German"}) {
      if (std::setlocale(LC_ALL, name)) {
        active_ = true;
        break;
      }
    }
  }
  ~CommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  bool active() const { return active_; }

 private:
  std::string previous_;
  bool active_ = false;
};

TEST(NumberTextTest, NumbersIgnoreTheCLocale) {
  CommaLocale locale;
  if (!locale.active()) GTEST_SKIP() << "no locale with a decimal comma installed";
  ASSERT_EQ(*std::localeconv()->decimal_point, ',');
  EXPECT_EQ(FloatToText(1.5), u"1.5");
  EXPECT_EQ(FloatToText(1.5e-7), u"1.5E-7");
  EXPECT_EQ(TextToFloat(u"1.5"), 1.5);
  EXPECT_EQ(TextToFloat(u"1,5"), 0);
  EXPECT_EQ(TextToFloat(u"1.000000000000000111022302462515654042363166809082031250001"), 1.0);
  EXPECT_EQ(TextToFloat(u"0.1e-40"), 1e-41);
}

}  // namespace
}  // namespace util
