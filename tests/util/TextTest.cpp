/*
 * Checks the text helpers of util/Text.h against tables of inputs and expected results: numbers to
 * text, searching and cutting, dropping blanks, classifying characters, and UTF-8 in both
 * directions. The tests share no state and can run in any order. Positions count UTF-16 code units
 * from 0, so a character outside the basic plane takes two. Rows holding UTF-16 text are named in
 * failure messages through ToUtf8, which has its own test at the end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "util/Text.h"

namespace util {
namespace {

TEST(TextTest, BoolAndIntToText) {
  EXPECT_EQ(BoolToText(true), u"1");
  EXPECT_EQ(BoolToText(false), u"0");
  // INT_MIN has no positive counterpart in an int, so a conversion that negated the value before
  // writing its digits would overflow on the last row.
  struct Case {
    int value;
    const char16_t* expected;
  } cases[] = {{0, u"0"},
               {-5, u"-5"},
               {1234567, u"1234567"},
               {INT_MAX, u"2147483647"},
               {INT_MIN, u"-2147483648"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(IntToText(c.value), c.expected);
  }
}

TEST(TextTest, PositionsCountCodeUnits) {
  const std::u16string pair = u"a\U0001F600b";  // the emoji is two units
  EXPECT_EQ(TextLength(pair), 4);
  EXPECT_EQ(TextCharAt(pair, 3), u"b");
  // Units of the text: a at 0, the pair D83D DE00 at 1 and 2, b at 3. Index 1 gives the lone first
  // half, not the whole emoji.
  EXPECT_EQ(TextCharAt(pair, 1), std::u16string(1, u'\xD83D'));
  EXPECT_EQ(TextPos(u"b", pair), 3);
}

// An empty search text counts as not found (-1), even in an empty text, where std::u16string::find
// would give 0.
TEST(TextTest, TextPosFindsTheFirstOccurrence) {
  struct Case {
    const char16_t* sub;
    const char16_t* text;
    int expected;
  } cases[] = {
      {u"E", u"1.5E-5", 3},        {u".", u"500", -1},
      {u"", u"500", -1},           {u"", u"", -1},
      {u"5", u"1.5E-5", 2},        {u"E-5", u"1.5E-5", 3},
      {u"1.5E-5!", u"1.5E-5", -1}, {u"寸", u"図寸mm", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.sub) + " in " + ToUtf8(c.text));
    EXPECT_EQ(TextPos(c.sub, c.text), c.expected);
  }
}

// A start below 0 acts as 0; one at or past the length, here 6, gives an empty text.
TEST(TextTest, TailAndMidClipToTheText) {
  struct TailCase {
    int i;
    const char16_t* expected;
  } tails[] = {{3, u"E-5"}, {0, u"1.5E-5"}, {-4, u"1.5E-5"}, {5, u"5"}, {6, u""}, {99, u""}};
  for (const auto& c : tails) {
    SCOPED_TRACE(c.i);
    EXPECT_EQ(TextTail(u"1.5E-5", c.i), c.expected);
  }
  // Moving a negative start to 0 does not shorten the count: (-3, 2) still yields two units, "12".
  // A count past the end stops there, and one of 0 or less yields nothing.
  struct MidCase {
    int i;
    int n;
    const char16_t* expected;
  } mids[] = {{0, 4, u"1234"}, {-3, 2, u"12"}, {4, 10, u".5"}, {2, 0, u""},
              {2, -1, u""},    {6, 1, u""},    {1, 1, u"2"}};
  for (const auto& c : mids) {
    SCOPED_TRACE(std::to_string(c.i) + "," + std::to_string(c.n));
    EXPECT_EQ(TextMid(u"1234.5", c.i, c.n), c.expected);
  }
}

TEST(TextTest, StripSpacesRemovesBlanksAndControls) {
  // The "\x1F" and "c" literals stay apart because a hex escape takes in every hex digit after it,
  // and c is one.
  struct Case {
    const char16_t* text;
    const char16_t* expected;
  } cases[] = {
      {u" \u3000a b ", u"ab"},
      {u" \t \t", u""},
      {u"a\r\nb\x1F"
       u"c\x7F",
       u"abc\x7F"},
      {u"\u00A0x", u"\u00A0x"},  // a no-break blank is not one of the three
      {u"図 寸", u"図寸"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(StripSpaces(c.text), c.expected);
  }
}

// The settings file and the exchange file's text commands both rely on this: a value can
// neither end its line nor start one of its own, and every other unit stays where it was.
TEST(TextTest, OneLineTextBlanksLineBreaksAndNul) {
  // Both fields are std::u16string because a plain pointer would end the "x\0y" row at its NUL.
  struct Case {
    std::u16string text;
    std::u16string expected;
  } cases[] = {
      {u"", u""},
      {u"a\r\nb", u"a  b"},
      {u"\rlg3", u" lg3"},
      {std::u16string(u"x\0y", 3), u"x y"},
      {u"\t\x1F\u2028\u3000寸", u"\t\x1F\u2028\u3000寸"},  // other controls and separators stay
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(OneLineText(c.text), c.expected);
  }
}

// The rows sit on both sides of the two accepted ranges, U+0020 to U+007E and U+FF61 to U+FF9F.
TEST(TextTest, HalfWidthCharacters) {
  struct Case {
    const char16_t* text;
    bool expected;
  } cases[] = {
      {u" ", true},      {u"~", true},       {u"A", true},       {u"\uFF61", true},
      {u"\uFF9F", true}, {u"\u3000", false}, {u"\x7F", false},   {u"\uFFA0", false},
      {u"\x1F", false},  {u"", false},       {u"\uFF60", false}, {u"あ", false},
      {u"ab", true},  // whole texts compare, not units
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(IsHalfWidthChar(c.text), c.expected);
  }
}

// The result is 1 for a first half (D800 to DBFF), 2 for a second half (DC00 to DFFF) and 0 for
// other units or no text.
TEST(TextTest, SurrogateKindOfTheFirstUnit) {
  EXPECT_EQ(SurrogateKind(u""), 0);
  EXPECT_EQ(SurrogateKind(u"a"), 0);
  EXPECT_EQ(SurrogateKind(std::u16string(1, u'\xD800')), 1);
  EXPECT_EQ(SurrogateKind(std::u16string(1, u'\xDBFF')), 1);
  EXPECT_EQ(SurrogateKind(std::u16string(1, u'\xDC00')), 2);
  EXPECT_EQ(SurrogateKind(std::u16string(1, u'\xDFFF')), 2);
  EXPECT_EQ(SurrogateKind(std::u16string(1, u'\xE000')), 0);
}

// A sequence cut short but valid so far becomes one U+FFFD (E2 82). Where the second byte is
// already impossible, each byte gets its own: ED A0 80 gives three.
TEST(TextTest, FromUtf8ReplacesBrokenSequences) {
  struct Case {
    const char* label;
    std::string bytes;
    std::u16string expected;
  } cases[] = {
      {"ascii and kana", "a\xE5\xA4\x96", u"a外"},
      {"four bytes", "\xF0\x9F\x98\x80", u"\U0001F600"},
      {"bad continuation", "\xC3(", u"\uFFFD("},
      {"cut off at the end", "a\xE2\x82", u"a\uFFFD"},
      {"overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"lone continuation", "\x80x", u"\uFFFDx"},
      {"invalid byte", "\xFF", u"\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(FromUtf8(c.bytes), c.expected);
  }
}

TEST(TextTest, ToUtf8EncodesPairsAndReplacesLoneSurrogates) {
  EXPECT_EQ(ToUtf8(u"a外\U0001F600"), "a\xE5\xA4\x96\xF0\x9F\x98\x80");
  // Only the lone half is replaced; the x after it must not be swallowed as its partner.
  EXPECT_EQ(ToUtf8(std::u16string{u'\xD83D', u'x'}), "\xEF\xBF\xBDx");
  EXPECT_EQ(ToUtf8(std::u16string(1, u'\xDE00')), "\xEF\xBF\xBD");
  const std::u16string mixed = u"外部変形 ツール ｶﾞ ~\u00E9";
  EXPECT_EQ(FromUtf8(ToUtf8(mixed)), mixed);
}

}  // namespace
}  // namespace util
