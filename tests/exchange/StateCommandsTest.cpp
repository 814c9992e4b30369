// The output buffer and the state commands: what each command writes, when it stays silent, and
// how the commands' memories interact.
#include <gtest/gtest.h>

#include "exchange/OutputCase.h"
#include "exchange/TJGdata.h"
#include "exchange/TJGdataTestAccess.h"

namespace {

using exchangetest::ExpectOutputs;
using exchangetest::OutputLines;

// t_MemN counts the lines in use while t_Mem.size() is the allocated space, so a reader of the
// buffer has to stop at t_MemN. SendMem does no clean-up of its own: blanks and a line break
// inside the text stay as given.
TEST(OutputBufferTest, SendMemAppendsLinesUnchangedAndGrowsInBlocks) {
  TJGdata g;
  g.SendMem(u"  raw \r\n line ");
  EXPECT_EQ(g.t_MemN, 1);
  EXPECT_EQ(g.t_Mem[0], u"  raw \r\n line ");
  EXPECT_EQ(g.t_Mem.size(), 1000u);
  for (int i = 1; i < 1000; ++i) g.SendMem(u"x");
  EXPECT_EQ(g.t_Mem.size(), 1000u);
  g.SendMem(u"last");
  EXPECT_EQ(g.t_MemN, 1001);
  EXPECT_EQ(g.t_Mem.size(), 2000u);
  EXPECT_EQ(g.t_Mem[0], u"  raw \r\n line ");
  EXPECT_EQ(g.t_Mem[1000], u"last");
}

// Emptying the buffer and resetting the state memory are separate steps: StopJwwGaibu does the
// first, S_Init the second.
TEST(OutputBufferTest, StopJwwGaibuEmptiesTheBufferButKeepsWhatWasSent) {
  TJGdata g;
  g.S_Init();
  g.S_LGrp(4);
  g.S_Col(3, 0);
  g.StopJwwGaibu();
  EXPECT_EQ(g.t_MemN, 0);
  EXPECT_TRUE(g.t_Mem.empty());
  // The host was told nothing, but the memory of the state commands stays as it was.
  g.S_LGrp(4);
  // Group 4 and colour 3 match the last values sent, so neither is written, even though those
  // lines were dropped with the buffer.
  g.S_Col(3, 0);
  EXPECT_EQ(g.t_MemN, 0);
  // No layer line has gone out since S_Init, so this one is written although 0 is also the reset
  // value.
  g.S_Lay(0);
  EXPECT_EQ(OutputLines(g), std::vector<std::string>{"ly0"});
}

// Reading a line changes the same fields that the state commands compare against, so S_Init has to
// clear away what was read before output starts.
TEST(OutputBufferTest, SInitResetsWhatTheReaderLeftButNotThePerEntityState) {
  TJGdata g;
  TJGdataTestAccess a(g);
  // The last three lines leave the state that S_Init must not touch: hhp3 sets IPNo to 3, z1 sets
  // Attr to 1 and pl opens polyline 1.
  for (const char16_t* line : {u"lg5", u"ly3", u"lc4", u"lt2", u"lw7", u"cn0 1 2 3 4", u"cc6",
                               u"cn\"$<X>", u"pn9", u"lc10 77", u"hhp3", u"z1", u"pl"}) {
    a.ReadLine(line);
  }
  g.S_Init();
  // A raised flag makes the next command of its kind write its line even when the value equals the
  // remembered one.
  EXPECT_TRUE(a.FlgLGrp() && a.FlgLay() && a.FlgCol() && a.FlgLtp() && a.FlgWid() && a.FlgMjs() &&
              a.FlgMbs() && a.FlgFont() && a.FlgPCol() && a.FlgSCol());
  EXPECT_EQ(a.LGrp(), 0);
  EXPECT_EQ(a.Lay(), 0);
  EXPECT_EQ(a.Col(), 1);
  EXPECT_EQ(a.Ltp(), 1);
  EXPECT_EQ(a.Wid(), 0);
  EXPECT_EQ(a.Mjs(), 1);
  EXPECT_EQ(a.MjsW(), 2.0);
  EXPECT_EQ(a.MjsH(), 2.0);
  EXPECT_EQ(a.MjsD(), 0.0);
  EXPECT_EQ(a.MjsC(), 1);
  EXPECT_EQ(a.Mbs(), 0);
  EXPECT_EQ(a.Font(), u"<ＭＳ ゴシック>");
  EXPECT_EQ(a.PtCol(), 1);
  EXPECT_EQ(a.SlCol(), 0);
  // These belong to the next entity or polyline, not to the output state.
  EXPECT_EQ(a.IPNo(), 3);
  EXPECT_EQ(a.Attr(), 1);
  EXPECT_EQ(a.CrvNo(), 1);
  EXPECT_TRUE(a.CrvFl());
  // Neither reading lines nor S_Init puts anything into the output buffer.
  EXPECT_EQ(g.t_MemN, 0);
}

TEST(StateCommandTest, ForceFlagsAndSuppression) {
  // Each call passes the value S_Init leaves behind, so only the force flags can make a line
  // appear. The solid colour comes first, which leaves the line colour at 10 and gives S_Col(1, 0)
  // a real change to write.
  auto everyCommand = [](TJGdata& g) {
    g.S_SColRGB(0, 0, 0);
    g.S_LGrp(0);
    g.S_Lay(0);
    g.S_Col(1, 0);
    g.S_Ltp(1, 0);
    g.S_Wid(0);
    g.S_Mjs(1, 2, 2, 0, 1, 0);
    g.S_Mbs(0);
    g.S_Font(u"<ＭＳ ゴシック>");
    g.S_PCol(1, 0);
  };
  const std::vector<std::string> everyLine = {
      "lc10 0", "lg0", "ly0", "lc1", "lt1", "lw0", "cn1", "cc0", "cn\"$<ＭＳ ゴシック>", "pn1"};
  ExpectOutputs({
      {"the first command of each kind is written although it repeats the reset value",
       [&](TJGdata& g) {
         // S_Wid stays silent unless WidF is set, and lw0 would then be missing from the expected
         // lines.
         g.WidF = true;
         everyCommand(g);
       },
       everyLine},
      {"the same values again write nothing but the solid and line colours, which share the "
       "host's line colour",
       [&](TJGdata& g) {
         g.WidF = true;
         everyCommand(g);
         everyCommand(g);
       },
       [&] {
         std::vector<std::string> twice = everyLine;
         // In the second round the line colour is 1 from the first, so lc10 0 is needed again.
         // That makes it 10, so lc1 is needed again too.
         twice.insert(twice.end(), {"lc10 0", "lc1"});
         return twice;
       }()},
      {"a layer group line forces the next layer line, a repeated group does not",
       [](TJGdata& g) {
         g.S_LGrp(0);
         g.S_Lay(0);
         g.S_LGrp(0);
         g.S_Lay(0);
         g.S_LGrp(2);
         g.S_Lay(5);
         // The layer is still 5, but the change from group 2 to 3 makes the next S_Lay(5) write;
         // the one after it is silent.
         g.S_LGrp(3);
         g.S_Lay(5);
         g.S_Lay(5);
       },
       {"lg0", "ly0", "lg2", "ly5", "lg3", "ly5"}},
      {"layer groups and layers are upper-case hexadecimal",
       [](TJGdata& g) {
         g.S_LGrp(10);
         g.S_Lay(15);
         // Nothing is limited to one digit here: 16 gives 10, and -1 gives its 32-bit pattern
         // FFFFFFFF.
         g.S_Lay(16);
         g.S_Lay(-1);
       },
       {"lgA", "lyF", "ly10", "lyFFFFFFFF"}},
      {"mode 1 takes list item numbers",
       [](TJGdata& g) {
         // Items outside the list fall back on these host values: colour item 0 gives lc5 and line
         // type item -3 gives lt7. Other items are shifted: colours 10 and 25 become 101 and 116,
         // line type 18 becomes 19, but 19 jumps to 31.
         g.CurCol = 5;
         g.CurLtp = 7;
         g.S_Col(10, 1);
         g.S_Col(0, 1);
         g.S_Ltp(18, 1);
         g.S_Ltp(19, 1);
         g.S_Ltp(-3, 1);
         g.S_PCol(25, 1);
         g.S_PCol(10, 0);
       },
       {"lc101", "lc5", "lt19", "lt31", "lt7", "pn116", "pn10"}},
      {"a different value is written and then suppressed",
       [](TJGdata& g) {
         g.S_Col(3, 0);
         g.S_Col(4, 0);
         g.S_Col(4, 0);
         g.S_Ltp(2, 0);
         g.S_Ltp(2, 0);
         g.S_PCol(6, 0);
         g.S_PCol(6, 0);
       },
       {"lc3", "lc4", "lt2", "pn6"}},
  });
}

TEST(StateCommandTest, SolidColourAndLineColour) {
  ExpectOutputs({
      {"a solid colour goes out again after another line colour, even with the same value",
       [](TJGdata& g) {
         g.S_Col(5, 0);
         g.S_SCol(255);
         g.S_SCol(255);
         g.S_Col(5, 0);
         g.S_SCol(255);
       },
       {"lc5", "lc10 255", "lc5", "lc10 255"}},
      {"a solid colour makes the line colour 10, so a plain lc10 is suppressed after it",
       [](TJGdata& g) {
         // S_Col and S_SCol share one memory of the line colour, so a change to either command
         // affects when the other is silent.
         g.S_SCol(7);
         g.S_Col(10, 0);
         g.S_Col(1, 0);
       },
       {"lc10 7", "lc1"}},
      {"solid colour values outside 0 to FFFFFF are 0",
       [](TJGdata& g) {
         g.S_SCol(16777215);
         g.S_SCol(16777216);
         // The value is corrected before it is compared, so -5 becomes 0, equals the 0 just sent
         // and writes nothing.
         g.S_SCol(-5);
       },
       {"lc10 16777215", "lc10 0"}},
      {"S_SColRGB combines the components, an out-of-range one counts 0",
       [](TJGdata& g) {
         g.S_SColRGB(300, 0, 0);
         g.S_SColRGB(0, 0, -1);
         // Red is the low byte: 1 + 2 * 256 + 3 * 65536 = 197121.
         g.S_SColRGB(1, 2, 3);
         g.S_SColRGB(255, 255, 255);
       },
       {"lc10 0", "lc10 197121", "lc10 16777215"}},
      {"S_SColRGB makes the line colour 10 as S_SCol does",
       [](TJGdata& g) {
         g.S_Col(1, 0);
         g.S_SColRGB(1, 2, 3);
         g.S_Col(1, 0);
         g.S_SColRGB(1, 2, 3);
         g.S_SCol(197121);
       },
       {"lc1", "lc10 197121", "lc1", "lc10 197121"}},
      {"the first solid colour after S_Init is written after a line colour",
       [](TJGdata& g) {
         g.S_Col(3, 0);
         g.S_SColRGB(0, 0, 0);
       },
       {"lc3", "lc10 0"}},
      {"the first solid colour after S_Init is written after a bare line colour 10",
       [](TJGdata& g) {
         g.S_Col(10, 0);
         // The line colour is already 10 and the remembered solid colour already 0, so only the
         // force flag gets this line out. The repeat is silent.
         g.S_SCol(0);
         g.S_SCol(0);
       },
       {"lc10", "lc10 0"}},
  });
}

TEST(StateCommandTest, NormalisedValues) {
  ExpectOutputs({
      {"without reported widths no width is written",
       [](TJGdata& g) {
         g.S_Wid(0);
         g.S_Wid(5);
         g.S_Wid(-1);
       },
       {}},
      {"width -1 is the host's width, out of range is 0",
       [](TJGdata& g) {
         g.WidF = true;
         g.CurWid = 3;
         g.S_Wid(-1);
         g.S_Wid(40000);
         // -2 is not a second way to ask for the host's width. It becomes 0, which was just sent
         // for 40000, so no line follows.
         g.S_Wid(-2);
         g.S_Wid(30000);
       },
       {"lw3", "lw0", "lw30000"}},
      {"base points outside 0 to 8 are 0",
       [](TJGdata& g) {
         g.S_Mbs(9);
         g.S_Mbs(-1);
         g.S_Mbs(8);
         g.S_Mbs(-1);
       },
       {"cc0", "cc8", "cc0"}},
      {"an empty font name or <> is the host's font; a line break becomes a blank",
       [](TJGdata& g) {
         g.CurFont = u"<MS 明朝>";
         g.S_Font(u"");
         g.S_Font(u"<>");
         g.S_Font(u"<ＭＳ ゴシック>");
         g.S_Font(u"<A\r\nB>");
         // The explicit length 6 keeps the zero character from ending the string. It becomes a
         // blank, which gives the same name as the call before, so nothing is written.
         g.S_Font(std::u16string(u"<A\0 B>", 6));
       },
       {"cn\"$<MS 明朝>", "cn\"$<ＭＳ ゴシック>", "cn\"$<A  B>"}},
  });
}

TEST(StateCommandTest, TextType) {
  ExpectOutputs({
      {"predefined types compare only the number",
       [](TJGdata& g) {
         g.S_Mjs(3, 1, 1, 0, 1, 0);
         // The sizes and colour differ from the call before, but they count only for type 0.
         g.S_Mjs(3, 5, 5, 1, 2, 0);
         g.S_Mjs(10, 5, 5, 1, 2, 0);
       },
       {"cn3", "cn10"}},
      {"the free type is written again when a size or its colour changes",
       [](TJGdata& g) {
         g.S_Mjs(0, 2, 2, 0, 1, 0);
         g.S_Mjs(0, 2.5, 2, 0, 1, 0);
         g.S_Mjs(0, 2.5, 2, 0, 1, 0);
         g.S_Mjs(0, 2.5, 2.25, 0, 1, 0);
         g.S_Mjs(0, 2.5, 2.25, 0.5, 1, 0);
         g.S_Mjs(0, 2.5, 2.25, 0.5, 3, 0);
         // The last argument is the mode, so colour item 10 is written as 101.
         g.S_Mjs(0, 2.5, 2.25, 0.5, 10, 1);
       },
       {"cn0 2 2 0 1", "cn0 2.5 2 0 1", "cn0 2.5 2.25 0 1", "cn0 2.5 2.25 0.5 1",
        "cn0 2.5 2.25 0.5 3", "cn0 2.5 2.25 0.5 101"}},
      {"an out-of-range type stands for the host's free type with its sizes",
       [](TJGdata& g) {
         g.CurMjs = 0;
         g.CurMjsW = 4;
         g.CurMjsH = 5;
         g.CurMjsD = 0.5;
         g.CurMjsC = 6;
         // The passed sizes are ignored for types 11 and -1. Both resolve to type 0 with 4, 5, 0.5
         // and 6, which the third call spells out, so one line serves all three.
         g.S_Mjs(11, 1, 1, 1, 1, 0);
         g.S_Mjs(-1, 9, 9, 9, 9, 0);
         g.S_Mjs(0, 4, 5, 0.5, 6, 0);
       },
       {"cn0 4 5 0.5 6"}},
      {"an out-of-range type stands for the host's predefined type",
       [](TJGdata& g) {
         g.CurMjs = 4;
         g.S_Mjs(11, 1, 1, 1, 1, 0);
         g.S_Mjs(4, 1, 1, 1, 1, 0);
         g.S_Mjs(0, 2, 2, 0, 1, 0);
       },
       {"cn4", "cn0 2 2 0 1"}},
  });
}

TEST(StateCommandTest, AttributeFlagsCommentAndArea) {
  ExpectOutputs({
      {"bits in order, z5 suppresses z4",
       [](TJGdata& g) {
         // 24 is 8 + 16, the bits of z4 and z5, and only z5 is written. 31 likewise gives z1, z2,
         // z3 and z5, while 32 and 64 give no line.
         g.S_Attr(24);
         g.S_Attr(7);
         g.S_Attr(8);
         g.S_Attr(31);
         g.S_Attr(32 | 64);
       },
       {"z5", "z1", "z2", "z3", "z4", "z1", "z2", "z3", "z5"}},
      {"flags are never suppressed",
       [](TJGdata& g) {
         g.S_Attr(1);
         g.S_Attr(1);
       },
       {"z1", "z1"}},
      {"the boolean and the integer forms",
       [](TJGdata& g) {
         g.S_Attr(true, false, true, true, false);
         g.S_Attr(false, false, false, true, true);
         // A non-zero integer counts as set, negative ones included, so this gives z2 and z5, with
         // z4 dropped.
         g.S_Attr(0, 2, 0, 1, -1);
         g.S_Attr(0, 0, 0, 0, 0);
       },
       {"z1", "z3", "z4", "z5", "z2", "z5"}},
      {"a comment follows its tag directly and stays one line",
       [](TJGdata& g) {
         g.S_Comment(u"qv42 注記");
         // Carriage return and line feed each become a blank. Otherwise the z1 after them would
         // start a line of its own and read as a command.
         g.S_Comment(u"a\r\nz1");
         g.S_Comment(std::u16string(u"b\0c", 3));
         g.S_Comment(u"");
       },
       {"h#qv42 注記", "h#a  z1", "h#b c", "h#"}},
      {"the area sends back the host's rectangle",
       [](TJGdata& g) {
         g.AreaX1 = 40604.4410413476;
         g.AreaY1 = -20029.0964777948;
         g.AreaX2 = 1;
         g.AreaY2 = -2.5e-7;
         g.S_Area();
         // The area has no memory of what was sent, so an unchanged rectangle is written again.
         g.S_Area();
       },
       {"hn 40604.4410413476 -20029.0964777948 1 -2.5E-7",
        "hn 40604.4410413476 -20029.0964777948 1 -2.5E-7"}},
  });
}

}  // namespace
