#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "util/Text.h"
#include "util/ValueFormat.h"

namespace util {
namespace {

TEST(ValueFormatTest, RoundDigitsByMode) {
  struct Case {
    int n, mode;
    double value, expected;
  } cases[] = {
      // Extended precision decides these: in doubles 2.675 * 100 is exactly 267.5 and
      // 1.2345 * 1000 exactly 1234.5, which would round up.
      {2, 2, 2.675, 2.67},
      {3, 2, 1.2345, 1.234},
      {2, 2, -2.675, -2.67},
      {2, 0, 0.29, 0.28},
      {0, 2, 1234.5, 1235},
      {0, 2, -1234.5, -1235},
      {1, 2, 0.25, 0.3},
      // Mode 1 raises only for a remainder of at least a tenth of the last unit.
      {2, 1, 12.3005, 12.3},
      {2, 1, 12.305, 12.31},
      {2, 1, -12.305, -12.31},
      {2, 1, 0.008, 0.01},
      {2, 1, 0.0009, 0},
      {0, 1, 7, 7},
      {0, 0, -7.9, -7},
      // Decimals outside 0..14 mean whole units; other modes round half up.
      {15, 2, 2.5, 3},
      {-1, 2, 2.5, 3},
      {15, 0, 2.9, 2},
      {2, 7, 1.005, 1},  // 1.005 is stored a little below, so it does not reach 1.01
      {14, 2, 0.123456789012345678, 0.12345678901235},
      {3, 2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.mode) + " " +
                 std::to_string(c.value));
    EXPECT_EQ(RoundDigits(c.n, c.mode, c.value), c.expected);
  }
}

TEST(ValueFormatTest, RoundDigitsKeepsHugeValues) {
  // Scaled to 2^63 or more a value has no fraction; it must come back as it went in, never
  // through an integer that overflows.
  struct Case {
    int n, mode;
    double value;
  } cases[] = {
      {2, 2, 1e300},   {0, 1, 1e20},   {14, 2, 1e10},
      {0, 2, -9.3e18}, {2, 1, -1e300}, {0, 1, 9223372036854775808.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundDigits(c.n, c.mode, c.value), c.value);
  }
  // Just below 2^63 the offset still applies in extended precision.
  EXPECT_EQ(RoundDigits(0, 1, 4611686018427387904.0), 4611686018427387904.0);
}

TEST(ValueFormatTest, FormatFixedWritesExactlyNDecimals) {
  struct Case {
    int n;
    double value;
    const char16_t* plain;
    const char16_t* grouped;
  } cases[] = {
      {3, 1234.5, u"1234.500", u"1,234.500"},
      {0, 1234567, u"1234567", u"1,234,567"},
      {2, -1234567.891, u"-1234567.89", u"-1,234,567.89"},
      {0, 100, u"100", u"100"},
      {0, 1000, u"1000", u"1,000"},
      {0, 999999.5, u"1000000", u"1,000,000"},  // the carry adds a group
      {2, 0, u"0.00", u"0.00"},
      {0, 0.5, u"1", u"1"},
      {0, 2.5, u"3", u"3"},          // half up, not to even
      {2, 1.005, u"1.00", u"1.00"},  // 18 digits: 1.00499999999999989
      {2, 0.005, u"0.01", u"0.01"},  // 18 digits: 5.00000000000000010E-3
      {2, 0.001, u"0.00", u"0.00"},
      {3, 1e-10, u"0.000", u"0.000"},
      {1, -0.04, u"0.0", u"0.0"},  // no sign on a value rounded to zero
      {-2, 12.5, u"13", u"13"},    // negative counts as no decimals
      {4, 0.1, u"0.1000", u"0.1000"},
      {20, 0.1, u"0.10000000000000000600", u"0.10000000000000000600"},  // 18 digits, then zeros
      {0, 1e20, u"100000000000000000000", u"100,000,000,000,000,000,000"},
      {1, 123456789012345678.0, u"123456789012345680.0", u"123,456,789,012,345,680.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.value));
    EXPECT_EQ(FormatFixed(c.n, c.value), c.plain);
    EXPECT_EQ(FormatFixedGrouped(c.n, c.value), c.grouped);
  }
}

TEST(ValueFormatTest, FormatFixedWritesNonFiniteAsZero) {
  EXPECT_EQ(FormatFixed(2, std::numeric_limits<double>::quiet_NaN()), u"0.00");
  EXPECT_EQ(FormatFixedGrouped(0, std::numeric_limits<double>::infinity()), u"0");
}

TEST(ValueFormatTest, FormatFixedIgnoresTheCLocale) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  bool active = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "German_Germany.1252", "German"}) {
    if (std::setlocale(LC_ALL, name)) {
      active = true;
      break;
    }
  }
  if (!active) GTEST_SKIP() << "no locale with a decimal comma installed";
  EXPECT_EQ(FormatFixed(2, 1234.5), u"1234.50");
  EXPECT_EQ(FormatFixedGrouped(1, 1234567.25), u"1,234,567.3");
  EXPECT_EQ(RoundDigits(2, 2, 2.675), 2.67);
  std::setlocale(LC_ALL, previous.c_str());
}

TEST(ValueFormatTest, TrimFractionZeros) {
  struct Case {
    const char16_t* text;
    const char16_t* expected;
  } cases[] = {
      {u"1234.500", u"1234.5"}, {u"1,234.000", u"1,234"},
      {u"500", u"500"},         {u"0.000", u"0"},
      {u"1.50E-5", u"1.5E-5"},  {u"10", u"10"},
      {u"10.0", u"10"},         {u"100E5", u"100E5"},
      {u"-0.500", u"-0.5"},     {u"", u""},
      {u"2.0E10", u"2E10"},     {u"1.05", u"1.05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(TrimFractionZeros(c.text), c.expected);
  }
}

TEST(ValueFormatTest, ToFullWidth) {
  struct Case {
    const char16_t* text;
    const char16_t* expected;
  } cases[] = {
      {u"1,234.5", u"１，２３４．５"},
      {u"-0.5", u"－０．５"},
      {u"ｶﾞｷ", u"ガキ"},
      {u"ﾞｶ", u"゛カ"},
      {u"ｶﾞﾞｶ", u"ガ゛カ"},  // a voiced mark after a whole pair stands alone
      {u"ﾊﾟ", u"パ"},
      {u"ﾟ", u"°"},
      {u"ｳﾞﾎﾟ", u"ヴポ"},
      {u"ｱﾝ｡｢｣､･ｰ", u"アン。「」、・ー"},
      {u"ｱﾞ", u"ア゛"},  // not one of the voiced pairs
      {u"\"'\\ ~", u"\u201D\u2019\uFFE5\u3000\uFF5E"},
      {u"Az!", u"Ａｚ！"},
      {u"全角　漢字\U0001F600", u"全角　漢字\U0001F600"},
      {u"\x7F\t", u"\x7F\t"},
      {u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(ToFullWidth(c.text), c.expected);
  }
}

TEST(ValueFormatTest, TextWidthEstimate) {
  struct Case {
    const char16_t* text;
    double w, d, expected;
  } cases[] = {
      {u"", 2, 1, 0},
      {u"12", 2.5, 0, 2.5},
      {u"１２", 2.5, 0, 5},
      {u"A", 2, 1, 1.5},
      {u"\U0001F600", 3, 1, 4},  // one pair is one character
      {u"ｶﾞ", 2, 1, 3},          // half-width kana count half
      {u"寸法1", 4, 0.5, 11.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_DOUBLE_EQ(TextWidthEstimate(c.text, c.w, c.d), c.expected);
  }
  // Lone surrogates are each a full-width character.
  EXPECT_DOUBLE_EQ(TextWidthEstimate(std::u16string{u'\xD83D', u'a'}, 2, 0), 3);
  EXPECT_DOUBLE_EQ(TextWidthEstimate(std::u16string{u'\xDE00', u'\xD83D'}, 2, 0), 4);
}

}  // namespace
}  // namespace util
