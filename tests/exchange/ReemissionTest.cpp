// Re-emission of the entity store: the state lines and the command of every entity type, the
// overrides, polyline blocks and the Escape stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "exchange/StoreBuilder.h"
#include "exchange/TJGdata.h"
#include "support/Seams.h"
#include "util/Platform.h"

namespace {

using Lines = std::vector<std::string>;
using exchangetest::Att;
using exchangetest::Output;
using exchangetest::Put;
using exchangetest::PutCircle;
using exchangetest::PutLine;

const std::u16string kFont = u"<ＭＳ ゴシック>";
// Has to name the same font as kFont, because the text cases store the one and expect the other.
const std::string kFontLine = "cn\"$<ＭＳ ゴシック>";

struct Args {
  int a1, a2, a3, a4, a5, a6, a7, a8;
};
// -1 keeps the stored value in the first seven places. The eighth is the solid colour that goes
// with a colour override of 10, so with a3 at -1 its 0 has no effect.
constexpr Args kKeep{-1, -1, -1, -1, -1, -1, -1, 0};

Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class ReemissionTest : public ::testing::Test {
 protected:
  // WidF lets width lines ("lw") be written. Tests that build their own TJGdata do not get this
  // setting, and some tests here switch it off to keep the expected lines short.
  void SetUp() override {
    g.WidF = true;
    g.S_Init();
  }
  // The plain form writes polyline segments where they arrive; Allp holds them back and writes
  // each polyline as a block after the rest.
  void All(const Args& a) { g.S_EntAll(a.a1, a.a2, a.a3, a.a4, a.a5, a.a6, a.a7, a.a8); }
  void Allp(const Args& a) { g.S_EntAllp(a.a1, a.a2, a.a3, a.a4, a.a5, a.a6, a.a7, a.a8); }

  /// Counts the Escape tests; the key reads as held down from the test numbered pressAt on
  /// (1-based; 0 = never).
  void ProbeEscape(int pressAt) {
    // The count is not reset here, so a loop over cases has to set polls to 0 itself before each
    // run.
    escape.emplace([this, pressAt] {
      ++polls;
      // The key stays down once pressed, so a run that tested again after stopping would push
      // polls past pressAt and fail the count.
      return pressAt > 0 && polls >= pressAt;
    });
  }

  TJGdata g;
  int polls = 0;
  std::optional<testsupport::EscapeProbeGuard> escape;  // after the count it updates
};

TEST_F(ReemissionTest, EmptyStoreWritesBzOnlyWhenZusunThenClosingLayers) {
  struct Case {
    const char* label;
    bool zusun;
    int curLGrp, curLay;
    bool polylineForm;
    Lines expected;
  };
  // Nothing counts as sent after S_Init, so the closing group and layer are written even for an
  // empty store. Both are one hex digit: 10 gives A, 15 gives F.
  const Case cases[] = {
      {"plain, Zusun", true, 0, 0, false, {"bz", "lg0", "ly0"}},
      {"polyline form, Zusun", true, 0, 0, true, {"bz", "lg0", "ly0"}},
      {"no Zusun", false, 0, 0, false, {"lg0", "ly0"}},
      {"current group and layer in hex", true, 10, 15, true, {"bz", "lgA", "lyF"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata fresh;
    fresh.Zusun = c.zusun;
    fresh.CurLGrp = c.curLGrp;
    fresh.CurLay = c.curLay;
    fresh.S_Init();
    if (c.polylineForm) {
      fresh.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    } else {
      fresh.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    }
    EXPECT_EQ(Output(fresh), c.expected);
  }
}

TEST_F(ReemissionTest, IdenticalLinesShareTheirStateLinesAndClosingFollowsTheLastSent) {
  struct Case {
    const char* label;
    int curLGrp, curLay;
    Lines closing;
  };
  // After the two lines, group 2 and layer 5 are the last sent. Closing on 2 and 7 needs the layer
  // line alone; closing on 0 and 5 needs both, because a new group makes the layer sent before it
  // count for nothing.
  const Case cases[] = {
      {"current is the lines' group and layer", 2, 5, {}},
      {"only the layer differs", 2, 7, {"ly7"}},
      {"the group differs, so the layer is written again", 0, 5, {"lg0", "ly5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata fresh;
    fresh.CurLGrp = c.curLGrp;
    fresh.CurLay = c.curLay;
    PutLine(fresh, Att(2, 5, 3, 2), 0, 0, 0, 10, 0);
    // Same attributes as the line above, so it must add its coordinates and no state line.
    PutLine(fresh, Att(2, 5, 3, 2), 0, 0, 5, 10, 5);
    fresh.S_Init();
    fresh.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    // Widths were not reported by the host, so no width line.
    EXPECT_EQ(Output(fresh),
              Concat({{"lg2", "ly5", "lc3", "lt2", "0 0 10 0", "0 5 10 5"}, c.closing}));
  }
}

TEST_F(ReemissionTest, EachTypeWritesItsStateLinesThenItsCommand) {
  // Group, layer, colour, line type and width, in that order. A sixth argument holds the attribute
  // bits: 5 is 1 + 4, the first and third bit, and gives "z1" and "z3".
  const TJwwEntAttr att = Att(2, 5, 3, 2, 4);
  const Lines closing = {"lg0", "ly0"};
  // With cn above 0 the sizes and the colour stay out of the output ("cn3"); with cn 0 they follow
  // it ("cn0 4 4 0.5 6"). Colour 6 differs from the 3 in att, so a mix-up would show. A base point
  // of 9 comes out as "cc0".
  auto text = [&](int cn, int cc) {
    TJwwEntText t;
    t.att = att;
    t.att.Col = 6;
    t.no = 2;
    t.cc = cc;
    t.cn = cn;
    t.mw = 4;
    t.mh = 4;
    t.md = 0.5;
    t.x1 = 1;
    t.y1 = 2;
    t.x2 = 1;
    t.y2 = 0;
    t.fo = kFont;
    t.st = u"AB";
    return t;
  };
  // Color is sent along with colour 10 and ignored for a pen colour, so solid3(3, 99) writes
  // "lc3". An override of 10 takes its value from a8 instead of the stored 99; 16777216, one more
  // than 24 bits can hold, becomes 0.
  auto solid3 = [&](int col, int color) {
    TJwwEntSld3 s;
    s.att = att;
    s.att.Col = col;
    s.Color = color;
    s.x2 = 1;
    s.y3 = 1;
    return s;
  };
  // fl ends up as the last number of both the "sc" and the "se" line.
  auto round = [&](int fl) {
    TJwwEntSldC s;
    s.att = att;
    s.cr = 5;
    s.he = 1;
    s.da = 360;
    s.fl = fl;
    return s;
  };
  // Like round, but the last number written is ri, here 2.
  auto ring = [&] {
    TJwwEntSldD s;
    s.att = att;
    s.cr = 5;
    s.he = 1;
    s.da = 360;
    s.ri = 2;
    return s;
  };

  struct Case {
    const char* label;
    std::function<void(TJGdata&)> build;
    Args args;
    Lines expected;
    // The current group and layer are 0 while the entities lie on 2 and 5, so both closing lines
    // normally follow. The case that moves the line to group 0 and layer 15 has already sent "lg0"
    // and needs "ly0" alone.
    Lines closing = {"lg0", "ly0"};
  };
  // Each case leaves on purpose some overrides its type must ignore. The text case passes 7 for
  // colour, line type and width without effect; its colour is a6 (5) and its base point a7 (7).
  // Overriding the colour also turns the predefined type 3 into the free type, since only "cn0"
  // carries a colour.
  const std::vector<Case> cases = {
      {"line",
       [&](TJGdata& s) { PutLine(s, att, 0, 0, 0, 10, 0); },
       kKeep,
       {"lg2", "ly5", "lc3", "lt2", "lw4", "0 0 10 0"}},
      {"line with attribute bits 1 and 4",
       [&](TJGdata& s) { PutLine(s, Att(2, 5, 3, 2, 4, 5), 0, 0, 0, 10, 0); },
       kKeep,
       {"lg2", "ly5", "lc3", "lt2", "lw4", "z1", "z3", "0 0 10 0"}},
      {"circle",
       [&](TJGdata& s) { PutCircle(s, att, 1, 2, 3); },
       kKeep,
       {"lg2", "ly5", "lc3", "lt2", "lw4", "ci 1 2 3"}},
      {"arc",
       [&](TJGdata& s) {
         // An arc shares the "ci" command with the circle but adds four numbers after the radius:
         // here 0, the 90 of ea, the 0.5 of he and the 30 of ka.
         TJwwEntArc a;
         a.att = att;
         a.cx = 1;
         a.cy = 2;
         a.cr = 3;
         a.ea = 90;
         a.he = 0.5;
         a.ka = 30;
         Put(s, 3, s.EntArc, s.EntArcN, a);
       },
       kKeep,
       {"lg2", "ly5", "lc3", "lt2", "lw4", "ci 1 2 3 0 90 0.5 30"}},
      {"text of a predefined type: no pen lines",
       [&](TJGdata& s) { Put(s, 4, s.EntText, s.EntTextN, text(3, 4)); },
       kKeep,
       {"lg2", "ly5", "cn3", "cc4", kFontLine, "cs 1 2 1 0 \"AB"}},
      {"text colour override gives the free type with the stored sizes",
       [&](TJGdata& s) { Put(s, 4, s.EntText, s.EntTextN, text(3, 4)); },
       {-1, -1, 7, 7, 7, 5, 7, 0},
       {"lg2", "ly5", "cn0 4 4 0.5 5", "cc7", kFontLine, "cs 1 2 1 0 \"AB"}},
      {"free text type keeps its stored colour",
       [&](TJGdata& s) { Put(s, 4, s.EntText, s.EntTextN, text(0, 9)); },
       kKeep,
       {"lg2", "ly5", "cn0 4 4 0.5 6", "cc0", kFontLine, "cs 1 2 1 0 \"AB"}},
      {"point",
       [&](TJGdata& s) {
         // Points send their colour as "pn" instead of "lc", and no line type although att holds
         // one.
         TJwwEntPnt p;
         p.att = att;
         p.px = 1;
         p.py = 2;
         Put(s, 5, s.EntPnt, s.EntPntN, p);
       },
       kKeep,
       {"lg2", "ly5", "pn3", "lw4", "pt 1 2"}},
      {"marker with colour and width overrides",
       [&](TJGdata& s) {
         // bai, ang and cod follow the position in the "pt" line. The line type override 6 must
         // leave no trace.
         TJwwEntMark m;
         m.att = att;
         m.px = 1;
         m.py = 2;
         m.bai = 2;
         m.ang = 45;
         m.cod = 3;
         Put(s, 6, s.EntMark, s.EntMarkN, m);
       },
       {-1, -1, 8, 6, 9, -1, -1, 0},
       {"lg2", "ly5", "pn8", "lw9", "pt 1 2 2 45 3"}},
      {"dimension: own layers and bits, the line's pen, the text's type",
       [&](TJGdata& s) {
         // Three attribute sets meet here, with different values so the source of each line can be
         // told: group, layer and bits come from d.att, the pen (6, 3, 7) from the line, the type
         // and colour from the text. Group and layer 9 of the line must not appear.
         TJwwEntDim d;
         d.att = Att(2, 5, 1, 1, 0, 1);
         d.lin.att = Att(9, 9, 6, 3, 7);
         d.lin.x2 = 10;
         d.txt = text(0, 1);
         d.txt.att.Col = 4;
         d.txt.mw = d.txt.mh = 2.5;
         d.txt.md = 0;
         d.txt.x1 = 5;
         d.txt.y1 = 1;
         d.txt.st = u"10";
         // The line and the text go out as one command: "msg", then the line's coordinates, then
         // the text.
         Put(s, 7, s.EntDim, s.EntDimN, d);
       },
       kKeep,
       {"lg2", "ly5", "lc6", "lt3", "lw7", "cn0 2.5 2.5 0 4", "cc1", kFontLine, "z1", "msg",
        "0 0 10 0", "cs 5 1 1 0 \"10"}},
      {"block is skipped",
       [&](TJGdata& s) {
         // A block must not send its group and layer either, so the closing lines are all that is
         // written.
         TJwwEntBlk b;
         b.att = att;
         b.nam = u"B";
         Put(s, 8, s.EntBlk, s.EntBlkN, b);
       },
       kKeep,
       {}},
      {"two-point solid in the solid colour, with width",
       [&](TJGdata& s) {
         // Colour 10 makes the stored Color travel with it, hence "lc10 255".
         TJwwEntSld2 e;
         e.att = att;
         e.att.Col = 10;
         e.Color = 255;
         e.x2 = e.y2 = 1;
         Put(s, 9, s.EntSld2, s.EntSld2N, e);
       },
       kKeep,
       {"lg2", "ly5", "lc10 255", "lw4", "sl 0 0 1 1"}},
      {"three-point solid in a pen colour, no width",
       [&](TJGdata& s) { Put(s, 10, s.EntSld3, s.EntSld3N, solid3(3, 99)); },
       kKeep,
       {"lg2", "ly5", "lc3", "sl 0 0 1 0 0 1"}},
      {"four-point solid has no width even when one is given",
       [&](TJGdata& s) {
         TJwwEntSld4 e;
         e.att = att;
         e.x2 = e.x3 = e.y3 = e.y4 = 1;
         Put(s, 11, s.EntSld4, s.EntSld4N, e);
       },
       {-1, -1, -1, -1, 9, -1, -1, 0},
       {"lg2", "ly5", "lc3", "sl 0 0 1 0 1 1 0 1"}},
      {"circular solid, no width",
       [&](TJGdata& s) { Put(s, 12, s.EntSldC, s.EntSldCN, round(0)); },
       {-1, -1, -1, -1, 9, -1, -1, 0},
       {"lg2", "ly5", "lc3", "sc 0 0 5 1 0 0 360 0"}},
      {"circular solid of the second form has a width",
       [&](TJGdata& s) { Put(s, 13, s.EntSldE, s.EntSldEN, round(100)); },
       {-1, -1, -1, -1, 9, -1, -1, 0},
       {"lg2", "ly5", "lc3", "lw9", "se 0 0 5 1 0 0 360 100"}},
      {"annular solid",
       [&](TJGdata& s) { Put(s, 14, s.EntSldO, s.EntSldON, ring()); },
       kKeep,
       {"lg2", "ly5", "lc3", "so 0 0 5 1 0 0 360 2"}},
      {"annular solid of the second form",
       [&](TJGdata& s) { Put(s, 15, s.EntSldG, s.EntSldGN, ring()); },
       kKeep,
       {"lg2", "ly5", "lc3", "sg 0 0 5 1 0 0 360 2"}},
      {"colour 10 overrides a line to lc10 without a value",
       [&](TJGdata& s) { PutLine(s, att, 0, 0, 0, 10, 0); },
       {-1, -1, 10, -1, -1, -1, -1, 255},
       {"lg2", "ly5", "lc10", "lt2", "lw4", "0 0 10 0"}},
      {"colour 10 gives a solid the solid colour a8",
       [&](TJGdata& s) { Put(s, 10, s.EntSld3, s.EntSld3N, solid3(3, 99)); },
       {-1, -1, 10, -1, -1, -1, -1, 255},
       {"lg2", "ly5", "lc10 255", "sl 0 0 1 0 0 1"}},
      {"a pen colour overrides a solid stored in the solid colour",
       [&](TJGdata& s) { Put(s, 10, s.EntSld3, s.EntSld3N, solid3(10, 99)); },
       {-1, -1, 4, -1, -1, -1, -1, 255},
       {"lg2", "ly5", "lc4", "sl 0 0 1 0 0 1"}},
      {"a solid colour value out of range is sent as 0",
       [&](TJGdata& s) { Put(s, 10, s.EntSld3, s.EntSld3N, solid3(3, 99)); },
       {-1, -1, 10, -1, -1, -1, -1, 16777216},
       {"lg2", "ly5", "lc10 0", "sl 0 0 1 0 0 1"}},
      {"group 16 and layer -1 keep the stored ones",
       [&](TJGdata& s) { PutLine(s, att, 0, 0, 0, 10, 0); },
       {16, -1, -1, -1, -1, -1, -1, 0},
       {"lg2", "ly5", "lc3", "lt2", "lw4", "0 0 10 0"}},
      {"group 0 and layer 15 move the entity",
       [&](TJGdata& s) { PutLine(s, att, 0, 0, 0, 10, 0); },
       {0, 15, 1, 5, 0, -1, -1, 0},
       {"lg0", "lyF", "lc1", "lt5", "lw0", "0 0 10 0"},
       {"ly0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata fresh;
    // Without this the "lw" lines expected in the table would be missing.
    fresh.WidF = true;
    c.build(fresh);
    fresh.S_Init();
    fresh.S_EntAll(c.args.a1, c.args.a2, c.args.a3, c.args.a4, c.args.a5, c.args.a6, c.args.a7,
                   c.args.a8);
    EXPECT_EQ(Output(fresh), Concat({c.expected, c.closing}));
    EXPECT_EQ(fresh.EntN, 1) << "re-emission never changes the store";
  }
}

TEST_F(ReemissionTest, PerTypeOperationsTakeOverridesInTheirOwnPositions) {
  // All four entities lie on group 1 and layer 1, so each call that writes starts with the same
  // two lines and the table can list just the rest. This text leaves no at its default and is
  // expected as "ch", where the texts above with no = 2 gave "cs".
  TJwwEntText t;
  t.att = Att(1, 1, 6, 1);
  t.cn = 2;
  t.mw = t.mh = 3;
  t.x2 = 1;
  t.fo = kFont;
  t.st = u"T";
  Put(g, 4, g.EntText, g.EntTextN, t);
  TJwwEntSld2 s2;
  s2.att = Att(1, 1, 3, 1, 2);
  s2.x2 = 1;
  Put(g, 9, g.EntSld2, g.EntSld2N, s2);
  TJwwEntSldC se;
  se.att = Att(1, 1, 3, 1, 2);
  se.cr = se.he = 1;
  Put(g, 13, g.EntSldE, g.EntSldEN, se);
  TJwwEntPnt p;
  p.att = Att(1, 1, 3, 1, 2);
  Put(g, 5, g.EntPnt, g.EntPntN, p);

  struct Case {
    const char* label;
    std::function<void()> call;
    Lines tail;  // the lines after "lg1", "ly1"
  };
  const Case cases[] = {
      {"text: third is the text colour, fourth the base point",
       [&] { g.S_EntText(0, -1, -1, 5, 7); },
       {"cn0 3 3 0 5", "cc7", kFontLine, "ch 0 0 1 0 \"T"}},
      {"two-point solid: fourth is the solid colour, fifth the width",
       [&] { g.S_EntSolid2(0, -1, -1, 10, 255, 8); },
       {"lc10 255", "lw8", "sl 0 0 1 0"}},
      {"second-form circular solid: as the two-point solid",
       [&] { g.S_EntSolidD(0, -1, -1, 10, 77, 6); },
       {"lc10 77", "lw6", "se 0 0 1 1 0 0 0 0"}},
      {"point: third is the colour, fourth the width",
       [&] { g.S_EntTen(0, -1, -1, 4, 9); },
       {"pn4", "lw9", "pt 0 0"}},
      {"an index outside the store writes nothing",
       [&] { g.S_EntSolid2(1, -1, -1, -1, 0, -1); },
       {}},
      {"a count set by hand past what the array holds reads no entry beyond it",
       [&] {
         // No three-point solid was put into g, so index 2 passes a check against the count and
         // has to be caught by the array's size. The raised count stays in g, which is why this
         // case comes last.
         g.EntSld3N = 3;
         g.S_EntSolid3(2, -1, -1, -1, 0);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Emptying the buffer does not forget which group and layer were sent last; S_Init does.
    // Without it "lg1" and "ly1" would be missing from the second case on.
    g.StopJwwGaibu();
    g.S_Init();
    c.call();
    // An empty tail stands for no output at all, so a refused index must not send the group and
    // layer first.
    EXPECT_EQ(Output(g), c.tail.empty() ? Lines{} : Concat({{"lg1", "ly1"}, c.tail}));
  }
}

// ---- Polylines ----

TEST_F(ReemissionTest, PolylineGoesAfterEverythingAsOneBlockOnlyInThePolylineForm) {
  // The segments and the circle differ in colour alone, so "lc5" and "lc3" show which of them was
  // written first.
  const TJwwEntAttr seg = Att(1, 2, 3, 4);
  PutLine(g, seg, 1, 0, 0, 1, 0);
  PutLine(g, seg, 1, 1, 0, 1, 1);
  PutLine(g, seg, 1, 1, 1, 0, 1);
  // Arrives last but is written first in the polyline form, as the segments wait for the second
  // pass.
  PutCircle(g, Att(1, 2, 5, 4), 5, 5, 1);

  Allp(kKeep);
  // The block's state lines come before its "pl".
  EXPECT_EQ(Output(g), (Lines{"lg1", "ly2", "lc5", "lt4", "lw0", "ci 5 5 1", "lc3", "pl", "0 0 1 0",
                              "1 0 1 1", "1 1 0 1", "#", "lg0", "ly0"}));

  g.StopJwwGaibu();
  g.S_Init();
  // The same store in the plain form: the polyline number is ignored, the segments keep their
  // place before the circle, and no "pl" or "#" appears.
  All(kKeep);
  EXPECT_EQ(Output(g), (Lines{"lg1", "ly2", "lc3", "lt4", "lw0", "0 0 1 0", "1 0 1 1", "1 1 0 1",
                              "lc5", "ci 5 5 1", "lg0", "ly0"}));
}

TEST_F(ReemissionTest, PolylinesComeInAscendingNumberWithTheirSegmentsInArrivalOrder) {
  g.WidF = false;
  const TJwwEntAttr seg = Att(0, 0, 3, 1);
  // Polyline 3 arrives before polyline 1 and their segments alternate, so neither the order of the
  // blocks nor the grouping can come from arrival order.
  PutLine(g, seg, 3, 30, 0, 31, 0);
  PutLine(g, seg, 1, 10, 0, 11, 0);
  PutCircle(g, Att(0, 0, 3, 1), 0, 0, 1);
  // A colour change and attribute bits inside a block come between its segments.
  PutLine(g, Att(0, 0, 6, 1, 0, 1), 1, 11, 0, 12, 0);
  // Number 0 means a free line, which is written in the first pass along with the circle.
  PutLine(g, seg, 0, 50, 0, 51, 0);
  PutLine(g, seg, 3, 31, 0, 32, 0);
  PutLine(g, seg, 1, 12, 0, 13, 0);
  ProbeEscape(0);

  Allp(kKeep);
  // Polyline 3 needs no state lines because the last segment of polyline 1 went back to colour 3.
  // No closing lines follow either: group 0 and layer 0 are both current and last sent.
  EXPECT_EQ(Output(g), (Lines{"lg0", "ly0", "lc3", "lt1", "ci 0 0 1", "50 0 51 0",  //
                              "pl", "10 0 11 0", "lc6", "z1", "11 0 12 0", "lc3", "12 0 13 0", "#",
                              "pl", "30 0 31 0", "31 0 32 0", "#"}));
  // One test in the first pass (7 entities), then one for 1, one for the absent 2, one for 3.
  EXPECT_EQ(polls, 4);
}

TEST_F(ReemissionTest, EscapeIsTestedOncePerPolylineAndOncePerRunOfAbsentNumbers) {
  struct Case {
    std::vector<int> numbers;  // one segment each
    int secondPass;            // Escape tests after the first pass's one
  };
  // One test for each number in use and one for each gap, however wide. For 1 and 3 that is 1, the
  // gap 2, and 3. For 7 and 2147483647 it is 1-6, 7, the gap between them, and the last, which
  // makes 4. That last number is the largest 32-bit int, so stepping past it would overflow.
  const Case cases[] = {
      {{1, 2, 3}, 3},    {{1, 3}, 3},          {{5, 6, 100}, 5},  // 1-4, 5, 6, 7-99, 100
      {{2000000000}, 2}, {{7, 2147483647}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numbers.back());
    TJGdata fresh;
    // The segments run from y 0 to y 1, so none has zero length and each number must yield a
    // block.
    for (int crv : c.numbers) PutLine(fresh, Att(0, 0, 1, 1), crv, crv % 100, 0, 0, 1);
    fresh.S_Init();
    polls = 0;
    ProbeEscape(0);
    fresh.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    // The 1 is the first pass, which tests at position 0 and has at most three entities here.
    EXPECT_EQ(polls, 1 + c.secondPass);
    const Lines written = Output(fresh);
    EXPECT_EQ(std::count(written.begin(), written.end(), "pl"),
              static_cast<std::ptrdiff_t>(c.numbers.size()));
  }
}

TEST_F(ReemissionTest, PolylineOfZeroLengthSegmentsLeavesNoBlock) {
  g.WidF = false;
  PutLine(g, Att(0, 0, 1, 1), 1, 1, 1, 1, 1);
  // Only 5e-11 long: lengths this small count as zero too, not just identical end points.
  PutLine(g, Att(0, 0, 1, 1), 1, 2, 2, 2, 2 + 5e-11);
  Allp(kKeep);
  // Only the closing layer lines: no state lines and no empty "pl" … "#" for segments that are
  // dropped.
  EXPECT_EQ(Output(g), (Lines{"lg0", "ly0"}));
}

TEST_F(ReemissionTest, PolylineAwareLineOpensContinuesAndClosesBlocks) {
  // Arrival positions: 0 and 1 are polyline 2, 2 a circle, 3 a free line (line index 2).
  g.WidF = false;
  const TJwwEntAttr a = Att(0, 0, 1, 1);
  PutLine(g, a, 2, 0, 0, 1, 0);
  PutLine(g, a, 2, 1, 0, 2, 0);
  PutCircle(g, a, 0, 0, 1);
  PutLine(g, a, 0, 5, 0, 6, 0);
  const Lines state = {"lg0", "ly0", "lc1", "lt1"};

  struct Case {
    const char* label;
    int i;  // index into EntLine
    // j is an arrival position and independent of i: the entity at j + 1 decides whether the block
    // stays open. cnBefore is the number of the open block, 0 for none.
    int j, cnBefore;
    Lines tail;
    int cnAfter;
  };
  // With j 0 the next position holds polyline 2, so the block stays open; with j 1 it holds the
  // circle, so "#" follows and cn returns to 0. Position 5 lies past the end and closes as well.
  // With j -1 position 0 is looked at, so the free line leaves block 2 open. Changing from 7 to 2
  // writes a new "pl" without a "#" for 7.
  const Case cases[] = {
      {"first segment, next position is the same polyline", 0, 0, 0, {"pl", "0 0 1 0"}, 2},
      {"first segment, next position is a circle", 0, 1, 0, {"pl", "0 0 1 0", "#"}, 0},
      {"segment inside an open block", 1, 0, 2, {"1 0 2 0"}, 2},
      {"position past the end closes the block", 1, 5, 2, {"1 0 2 0", "#"}, 0},
      {"a different open number starts a new block", 1, 0, 7, {"pl", "1 0 2 0"}, 2},
      {"free line, nothing open", 2, 3, 0, {"5 0 6 0"}, 0},
      {"free line while a block is open and continues", 2, -1, 2, {"5 0 6 0"}, 2},
      {"free line while a block is open at the end", 2, 3, 2, {"5 0 6 0", "#"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    g.StopJwwGaibu();
    g.S_Init();
    // S_EntLine takes the open number by reference and updates it, so the call gets a copy whose
    // final value is checked below.
    int cn = c.cnBefore;
    g.S_EntLine(c.i, c.j, cn, -1, -1, -1, -1, -1);
    EXPECT_EQ(Output(g), Concat({state, c.tail}));
    EXPECT_EQ(cn, c.cnAfter);
  }
}

// ---- Escape ----

TEST_F(ReemissionTest, EscapeIsTestedAtEveryHundredthArrivalPosition) {
  struct Case {
    int entities;
    int polls;
  };
  // Positions count from 0, so the tests fall at 0, 100, 200 and so on: 100 entities end at
  // position 99 and give one, 101 give two, 250 give three.
  const Case cases[] = {{0, 0}, {1, 1}, {100, 1}, {101, 2}, {250, 3}};
  for (const Case& c : cases) {
    for (bool polylineForm : {false, true}) {
      SCOPED_TRACE(std::to_string(c.entities) + (polylineForm ? " polyline form" : " plain"));
      TJGdata fresh;
      // Circles carry no polyline number, so the second pass adds no tests and both forms must
      // give the same count.
      for (int k = 0; k < c.entities; ++k) PutCircle(fresh, Att(0, 0, 1, 1), k, 0, 1);
      fresh.S_Init();
      polls = 0;
      ProbeEscape(0);
      if (polylineForm) {
        fresh.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
      } else {
        fresh.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
      }
      EXPECT_EQ(polls, c.polls);
      // Each circle is one line, and the first is preceded by group, layer, colour and line type.
      // The closing lines repeat group 0 and layer 0 and are left out. An empty store has sent
      // neither, so it writes both.
      EXPECT_EQ(fresh.t_MemN, c.entities + (c.entities > 0 ? 4 : 2));
    }
  }
}

TEST_F(ReemissionTest, EscapeEmptiesTheWholeBufferAndOnlyClosingLinesFollow) {
  struct Case {
    const char* label;
    bool polylineForm;
    int pressAt;  // the Escape test that finds the key down
    int curLGrp;  // the closing group (layer 5); the lines sent last were group 2, layer 5
    Lines expected;
  };
  // 253 entities put first-pass tests at positions 0, 100 and 200. In the polyline form the fourth
  // test belongs to polyline 1 and the fifth to polyline 2, so pressAt 5 stops after one block has
  // been written.
  const Case cases[] = {
      {"at once", false, 1, 0, {"lg0", "ly5"}},
      {"at once, closing equal to the last sent", false, 1, 2, {}},
      {"at position 200", false, 3, 0, {"lg0", "ly5"}},
      {"polyline form, first pass at position 100", true, 2, 0, {"lg0", "ly5"}},
      {"polyline form, second pass at polyline 2", true, 5, 0, {"lg0", "ly5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata fresh;
    fresh.CurLGrp = c.curLGrp;
    fresh.CurLay = 5;
    for (int k = 0; k < 250; ++k) PutCircle(fresh, Att(2, 5, 1, 1), k, 0, 1);
    for (int crv = 1; crv <= 3; ++crv) PutLine(fresh, Att(2, 5, 1, 1), crv, crv, 0, crv, 1);
    fresh.S_Init();
    // Puts lines into the buffer that do not come from the re-emission, since a stop has to
    // discard these as well.
    fresh.S_Comment(u"written before");
    // Makes group 2 and layer 5 the last sent even when the stop comes at the first test. That
    // memory outlives the emptied buffer: closing on 2 and 5 writes nothing, while closing on
    // group 0 writes "lg0" and repeats "ly5".
    fresh.S_LGrp(2);
    fresh.S_Lay(5);
    polls = 0;
    ProbeEscape(c.pressAt);
    if (c.polylineForm) {
      fresh.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    } else {
      fresh.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    }
    EXPECT_EQ(Output(fresh), c.expected);
    EXPECT_EQ(polls, c.pressAt) << "no test after the stop";
  }
}

}  // namespace
