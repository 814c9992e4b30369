// Additions to the entity store: guards, adjustments, the attributes and colours new records take,
// the overloads with explicit attributes, and the setters of the pending state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange/StoreBuilder.h"
#include "exchange/TJGdata.h"
#include "exchange/TJGdataTestAccess.h"

namespace {

// Maps the record type number that EntNo[].yn holds to the counter of that type. Number 8 and any
// other number without a case give -1, which equals neither of the counts 0 and 1 the tests
// expect, so a wrong number in a case table fails instead of passing unnoticed.
int CountOf(const TJGdata& g, int yn) {
  switch (yn) {
    case 1:
      return g.EntLineN;
    case 2:
      return g.EntCircN;
    case 3:
      return g.EntArcN;
    case 4:
      return g.EntTextN;
    case 5:
      return g.EntPntN;
    case 6:
      return g.EntMarkN;
    case 7:
      return g.EntDimN;
    case 9:
      return g.EntSld2N;
    case 10:
      return g.EntSld3N;
    case 11:
      return g.EntSld4N;
    case 12:
      return g.EntSldCN;
    case 13:
      return g.EntSldEN;
    case 14:
      return g.EntSldON;
    case 15:
      return g.EntSldGN;
    default:
      return -1;
  }
}

// Starts from EntBlkN because CountOf has no number for that counter. Every number in the loop
// needs a case in CountOf: a number without one adds -1 and could hide a stray record. Comparing
// the sum with 0 or 1 shows that no other type gained a record beside the expected one.
int TypeCountSum(const TJGdata& g) {
  int sum = g.EntBlkN;
  for (int yn : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}) sum += CountOf(g, yn);
  return sum;
}

// Compares field by field, so a failure names the field. The failure is reported at these lines
// for every caller, so callers set a SCOPED_TRACE to tell which record was meant. A field added to
// TJwwEntAttr goes unchecked until it gets a line here.
void ExpectSameAttr(const TJwwEntAttr& got, const TJwwEntAttr& want) {
  EXPECT_EQ(got.IPNo, want.IPNo);
  EXPECT_EQ(got.LGrp, want.LGrp);
  EXPECT_EQ(got.Lay, want.Lay);
  EXPECT_EQ(got.Col, want.Col);
  EXPECT_EQ(got.Ltp, want.Ltp);
  EXPECT_EQ(got.Wid, want.Wid);
  EXPECT_EQ(got.Attr, want.Attr);
}

using Add = std::function<void(TJGdata&)>;

// Each case makes one addition to a new store and then looks at the arrival list and the type
// counters together, since an addition has to update both or neither.
TEST(AdditionsTest, GuardsAddNothingOrExactlyOneRecordOfTheType) {
  struct Case {
    const char* label;
    Add add;
    int yn;  // 0: nothing is added
  };
  // The values lie on both sides of a tolerance of 1e-10. A line is refused when both axes are
  // within it (5e-11 and -5e-11), and 2e-10 on one axis is enough to add it. A radius of exactly
  // 1e-10 is still refused, 2e-10 is accepted. The two circular solid forms differ in the last
  // argument they accept: A_SolidC takes 5 and -1 but not 7, A_SolidD takes 100 but not 5.
  const std::vector<Case> cases = {
      {"line of equal points", [](TJGdata& g) { g.A_Line(0, 0, 0, 0); }, 0},
      {"line shorter than the tolerance on both axes",
       [](TJGdata& g) { g.A_Line(0, 0, 5e-11, -5e-11); }, 0},
      {"line of 1e-9", [](TJGdata& g) { g.A_Line(0, 0, 1e-9, 0); }, 1},
      {"one axis beyond the tolerance is enough", [](TJGdata& g) { g.A_Line(0, 0, 0, -2e-10); }, 1},
      {"circle of radius 1e-10", [](TJGdata& g) { g.A_Circle(0, 0, 1e-10); }, 0},
      {"circle of radius 2e-10", [](TJGdata& g) { g.A_Circle(0, 0, 2e-10); }, 2},
      {"circle of negative radius", [](TJGdata& g) { g.A_Circle(0, 0, -5); }, 0},
      {"arc of radius 1e-10", [](TJGdata& g) { g.A_Arc(0, 0, 1e-10, 0, 90, 1, 0); }, 0},
      {"arc of flatness 0 is still added", [](TJGdata& g) { g.A_Arc(0, 0, 1, 0, 90, 0, 0); }, 3},
      {"text without direction", [](TJGdata& g) { g.A_Text(0, 0, 0, 1e-10, -1e-10, u"A"); }, 0},
      {"text pointing down", [](TJGdata& g) { g.A_Text(0, 0, 0, 0, -10, u"A"); }, 4},
      {"text of blanks, ideographic spaces and a TAB",
       [](TJGdata& g) { g.A_Text(0, 0, 0, 1, 0, u" \u3000\t "); }, 0},
      {"point", [](TJGdata& g) { g.A_Ten(0, 0); }, 5},
      {"marker", [](TJGdata& g) { g.A_Mark(0, 0, 0, 0, 99); }, 6},
      {"dimension of zero length", [](TJGdata& g) { g.A_Dim(1, 1, 1, 1, 0, 0, 1, 0, u"x"); }, 0},
      {"dimension text without direction",
       [](TJGdata& g) { g.A_Dim(0, 0, 3, 4, 0, 0, 0, 0, u"x"); }, 0},
      {"dimension", [](TJGdata& g) { g.A_Dim(0, 0, 3, 4, 0, 0, 1, 0, u""); }, 7},
      {"two-point solid of equal points", [](TJGdata& g) { g.A_Solid2(2, 2, 2, 2); }, 0},
      {"two-point solid", [](TJGdata& g) { g.A_Solid2(0, 0, 1, 1); }, 9},
      {"three-point solid, P1 = P2", [](TJGdata& g) { g.A_Solid3(0, 0, 0, 0, 1, 1); }, 0},
      {"three-point solid, P2 = P3", [](TJGdata& g) { g.A_Solid3(0, 0, 1, 1, 1, 1); }, 0},
      {"three-point solid, P3 = P1", [](TJGdata& g) { g.A_Solid3(0, 0, 1, 1, 0, 0); }, 0},
      {"three-point solid", [](TJGdata& g) { g.A_Solid3(0, 0, 1, 0, 0, 1); }, 10},
      {"circular solid of kind 5", [](TJGdata& g) { g.A_SolidC(0, 0, 5, 1, 0, 0, 360, 5); }, 12},
      {"circular solid of kind -1", [](TJGdata& g) { g.A_SolidC(0, 0, 5, 1, 0, 0, 360, -1); }, 12},
      {"circular solid of kind 7", [](TJGdata& g) { g.A_SolidC(0, 0, 5, 1, 0, 0, 360, 7); }, 0},
      {"circular solid of flatness 0", [](TJGdata& g) { g.A_SolidC(0, 0, 5, 0, 0, 0, 360, 0); }, 0},
      {"circular solid without radius", [](TJGdata& g) { g.A_SolidC(0, 0, 0, 1, 0, 0, 360, 0); },
       0},
      {"second form of kind 5", [](TJGdata& g) { g.A_SolidD(0, 0, 5, 1, 0, 0, 360, 5); }, 0},
      {"second form of kind 100", [](TJGdata& g) { g.A_SolidD(0, 0, 5, 1, 0, 0, 360, 100); }, 13},
      {"annular solid, inner radius equal to the outer",
       [](TJGdata& g) { g.A_SolidO(0, 0, 5, 1, 0, 0, 360, 5); }, 0},
      {"annular solid, inner radius within the tolerance of the outer",
       [](TJGdata& g) { g.A_SolidO(0, 0, 5, 1, 0, 0, 360, 5 - 1e-11); }, 0},
      {"annular solid without inner radius",
       [](TJGdata& g) { g.A_SolidO(0, 0, 5, 1, 0, 0, 360, 0); }, 0},
      {"annular solid of flatness 0", [](TJGdata& g) { g.A_SolidO(0, 0, 5, 0, 0, 0, 360, 2); }, 0},
      {"annular solid", [](TJGdata& g) { g.A_SolidO(0, 0, 5, 1, 0, 0, 360, 4.9); }, 14},
      {"second annular form", [](TJGdata& g) { g.A_SolidG(0, 0, 5, 1, 0, 0, 360, 2); }, 15},
      {"second annular form, inner radius equal",
       [](TJGdata& g) { g.A_SolidG(0, 0, 5, 1, 0, 0, 360, 5); }, 0},
  };
  // A new store for each case keeps the expected index 0 and count 1 exact, whatever the cases
  // before it added.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata g;
    c.add(g);
    if (c.yn == 0) {
      EXPECT_EQ(g.EntN, 0);
      // EntN alone would miss a record written to its type's array without an entry in the arrival
      // list.
      EXPECT_EQ(TypeCountSum(g), 0);
    } else {
      // ASSERT, because EntNo[0] is read next and must exist.
      ASSERT_EQ(g.EntN, 1);
      EXPECT_EQ(g.EntNo[0].yn, c.yn);
      // `no` is the position in the type's own array, so the first record of any type has 0 here.
      // The pair (yn, no) is what leads from the arrival order to the record.
      EXPECT_EQ(g.EntNo[0].no, 0);
      EXPECT_EQ(CountOf(g, c.yn), 1);
      EXPECT_EQ(TypeCountSum(g), 1);
    }
  }
}

// Unlike the refusals tested above, these arguments are replaced and the record is still added.
// Each table therefore pairs what is passed with what has to be stored.
TEST(AdditionsTest, MarkersArcsAndTextsAdjustTheirArguments) {
  struct MarkCase {
    int acod;
    double abai;
    int cod;
    double bai;
  };
  // Codes -7 and 11 are kept while -8 and 12 become -3, so the accepted range is -7 to 11. The
  // scale is judged by its magnitude: 0 and 1e-10 become 1, while 2e-10 and -2 stay as passed.
  const MarkCase marks[] = {
      {12, 0, -3, 1}, {-8, 1e-10, -3, 1}, {-7, 2, -7, 2}, {11, -2, 11, -2}, {0, 2e-10, 0, 2e-10}};
  for (const MarkCase& c : marks) {
    SCOPED_TRACE("marker code " + std::to_string(c.acod));
    TJGdata g;
    g.A_Mark(1, 2, c.abai, 30, c.acod);
    ASSERT_EQ(g.EntMarkN, 1);
    EXPECT_EQ(g.EntMark[0].cod, c.cod);
    // Exact comparison of doubles is right here, because the value is either kept unchanged or
    // replaced by the constant 1.
    EXPECT_EQ(g.EntMark[0].bai, c.bai);
    EXPECT_EQ(g.EntMark[0].ang, 30);
  }

  struct ArcCase {
    double ah;
    double he;
  };
  // A flatness within the tolerance of zero, on either side, becomes 1, which turns the arc into a
  // circular one. A real negative flatness such as -0.5 is kept with its sign.
  for (const ArcCase& c : {ArcCase{0, 1}, ArcCase{-1e-10, 1}, ArcCase{-0.5, -0.5}}) {
    SCOPED_TRACE("arc flatness " + std::to_string(c.ah));
    TJGdata g;
    g.A_Arc(1, 2, 3, 10, 200, c.ah, 15);
    ASSERT_EQ(g.EntArcN, 1);
    const TJwwEntArc& a = g.EntArc[0];
    EXPECT_EQ(a.he, c.he);
    EXPECT_EQ(a.cx, 1);
    EXPECT_EQ(a.cy, 2);
    EXPECT_EQ(a.cr, 3);
    EXPECT_EQ(a.sa, 10);
    EXPECT_EQ(a.ea, 200);
    EXPECT_EQ(a.ka, 15);
  }

  struct TextCase {
    int ano;
    int no;
  };
  // Kinds 0 to 9 are valid: 9 and 3 are stored as passed, 10 and -1 become 0. In a text record
  // `no` holds this kind, not an index as it does in EntNo.
  for (const TextCase& c : {TextCase{10, 0}, TextCase{-1, 0}, TextCase{9, 9}, TextCase{3, 3}}) {
    SCOPED_TRACE("text kind " + std::to_string(c.ano));
    TJGdata g;
    g.A_Text(c.ano, 1, 2, 3, 4, u" A ");
    ASSERT_EQ(g.EntTextN, 1);
    EXPECT_EQ(g.EntText[0].no, c.no);
    // Blanks count only when deciding whether there is a text at all; they are not trimmed from
    // what is stored.
    EXPECT_EQ(g.EntText[0].st, u" A ") << "the text is stored with its blanks";
  }
}

// Fills the pending state once, adds one record after another and checks that each took a copy of
// the state at its own moment. The pen, the points, the predefined text type and the free text
// type have the colours 5, 8, 6 and 7, so a colour taken from the wrong source shows.
TEST(AdditionsTest, RecordsTakeThePendingStateAndTheirTypesColour) {
  TJGdata g;
  TJGdataTestAccess(g).IPNo() = 9;
  g.A_LGrp(3);
  g.A_Lay(4);
  g.A_Col(5, 0);
  g.A_Ltp(6, 0);
  g.A_Wid(7);
  g.A_Attr(3);
  g.A_PCol(8, 0);
  g.A_SCol(255);
  g.A_Mbs(4);
  g.A_Font(u"<ＭＳ 明朝>");
  // The four values come back below as mw, mh, md and the text's colour.
  g.Mojisyu[3] = TJwwMojisyu{4.5, 5.5, 0.25, 6};

  g.A_Line(1, 2, 3, 4);
  g.A_Ten(5, 6);
  g.A_Mark(7, 8, 2, 45, 3);
  g.A_Solid2(0, 0, 1, 1);
  // The sizes and the colour 1 passed here must not reach the text: for type 3 they come from
  // Mojisyu[3], so the first text has width 4.5 and not 1.
  g.A_Mjs(3, 1, 1, 1, 1, 0);
  g.A_Text(1, 1, 2, 3, 4, u"predefined");
  // Switching to type 0 after the first text also shows that a stored text does not change with
  // the pending state: EntText[0] still has type 3 below.
  g.A_Mjs(0, 2.5, 3.5, 0.5, 7, 0);
  g.A_Text(1, 1, 2, 3, 4, u"free");

  // Att takes layer group, layer, colour, line type, width and attribute bits in this order; IPNo
  // is not among them and is set on its own.
  TJwwEntAttr pending = exchangetest::Att(3, 4, 5, 6, 7, 3);
  pending.IPNo = 9;
  // One line, one point, one marker, one solid and two texts. If one of them were refused, the
  // element reads below could go past the end of an array.
  ASSERT_EQ(g.EntN, 6);
  {
    SCOPED_TRACE("line");
    const TJwwEntLine& e = g.EntLine[0];
    ExpectSameAttr(e.att, pending);
    EXPECT_EQ(e.CrvNo, 0);
    EXPECT_EQ(e.x1, 1);
    EXPECT_EQ(e.y1, 2);
    EXPECT_EQ(e.x2, 3);
    EXPECT_EQ(e.y2, 4);
  }
  TJwwEntAttr pointAttr = pending;
  // The point colour replaces the pen colour and nothing else, so the other fields are still
  // compared with the pending ones.
  pointAttr.Col = 8;
  {
    SCOPED_TRACE("point and marker take the point colour");
    ExpectSameAttr(g.EntPnt[0].att, pointAttr);
    EXPECT_EQ(g.EntPnt[0].px, 5);
    EXPECT_EQ(g.EntPnt[0].py, 6);
    ExpectSameAttr(g.EntMark[0].att, pointAttr);
  }
  {
    SCOPED_TRACE("solid keeps the pen colour and takes the solid colour value");
    ExpectSameAttr(g.EntSld2[0].att, pending);
    // The fill value has a field of its own. Writing it to att.Col instead would lose the pen
    // colour 5 that the line above expects.
    EXPECT_EQ(g.EntSld2[0].Color, 255);
  }
  {
    SCOPED_TRACE("text of a predefined type takes that type's sizes and colour");
    const TJwwEntText& t = g.EntText[0];
    EXPECT_EQ(t.cn, 3);
    EXPECT_EQ(t.mw, 4.5);
    EXPECT_EQ(t.mh, 5.5);
    EXPECT_EQ(t.md, 0.25);
    EXPECT_EQ(t.att.Col, 6);
    EXPECT_EQ(t.att.Attr, 3);
    EXPECT_EQ(t.cc, 4);
    EXPECT_EQ(t.fo, u"<ＭＳ 明朝>");
    // This is the first argument of A_Text, the text kind; the text type is in `cn`.
    EXPECT_EQ(t.no, 1);
    EXPECT_EQ(t.x2, 3);
  }
  {
    SCOPED_TRACE("text of the free type takes the pending sizes and colour");
    const TJwwEntText& t = g.EntText[1];
    EXPECT_EQ(t.cn, 0);
    EXPECT_EQ(t.mw, 2.5);
    EXPECT_EQ(t.mh, 3.5);
    EXPECT_EQ(t.md, 0.5);
    EXPECT_EQ(t.att.Col, 7);
    EXPECT_EQ(t.att.IPNo, 9) << "additions never reset the indicated point";
  }
}

// A blank text asks for the measured length of the dimension line. Blank includes the ideographic
// space, as it does for A_Text, but here the record is added instead of refused.
TEST(AdditionsTest, DimensionMeasuresItsLineWhenTheTextIsBlank) {
  struct Case {
    const char* label;
    double lx2, ly2;
    std::u16string m;
    std::u16string stored;
  };
  // From (0, 0) to (3, 4) the length is the root of 9 + 16, stored as "5" without decimals. From
  // (0, 0) to (1, 1) it is 1.41421356237..., which rounds at the tenth decimal to 1.4142135624. A
  // text that is not blank is not measured and keeps its own blanks.
  const Case cases[] = {
      {"empty", 3, 4, u"", u"5"},
      {"an ideographic space", 0, 2.5, u"\u3000", u"2.5"},
      {"rounded to 1e-10", 1, 1, u" ", u"1.4142135624"},
      {"a text is kept as given", 3, 4, u" 12 ", u" 12 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata g;
    g.A_Dim(0, 0, c.lx2, c.ly2, 0, 1, 1, 0, c.m);
    ASSERT_EQ(g.EntDimN, 1);
    EXPECT_EQ(g.EntDim[0].txt.st, c.stored);
  }
}

TEST(AdditionsTest, DimensionFillsItsOwnAttributesItsLineAndItsText) {
  TJGdata g;
  g.A_LGrp(2);
  g.A_Col(4, 0);
  g.A_Attr(1);
  g.A_Mjs(0, 2, 3, 0.5, 7, 0);
  g.A_Mbs(5);
  // The first four numbers are the ends of the line, the next four the two points of the text.
  // They all differ, so a swapped pair shows in the checks below.
  g.A_Dim(1, 2, 3, 4, 5, 6, 7, 8, u"d");
  ASSERT_EQ(g.EntN, 1);
  EXPECT_EQ(g.EntNo[0].yn, 7);
  const TJwwEntDim& d = g.EntDim[0];
  // Layer 0, line type 1 and width 0 are not set in this test; they are the values a new store
  // starts with.
  const TJwwEntAttr pending = exchangetest::Att(2, 0, 4, 1, 0, 1);
  ExpectSameAttr(d.att, pending);
  ExpectSameAttr(d.lin.att, pending);
  EXPECT_EQ(d.lin.CrvNo, 0);
  EXPECT_EQ(d.lin.x1, 1);
  EXPECT_EQ(d.lin.y1, 2);
  EXPECT_EQ(d.lin.x2, 3);
  EXPECT_EQ(d.lin.y2, 4);
  TJwwEntAttr textAttr = pending;
  // The free text type is pending, so the text takes colour 7 from A_Mjs while the dimension and
  // its line keep the pen colour 4.
  textAttr.Col = 7;
  ExpectSameAttr(d.txt.att, textAttr);
  // A_Dim has no argument for the text kind; the text inside a dimension is stored with kind 2.
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.txt.cc, 5);
  EXPECT_EQ(d.txt.cn, 0);
  EXPECT_EQ(d.txt.mh, 3);
  EXPECT_EQ(d.txt.x1, 5);
  EXPECT_EQ(d.txt.y1, 6);
  EXPECT_EQ(d.txt.x2, 7);
  EXPECT_EQ(d.txt.y2, 8);
  // No font is set in this test, so this is the font a new store begins with.
  EXPECT_EQ(d.txt.fo, u"<ＭＳ ゴシック>");
  EXPECT_EQ(d.txt.st, u"d");
}

// ---- The overloads with explicit attributes ----

TEST(AdditionsTest, OverloadsGiveTheNewRecordTheirAttributesOnlyWhenOneIsAdded) {
  // The seven fields get seven different values, so two fields exchanged on the way into the
  // record cannot go unnoticed.
  TJwwEntAttr at = exchangetest::Att(2, 3, 4, 5, 6, 16);
  at.IPNo = 1;
  using AddAt = std::function<void(TJGdata&, const TJwwEntAttr&)>;
  using Last = std::function<TJwwEntAttr(const TJGdata&)>;
  // `added` must add exactly one record and `refused` none; `refused` is null for the point and
  // the marker. `last` fetches the attributes of the first record of the type, so it may run only
  // after an addition has succeeded.
  struct Case {
    const char* label;
    int yn;
    AddAt added;
    AddAt refused;
    Last last;
  };
  // Each refused call trips a guard of its own type. For the four-point solid P3 equals P1, a
  // meeting that leaves no triangle either; a meeting of neighbouring corners would have added a
  // three-point solid. For the annular forms the inner radius equals the outer one (2 and 2) or
  // exceeds it (3 and 2).
  const std::vector<Case> cases = {
      {"line", 1, [](TJGdata& g, const TJwwEntAttr& a) { g.A_Line(a, 0, 0, 1, 0); },
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_Line(a, 0, 0, 0, 0); },
       [](const TJGdata& g) { return g.EntLine[0].att; }},
      {"point: colour of at, not the point colour", 5,
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_Ten(a, 0, 0); }, nullptr,
       [](const TJGdata& g) { return g.EntPnt[0].att; }},
      {"marker", 6, [](TJGdata& g, const TJwwEntAttr& a) { g.A_Mark(a, 0, 0, 1, 0, 1); }, nullptr,
       [](const TJGdata& g) { return g.EntMark[0].att; }},
      {"circle", 2, [](TJGdata& g, const TJwwEntAttr& a) { g.A_Circle(a, 0, 0, 1); },
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_Circle(a, 0, 0, 0); },
       [](const TJGdata& g) { return g.EntCirc[0].att; }},
      {"arc", 3, [](TJGdata& g, const TJwwEntAttr& a) { g.A_Arc(a, 0, 0, 1, 0, 90, 1, 0); },
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_Arc(a, 0, 0, 0, 0, 90, 1, 0); },
       [](const TJGdata& g) { return g.EntArc[0].att; }},
      {"text: colour of at, whatever its text type", 4,
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_Text(a, 0, 0, 0, 1, 0, u"t"); },
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_Text(a, 0, 0, 0, 1, 0, u" "); },
       [](const TJGdata& g) { return g.EntText[0].att; }},
      {"two-point solid", 9, [](TJGdata& g, const TJwwEntAttr& a) { g.A_Solid2(a, 0, 0, 1, 1); },
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_Solid2(a, 0, 0, 0, 0); },
       [](const TJGdata& g) { return g.EntSld2[0].att; }},
      {"three-point solid", 10,
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_Solid3(a, 0, 0, 1, 0, 0, 1); },
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_Solid3(a, 0, 0, 1, 0, 1, 0); },
       [](const TJGdata& g) { return g.EntSld3[0].att; }},
      {"four-point solid", 11,
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_Solid4(a, 0, 0, 1, 0, 1, 1, 0, 1); },
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_Solid4(a, 0, 0, 1, 0, 0, 0, 0, 1); },
       [](const TJGdata& g) { return g.EntSld4[0].att; }},
      {"circular solid", 12,
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_SolidC(a, 0, 0, 1, 1, 0, 0, 360, 0); },
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_SolidC(a, 0, 0, 1, 1, 0, 0, 360, 1); },
       [](const TJGdata& g) { return g.EntSldC[0].att; }},
      {"circular solid, second form", 13,
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_SolidD(a, 0, 0, 1, 1, 0, 0, 360, 100); },
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_SolidD(a, 0, 0, 1, 1, 0, 0, 360, 5); },
       [](const TJGdata& g) { return g.EntSldE[0].att; }},
      {"annular solid", 14,
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_SolidO(a, 0, 0, 2, 1, 0, 0, 360, 1); },
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_SolidO(a, 0, 0, 2, 1, 0, 0, 360, 2); },
       [](const TJGdata& g) { return g.EntSldO[0].att; }},
      {"annular solid, second form", 15,
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_SolidG(a, 0, 0, 2, 1, 0, 0, 360, 1); },
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_SolidG(a, 0, 0, 2, 1, 0, 0, 360, 3); },
       [](const TJGdata& g) { return g.EntSldG[0].att; }},
      {"dimension with the free text type: all three take at", 7,
       [](TJGdata& g, const TJwwEntAttr& a) {
         // The pending text colour 9 differs from colour 4 of `at`, so the test can tell which of
         // them the dimension's text took.
         g.A_Mjs(0, 2, 2, 0, 9, 0);
         g.A_Dim(a, 0, 0, 1, 0, 0, 0, 1, 0, u"1");
       },
       [](TJGdata& g, const TJwwEntAttr& a) { g.A_Dim(a, 0, 0, 0, 0, 0, 0, 1, 0, u"1"); },
       [](const TJGdata& g) {
         // The comparison in the loop covers one set of attributes. Checking the line and the text
         // against the dimension first extends it to all three.
         const TJwwEntDim& d = g.EntDim[0];
         ExpectSameAttr(d.att, d.lin.att);
         ExpectSameAttr(d.att, d.txt.att);
         return d.att;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata g;
    // The pending pen colour 1 and point colour 7 both differ from colour 4 of `at`; otherwise a
    // record that kept the pending colour would pass.
    g.A_Col(1, 0);
    g.A_PCol(7, 0);
    // The refused call comes first, while the store is empty. The count of 1 checked after the
    // accepted call then also shows that the refused one left nothing behind.
    if (c.refused) {
      c.refused(g, at);
      EXPECT_EQ(g.EntN, 0);
      EXPECT_EQ(CountOf(g, c.yn), 0);
    }
    c.added(g, at);
    ASSERT_EQ(g.EntN, 1);
    ASSERT_EQ(CountOf(g, c.yn), 1);
    ExpectSameAttr(c.last(g), at);
  }
}

// Both calls get the same `at` with colour 4 while text type 3 is pending. The dimension's text
// ends with colour 6 from Mojisyu[3], the plain text with 4. Code that shares the two paths would
// break one of these results.
TEST(AdditionsTest, OnlyTheDimensionOverloadGivesItsTextThePredefinedTypesColour) {
  TJGdata g;
  g.Mojisyu[3].MjsC = 6;
  // The colour 1 passed here is a decoy: neither text may take it, since type 3 is predefined.
  g.A_Mjs(3, 0, 0, 0, 1, 0);
  TJwwEntAttr at = exchangetest::Att(1, 1, 4, 1);
  g.A_Dim(at, 0, 0, 1, 0, 0, 0, 1, 0, u"1");
  g.A_Text(at, 0, 0, 0, 1, 0, u"t");
  ASSERT_EQ(g.EntDimN, 1);
  ASSERT_EQ(g.EntTextN, 1);
  EXPECT_EQ(g.EntDim[0].txt.att.Col, 6);
  EXPECT_EQ(g.EntDim[0].att.Col, 4);
  EXPECT_EQ(g.EntDim[0].lin.att.Col, 4);
  EXPECT_EQ(g.EntText[0].att.Col, 4);
}

TEST(AdditionsTest, FourPointSolidBecomesATriangleOrNothingWhenCornersMeet) {
  struct P {
    double x, y;
  };
  // The corners of a square of side 10 in drawing order, so a-b, b-c, c-d and d-a are sides and
  // a-c and b-d diagonals.
  const P a{0, 0}, b{10, 0}, c{10, 10}, d{0, 10};
  struct Case {
    const char* label;
    P p1, p2, p3, p4;
    int yn;                 // 0: nothing
    std::vector<P> stored;  // the corners of the record
  };
  // When two neighbouring corners meet, the remaining three make a triangle; when two opposite
  // corners meet, nothing is left to fill. The order of the tests matters for a, a, c, c: P1 = P2
  // hands a, c, c to the three-point solid, which refuses it because two of its corners are equal.
  // In the tolerance case P4 lies 5e-11 from P2 on each axis and counts as the opposite corner.
  const std::vector<Case> cases = {
      {"P1 = P2: P1, P3, P4", a, a, c, d, 10, {a, c, d}},
      {"P3 = P1: nothing", a, b, a, d, 0, {}},
      {"P4 = P1: P1, P2, P3", a, b, c, a, 10, {a, b, c}},
      {"P3 = P2: P1, P2, P4", a, b, b, d, 10, {a, b, d}},
      {"P4 = P2: nothing", a, b, c, b, 0, {}},
      {"P4 = P3: P1, P2, P3", a, b, c, c, 10, {a, b, c}},
      {"P1 = P2 is decided first, then the triangle's own test: P3 = P4", a, a, c, c, 0, {}},
      {"within the tolerance counts as equal", a, b, c, P{10 + 5e-11, -5e-11}, 0, {}},
      {"four distinct corners", a, b, c, d, 11, {a, b, c, d}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.label);
    TJGdata g;
    g.A_Solid4(t.p1.x, t.p1.y, t.p2.x, t.p2.y, t.p3.x, t.p3.y, t.p4.x, t.p4.y);
    if (t.yn == 0) {
      EXPECT_EQ(g.EntN, 0);
      EXPECT_EQ(TypeCountSum(g), 0);
      continue;
    }
    ASSERT_EQ(g.EntN, 1);
    EXPECT_EQ(g.EntNo[0].yn, t.yn);
    EXPECT_EQ(TypeCountSum(g), 1);
    // The corners are laid out as one flat list, so the comparison checks their number, their
    // order and their exact values at once.
    std::vector<double> got;
    if (t.yn == 10) {
      const TJwwEntSld3& s = g.EntSld3[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
    } else {
      const TJwwEntSld4& s = g.EntSld4[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
    }
    std::vector<double> want;
    for (const P& p : t.stored) {
      want.push_back(p.x);
      want.push_back(p.y);
    }
    EXPECT_EQ(got, want);
  }
}

// The attributes passed are given only to a real four-point record. When the corners reduce it to
// a triangle, that record keeps the pending state, here layer group 1 instead of 9. Callers that
// need their attributes on either result cannot rely on this overload alone.
TEST(AdditionsTest, FourPointOverloadLeavesATriangleThePendingAttributes) {
  TJGdata g;
  g.A_LGrp(1);
  const TJwwEntAttr at = exchangetest::Att(9, 9, 9, 9);
  g.A_Solid4(at, 0, 0, 0, 0, 1, 0, 1, 1);
  ASSERT_EQ(g.EntSld3N, 1);
  EXPECT_EQ(g.EntSld3[0].att.LGrp, 1);
  g.A_Solid4(at, 0, 0, 1, 0, 1, 1, 0, 1);
  ASSERT_EQ(g.EntSld4N, 1);
  EXPECT_EQ(g.EntSld4[0].att.LGrp, 9);
}

// ---- Setters ----

TEST(AdditionsTest, SettersNormaliseIntoThePendingStateAndDisplayColours) {
  using Read = std::function<int(TJGdata&)>;
  // The readers go to two places: the pending state that new records take, reached through the
  // test access, and the public display colours aCol and aSCol. One setter can change both, so
  // some calls appear twice in the table with different readers.
  const Read attr = [](TJGdata& g) { return TJGdataTestAccess(g).Attr(); };
  const Read col = [](TJGdata& g) { return TJGdataTestAccess(g).Added().Col; };
  const Read ltp = [](TJGdata& g) { return TJGdataTestAccess(g).Added().Ltp; };
  const Read wid = [](TJGdata& g) { return TJGdataTestAccess(g).Added().Wid; };
  const Read mbs = [](TJGdata& g) { return TJGdataTestAccess(g).Added().Mbs; };
  const Read ptCol = [](TJGdata& g) { return TJGdataTestAccess(g).Added().PtCol; };
  const Read slCol = [](TJGdata& g) { return TJGdataTestAccess(g).Added().SlCol; };
  const Read lgrp = [](TJGdata& g) { return TJGdataTestAccess(g).Added().LGrp; };
  const Read aCol = [](TJGdata& g) { return g.aCol; };
  const Read aSCol = [](TJGdata& g) { return g.aSCol; };
  struct Case {
    const char* label;
    Add set;
    Read read;
    // Colour values hold red in the lowest byte, then green, then blue. For red 300, green 128 and
    // blue 255 the red becomes 0, which gives 128 * 256 + 255 * 65536 = 16744448.
    int expected;
  };
  // Attribute bit 8 gives way to bit 16: 24 becomes 16, and 31 becomes 31 - 8 = 23. Where a setter
  // has a second argument, 1 means the number is a position in a list and 0 that it is the host's
  // own number: line type 19 becomes 31 as an item and stays 19 otherwise. Out of range, a width,
  // a base point or a solid colour becomes 0; a layer group is taken as it is.
  const std::vector<Case> cases = {
      {"bits 8 and 16 keep 16", [](TJGdata& g) { g.A_Attr(24); }, attr, 16},
      {"bit 8 alone", [](TJGdata& g) { g.A_Attr(8); }, attr, 8},
      {"all five bits", [](TJGdata& g) { g.A_Attr(31); }, attr, 23},
      {"unknown bits dropped", [](TJGdata& g) { g.A_Attr(32 + 64 + 4); }, attr, 4},
      {"RGB with red out of range", [](TJGdata& g) { g.A_SColRGB(300, 128, 255); }, slCol,
       16744448},
      {"RGB display colour is the value itself", [](TJGdata& g) { g.A_SColRGB(300, 128, 255); },
       aSCol, 16744448},
      {"RGB with blue below 0", [](TJGdata& g) { g.A_SColRGB(1, 2, -1); }, slCol, 513},
      {"solid colour value", [](TJGdata& g) { g.A_SCol(5); }, slCol, 5},
      {"solid colour display goes through the colour table", [](TJGdata& g) { g.A_SCol(5); }, aSCol,
       12583104},
      {"solid colour that is no colour number shows 0", [](TJGdata& g) { g.A_SCol(255); }, aSCol,
       0},
      {"solid colour above FFFFFF", [](TJGdata& g) { g.A_SCol(16777216); }, slCol, 0},
      {"solid colour below 0", [](TJGdata& g) { g.A_SCol(-1); }, slCol, 0},
      {"colour 5", [](TJGdata& g) { g.A_Col(5, 0); }, col, 5},
      {"colour 5 shows red 192 and blue 192", [](TJGdata& g) { g.A_Col(5, 0); }, aCol, 12583104},
      {"colour item 11", [](TJGdata& g) { g.A_Col(11, 1); }, col, 102},
      {"colour item 11 shows pure red", [](TJGdata& g) { g.A_Col(11, 1); }, aCol, 255},
      {"colour item 0 is the current colour", [](TJGdata& g) { g.A_Col(0, 1); }, col, 3},
      {"line type item 19", [](TJGdata& g) { g.A_Ltp(19, 1); }, ltp, 31},
      {"line type 19 as a host number", [](TJGdata& g) { g.A_Ltp(19, 0); }, ltp, 19},
      {"width -1 is the current width", [](TJGdata& g) { g.A_Wid(-1); }, wid, 5},
      {"width 30000", [](TJGdata& g) { g.A_Wid(30000); }, wid, 30000},
      {"width 30001", [](TJGdata& g) { g.A_Wid(30001); }, wid, 0},
      {"width -2", [](TJGdata& g) { g.A_Wid(-2); }, wid, 0},
      {"base point 9", [](TJGdata& g) { g.A_Mbs(9); }, mbs, 0},
      {"base point -1", [](TJGdata& g) { g.A_Mbs(-1); }, mbs, 0},
      {"base point 8", [](TJGdata& g) { g.A_Mbs(8); }, mbs, 8},
      {"point colour item 10", [](TJGdata& g) { g.A_PCol(10, 1); }, ptCol, 101},
      {"point colour 9 shows", [](TJGdata& g) { g.A_PCol(9, 0); }, aCol, 16744703},
      {"layer group unchecked", [](TJGdata& g) { g.A_LGrp(20); }, lgrp, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TJGdata g;
    // These two feed the cases that ask for the current value, colour item 0 and width -1. They
    // differ from each other, so a mix-up shows.
    g.CurCol = 3;
    g.CurWid = 5;
    c.set(g);
    EXPECT_EQ(c.read(g), c.expected);
  }
}

TEST(AdditionsTest, TextTypeAndFontSettersFallBackToTheCurrentOnes) {
  TJGdata g;
  TJGdataTestAccess w(g);
  // The current sizes 4, 5 and 1 and colour 6 differ from what the calls below pass, so each check
  // tells which source was used.
  g.CurMjs = 0;
  g.CurMjsW = 4;
  g.CurMjsH = 5;
  g.CurMjsD = 1;
  g.CurMjsC = 6;
  g.CurFont = u"<Cur>";

  // Type 11 is out of range and falls back to the current type. As that is the free type 0, the
  // sizes and the colour come from the current ones too, and the values passed are dropped.
  g.A_Mjs(11, 1, 1, 1, 1, 0);
  EXPECT_EQ(w.Added().Mjs, 0);
  EXPECT_EQ(w.Added().MjsW, 4);
  EXPECT_EQ(w.Added().MjsH, 5);
  EXPECT_EQ(w.Added().MjsD, 1);
  EXPECT_EQ(w.Added().MjsC, 6);

  g.CurMjs = 4;
  g.A_Mjs(-1, 2, 3, 0.5, 12, 1);  // out of range: type 4, with the sizes and colour passed
  EXPECT_EQ(w.Added().Mjs, 4);
  EXPECT_EQ(w.Added().MjsW, 2);
  EXPECT_EQ(w.Added().MjsH, 3);
  EXPECT_EQ(w.Added().MjsD, 0.5);
  EXPECT_EQ(w.Added().MjsC, 103);
  EXPECT_EQ(g.aCol, 65280) << "item 12 is colour 103, pure green";

  // <x> is set before each attempt, so <Cur> can come only from the fallback and not from what the
  // previous pass left pending.
  for (const std::u16string& f : {std::u16string(), std::u16string(u"<>")}) {
    g.A_Font(u"<x>");
    g.A_Font(f);
    EXPECT_EQ(w.Added().Font, u"<Cur>");
  }
  g.A_Font(u"<ＭＳ 明朝>");
  EXPECT_EQ(w.Added().Font, u"<ＭＳ 明朝>");
}

// The pending state for additions and the record of what was sent to the host are separate. If the
// A_ setters touched the second, a later S_ call would wrongly skip a line the host still needs.
TEST(AdditionsTest, SettersWriteNothingAndLeaveWhatWasSent) {
  TJGdata g;
  g.S_Init();
  g.S_Col(1, 0);
  // S_Init itself buffers nothing, so the one line is the colour. It is the baseline for the same
  // check after the A_ calls.
  ASSERT_EQ(g.t_MemN, 1);
  g.A_Col(5, 0);
  g.A_LGrp(3);
  g.A_Mjs(4, 1, 1, 1, 1, 0);
  g.A_Attr(7);
  EXPECT_EQ(g.t_MemN, 1);
  // The host was sent colour 1, whatever the additions take: colour 5 must go out ...
  g.S_Col(5, 0);
  // ... and colour 1 is still known to be sent, while the untouched force flag of the layer
  // group still sends it.
  g.S_Col(5, 0);
  g.S_LGrp(3);
  // The second S_Col(5, 0) adds no line because colour 5 has gone out by then. If A_Col or A_LGrp
  // had counted as sending, "lc5" or "lg3" would be missing.
  EXPECT_EQ(exchangetest::Output(g), (std::vector<std::string>{"lc1", "lc5", "lg3"}));
}

TEST(AdditionsTest, ArraysGrowInBlocksOfAThousand) {
  TJGdata g;
  // The end point is k + 1, since a line ending at 0 for k = 0 would be refused and leave 999
  // records.
  for (int k = 0; k < 1000; ++k) g.A_Line(0, 0, k + 1, 0);
  EXPECT_EQ(g.EntLineN, 1000);
  // The array size is the room allocated, not the number of records. Loops over the records must
  // stop at EntLineN, because the elements beyond it are unused.
  EXPECT_EQ(g.EntLine.size(), 1000u);
  EXPECT_EQ(g.EntNo.size(), 1000u);
  // The first record past the block makes both arrays grow by another thousand. The arrival list
  // grows in the same step here because it has one entry for each line.
  g.A_Line(0, 0, 0, 1);
  EXPECT_EQ(g.EntLineN, 1001);
  EXPECT_EQ(g.EntLine.size(), 2000u);
  EXPECT_EQ(g.EntNo.size(), 2000u);
  EXPECT_EQ(g.EntNo[1000].yn, 1);
  EXPECT_EQ(g.EntNo[1000].no, 1000);
  EXPECT_EQ(g.EntLine[1000].y2, 1);
}

TEST(AdditionsTest, AddedEntitiesAreReemittedInArrivalOrder) {
  TJGdata g;
  g.S_Init();
  g.A_LGrp(1);
  g.A_Col(3, 0);
  g.A_Line(0, 0, 1, 0);
  // Blue 255 alone is 255 * 65536 = 16711680, the number that follows colour 10 in the output
  // below.
  g.A_SColRGB(0, 0, 255);
  g.A_Col(10, 0);
  g.A_Solid3(0, 0, 1, 0, 0, 1);
  // Returning to colour 3 after the solid's 10 makes the output switch colours twice, which would
  // not be seen if the records were grouped by colour.
  g.A_Col(3, 0);
  g.A_Circle(0, 0, 2);
  g.S_Init();
  g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  // Only changes of state are written between records: the solid and the circle need no new layer
  // group or line type, but each needs its colour. The additions wrote nothing themselves, so
  // these lines come from S_EntAll, which ends by going back to layer group 0 and layer 0.
  EXPECT_EQ(exchangetest::Output(g),
            (std::vector<std::string>{"lg1", "ly0", "lc3", "lt1", "0 0 1 0", "lc10 16711680",
                                      "sl 0 0 1 0 0 1", "lc3", "ci 0 0 2", "lg0", "ly0"}));
}

}  // namespace
