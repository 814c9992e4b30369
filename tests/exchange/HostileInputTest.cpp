// Hostile exchange files, read from disk as the host would hand them over: each has a defined
// outcome, the store stays consistent, and the answer built from it is still one command a line.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "exchange/TJGdata.h"
#include "support/BigInput.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"
#include "util/Text.h"

namespace {

constexpr int kManyFields = 1000000;

using testsupport::kBigLine;
using testsupport::Utf16Le;

// Adds the counts of all fifteen entity kinds. EntN counts arrivals of any kind, so the two must
// agree; a new kind has to be added here as well.
int Sum(const TJGdata& g) {
  return g.EntLineN + g.EntCircN + g.EntArcN + g.EntTextN + g.EntPntN + g.EntMarkN + g.EntDimN +
         g.EntBlkN + g.EntSld2N + g.EntSld3N + g.EntSld4N + g.EntSldCN + g.EntSldEN + g.EntSldON +
         g.EntSldGN;
}

// What holds after any input: counts agree, every number is finite, and re-emitting the store
// gives lines without a line break inside.
void ExpectSound(TJGdata& g) {
  EXPECT_EQ(g.EntN, Sum(g));
  EXPECT_TRUE(std::isfinite(g.Jikukaku));
  for (double s : g.LGrpScale) EXPECT_TRUE(std::isfinite(s));
  for (const TJwwIndPoint& p : g.IPoints) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  // The loop ends at EntLineN and not at the array's size, because the array grows in blocks and
  // its tail holds entries that were not read.
  for (int i = 0; i < g.EntLineN; ++i) {
    const TJwwEntLine& e = g.EntLine[static_cast<std::size_t>(i)];
    EXPECT_TRUE(std::isfinite(e.x1) && std::isfinite(e.y1) && std::isfinite(e.x2) &&
                std::isfinite(e.y2));
  }
  // Writing the store out again fills t_Mem in the same object, which is why this function takes a
  // non-const reference.
  g.S_Init();
  g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
  for (int i = 0; i < g.t_MemN; ++i) {
    const std::u16string& line = g.t_Mem[static_cast<std::size_t>(i)];
    // The set of characters is built with an explicit length of 3. From the literal alone it would
    // end before the NUL, and a NUL inside a line would go unnoticed.
    EXPECT_EQ(line.find_first_of(std::u16string(u"\r\n\0", 3)), std::u16string::npos)
        << "line " << i;
  }
}

TEST(HostileExchangeFileTest, EveryInputHasItsDefinedOutcome) {
  struct Case {
    const char* label;
    // A function rather than a string, so the large inputs are built when their case runs and not
    // all together when the table is set up.
    std::function<std::string()> bytes;
    std::function<void(const TJGdata&)> expect;
  };
  // A high surrogate followed by an ordinary b, so it has no partner. It is joined in as a
  // char16_t because a universal character name in a literal may not name a surrogate.
  const std::u16string loneSurrogateText =
      std::u16string(u"ch 0 0 1 0 \"a") + char16_t(0xD800) + u"b\r\n";
  const Case cases[] = {
      {"empty file", [] { return std::string(); },
       [](const TJGdata& g) {
         EXPECT_EQ(g.EntN, 0);
         EXPECT_FALSE(g.MojiCode);
         EXPECT_EQ(g.LGrpScale[0], 1.0);
       }},
      {"only a UTF-8 mark", [] { return std::string("\xEF\xBB\xBF"); },
       [](const TJGdata& g) {
         EXPECT_EQ(g.EntN, 0);
         EXPECT_TRUE(g.MojiCode) << "the answer goes back in UTF-8";
       }},
      {"only a UTF-16 mark", [] { return std::string("\xFF\xFE"); },
       [](const TJGdata& g) {
         EXPECT_EQ(g.EntN, 0);
         EXPECT_FALSE(g.MojiCode);
       }},
      {"binary noise", [] { return testsupport::Noise(256 * 1024, 12345); },
       [](const TJGdata&) {}},  // nothing beyond what every input must give
      {"NUL bytes inside lines",
       [] {
         // The count 38 covers the whole literal, NULs included. The literal is split after lg
         // because the digit 5 directly behind \0 would be taken as part of the octal escape.
         return std::string(
             "hk 3\0 9\r\n0 0\0 100 0\r\nlg\0"
             "5\r\nci 1 2\0 3\r\n",
             38);
       },
       [](const TJGdata& g) {
         // A number with a NUL in it is unreadable: 0, like any other.
         EXPECT_EQ(g.Jikukaku, 0.0);
         ASSERT_EQ(g.EntLineN, 1);
         EXPECT_EQ(g.EntLine[0].y1, 0.0);
         // The field after the NUL is still read, so the NUL spoils one number without ending the
         // line. The radius 3 below shows the same for a circle.
         EXPECT_EQ(g.EntLine[0].x2, 100.0);
         EXPECT_EQ(g.CurLGrp, 0) << "the digit behind the tag is the NUL";
         ASSERT_EQ(g.EntCircN, 1);
         EXPECT_EQ(g.EntCirc[0].cy, 0.0);
         EXPECT_EQ(g.EntCirc[0].cr, 3.0);
       }},
      {"a text line of the big size",
       [] { return "ch 0 0 1 0 \"" + std::string(kBigLine, 'x') + "\r\nhk 7\r\n"; },
       [](const TJGdata& g) {
         ASSERT_EQ(g.EntTextN, 1);
         EXPECT_EQ(g.EntText[0].st.size(), kBigLine);
         EXPECT_EQ(g.Jikukaku, 7.0) << "the line after it is read as usual";
       }},
      {"a line with a million fields",
       [] {
         std::string line = "hrgb";
         for (int k = 1; k <= kManyFields; ++k) line += " " + std::to_string(k);
         return line + "\r\n0 0 5 5\r\n";
       },
       [](const TJGdata& g) {
         EXPECT_EQ(g.RGB[0], 1);
         EXPECT_EQ(g.RGB[355], 356) << "the table keeps its 356 values";
         EXPECT_EQ(g.EntLineN, 1);
       }},
      {"hrgb with a thousand values",
       [] {
         std::string line = "hrgb";
         // The offset of 7 keeps a value apart from its position: the last slot, index 355, holds
         // field 356 and so must read 363. The line also has no line end, so it must be read up to
         // the end of the file.
         for (int k = 1; k <= 1000; ++k) line += " " + std::to_string(k + 7);
         return line;
       },
       [](const TJGdata& g) {
         EXPECT_EQ(g.RGB[0], 8);
         EXPECT_EQ(g.RGB[355], 363);
       }},
      {"hp with numbers of twenty digits",
       [] { return std::string("hp12345678901234567890 1 2\r\nhp2 12345678901234567890 -5\r\n"); },
       [](const TJGdata& g) {
         EXPECT_EQ(g.IPointN, 1) << "a point number out of range names no point";
         // The same twenty digits are useless as a point number but valid as a coordinate, since a
         // double can hold them. The rejected line before must not stop this one from being read.
         EXPECT_TRUE(g.IPoints[2].flg);
         EXPECT_EQ(g.IPoints[2].x, 12345678901234567890.0);
         EXPECT_EQ(g.IPoints[2].y, -5.0);
       }},
      {"1e400, -1e400, nan and inf where numbers belong",
       [] {
         return std::string(
             "hk 1e400\r\nhs -1e400 nan inf NaN INF 3 3 3 3 3 3 3 3 3 3 3\r\nhp1 nan -inf\r\n"
             "ci 1e400 -1e400 5\r\n0 0 inf 9\r\nhzs 1e400 -1e400\r\n");
       },
       [](const TJGdata& g) {
         EXPECT_EQ(g.Jikukaku, 0.0);
         // These are the five unreadable values of the hs line. Each takes its own slot as 0 and
         // shifts nothing, so the sixth slot gets the first 3.
         for (int k = 0; k < 5; ++k) EXPECT_EQ(g.LGrpScale[static_cast<std::size_t>(k)], 0.0) << k;
         EXPECT_EQ(g.LGrpScale[5], 3.0);
         // The point counts as set although both of its coordinates were unreadable; a bad number
         // does not discard the record.
         EXPECT_TRUE(g.IPoints[1].flg);
         EXPECT_EQ(g.IPoints[1].x, 0.0);
         EXPECT_EQ(g.IPoints[1].y, 0.0);
         ASSERT_EQ(g.EntCircN, 1);
         EXPECT_EQ(g.EntCirc[0].cx, 0.0);
         EXPECT_EQ(g.EntCirc[0].cy, 0.0);
         ASSERT_EQ(g.EntLineN, 1);
         EXPECT_EQ(g.EntLine[0].x2, 0.0);
         EXPECT_EQ(g.ZumenXsize, 0.0);
       }},
      {"unbalanced quotes",
       [] {
         return std::string("ch 0 0 1 0 \"a\"b\"\r\n\"\r\ncn\"$<x\r\n\"hk 5\r\ncv 1 1 1 0 \"\r\n");
       },
       [](const TJGdata& g) {
         // The first quote starts the text; the rest of the line is the text, quotes and all.
         ASSERT_EQ(g.EntTextN, 2);
         EXPECT_EQ(g.EntText[0].st, u"a\"b\"");
         // The reader keeps an empty text as an entity. It is S_Text that drops such a text when
         // writing.
         EXPECT_EQ(g.EntText[1].st, u"");
         EXPECT_EQ(g.CurFont, u"<x");
         EXPECT_EQ(g.Jikukaku, 0.0) << "a line that starts with a quote is no record";
       }},
      {"odd-length UTF-16", [] { return Utf16Le(u"hk 5\r\nhp1 7 8") + "9"; },
       [](const TJGdata& g) {
         EXPECT_EQ(g.Jikukaku, 5.0);
         // The half unit at the end spoils the last number, and only that one.
         EXPECT_EQ(g.IPoints[1].x, 7.0);
         EXPECT_EQ(g.IPoints[1].y, 0.0);
       }},
      {"lone surrogates in UTF-16", [&] { return Utf16Le(loneSurrogateText + u"hk 4\r\n"); },
       [](const TJGdata& g) {
         ASSERT_EQ(g.EntTextN, 1);
         // From UTF-16 the lone surrogate is stored unchanged, whereas invalid UTF-8 bytes are
         // replaced while reading.
         EXPECT_EQ(g.EntText[0].st, std::u16string(u"a") + char16_t(0xD800) + u"b");
         EXPECT_EQ(g.Jikukaku, 4.0);
       }},
      {"invalid UTF-8 after a UTF-8 mark",
       [] {
         // The literal is split after \xFF because a hexadecimal escape takes every hex digit that
         // follows, and the a would become part of it.
         return std::string(
             "\xEF\xBB\xBF"
             "ch 0 0 1 0 \"\xFF"
             "a\xC3(\xED\xA0\x80z\r\nhk 2\r\n");
       },
       [](const TJGdata& g) {
         EXPECT_TRUE(g.MojiCode);
         ASSERT_EQ(g.EntTextN, 1);
         // One replacement character for each bad byte: one for FF, one for C3, whose follower (
         // is kept, and three for ED A0 80, the encoded form of a surrogate.
         EXPECT_EQ(g.EntText[0].st, u"\uFFFDa\uFFFD(\uFFFD\uFFFD\uFFFDz");
         EXPECT_EQ(g.Jikukaku, 2.0);
       }},
      {"CR-only line ends", [] { return std::string("hq\rhk 30\rlg3\rly2\r0 0 10 0\rci 5 5 1\r"); },
       [](const TJGdata& g) {
         EXPECT_EQ(g.Jikukaku, 30.0);
         EXPECT_EQ(g.CurLGrp, 3);
         ASSERT_EQ(g.EntLineN, 1);
         // The line takes the layer from the ly2 before it, which shows that a bare CR separates
         // the records and that they are handled in order.
         EXPECT_EQ(g.EntLine[0].att.Lay, 2);
         EXPECT_EQ(g.EntCircN, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testsupport::ScratchFolder folder;
    const std::u16string file = folder.File("JWC_TEMP.TXT").u16string();
    testsupport::WriteBytes(file, c.bytes());
    TJGdata g;
    // A failure here leaves the whole test, so the remaining cases are skipped. An ASSERT inside
    // an expect function leaves just that function, and ExpectSound still runs.
    ASSERT_TRUE(g.OpenTempFile(file));
    // Must come before ExpectSound, which calls S_Init and S_EntAllp on the same object; the
    // expectations are about the store as it was read.
    c.expect(g);
    ExpectSound(g);
  }
}

}  // namespace
