// Round trip: what each entity command writes, saved and read back by the reader, is the same
// entity with the same values and the attributes sent before it, in either encoding.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "exchange/TJGdata.h"
#include "support/ScratchFolder.h"
#include "util/Text.h"

namespace {

// Sends one entity command per case from a known drawing state, saves the writer's buffer, opens
// the file with a second TJGdata and compares both sides as text. Describe fetches the record an
// arrival entry points to, Rec and Num turn it into one string, and DescribeAll lists the strings
// in arrival order, so an extra, lost or reordered entity fails as well as a wrong value. The
// expected strings are built from the same constants that SendState sends, so the two must change
// together. Num prints 17 significant digits, enough to tell any two different doubles apart.
std::string Num(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

// One entity as text: its kind, attributes, numbers (exactly), whole numbers and texts.
std::string Rec(const std::string& kind, const std::vector<TJwwEntAttr>& atts,
                const std::vector<double>& nums, const std::vector<int>& ints = {},
                const std::vector<std::u16string>& texts = {}) {
  // A circle drawn in the sent state becomes "circle att{0 5 10 6 3 4 5} 10 -10 2.5"; a record
  // that holds several attribute sets gets one att{} group for each, in the order passed.
  std::string s = kind;
  for (const TJwwEntAttr& a : atts) {
    s += " att{" + std::to_string(a.IPNo) + " " + std::to_string(a.LGrp) + " " +
         std::to_string(a.Lay) + " " + std::to_string(a.Col) + " " + std::to_string(a.Ltp) + " " +
         std::to_string(a.Wid) + " " + std::to_string(a.Attr) + "}";
  }
  // The "#" and the brackets keep the three lists apart, so a value cannot move from one list to
  // another unnoticed, and the brackets make a lost trailing blank in a text visible.
  for (double v : nums) s += " " + Num(v);
  for (int v : ints) s += " #" + std::to_string(v);
  for (const std::u16string& t : texts) s += " [" + util::ToUtf8(t) + "]";
  return s;
}

// n.yn selects the store and n.no is the zero-based index in that store, not the position in the
// arrival order.
std::string Describe(const TJGdata& r, const TJwwEntNo& n) {
  const auto i = static_cast<std::size_t>(n.no);
  switch (n.yn) {
    case 1: {
      const TJwwEntLine& e = r.EntLine[i];
      return Rec("line", {e.att}, {e.x1, e.y1, e.x2, e.y2}, {e.CrvNo});
    }
    case 2: {
      const TJwwEntCircle& e = r.EntCirc[i];
      return Rec("circle", {e.att}, {e.cx, e.cy, e.cr});
    }
    case 3: {
      const TJwwEntArc& e = r.EntArc[i];
      return Rec("arc", {e.att}, {e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka});
    }
    case 4: {
      const TJwwEntText& e = r.EntText[i];
      return Rec("text", {e.att}, {e.x1, e.y1, e.x2, e.y2, e.mw, e.mh, e.md}, {e.no, e.cc, e.cn},
                 {e.fo, e.st});
    }
    case 5: {
      const TJwwEntPnt& e = r.EntPnt[i];
      return Rec("point", {e.att}, {e.px, e.py});
    }
    case 6: {
      const TJwwEntMark& e = r.EntMark[i];
      return Rec("marker", {e.att}, {e.px, e.py, e.bai, e.ang}, {e.cod});
    }
    // A dimension nests a whole line and a whole text, each with attributes of its own, so three
    // sets are compared: the dimension's, the line's and the text's.
    case 7: {
      const TJwwEntDim& e = r.EntDim[i];
      const TJwwEntLine& l = e.lin;
      const TJwwEntText& t = e.txt;
      return Rec("dim", {e.att, l.att, t.att},
                 {l.x1, l.y1, l.x2, l.y2, t.x1, t.y1, t.x2, t.y2, t.mw, t.mh, t.md},
                 {l.CrvNo, t.no, t.cc, t.cn}, {t.fo, t.st});
    }
    case 9: {
      const TJwwEntSld2& e = r.EntSld2[i];
      return Rec("solid2", {e.att}, {e.x1, e.y1, e.x2, e.y2}, {e.Color});
    }
    case 10: {
      const TJwwEntSld3& e = r.EntSld3[i];
      return Rec("solid3", {e.att}, {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3}, {e.Color});
    }
    case 11: {
      const TJwwEntSld4& e = r.EntSld4[i];
      return Rec("solid4", {e.att}, {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4}, {e.Color});
    }
    case 12:
    // Types 12 and 13 share one record layout but live in separate stores, so the kind name must
    // differ, or an entity filed in the wrong store would still match.
    case 13: {
      const TJwwEntSldC& e = n.yn == 12 ? r.EntSldC[i] : r.EntSldE[i];
      return Rec(n.yn == 12 ? "solidC" : "solidE", {e.att},
                 {e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da}, {e.Color, e.fl});
    }
    case 14:
    case 15: {
      const TJwwEntSldD& e = n.yn == 14 ? r.EntSldO[i] : r.EntSldG[i];
      return Rec(n.yn == 14 ? "solidO" : "solidG", {e.att},
                 {e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri}, {e.Color});
    }
    // A type without a case above gives a string that matches no expected record, so it shows up
    // as a failure with its number.
    default:
      return "entity of type " + std::to_string(n.yn);
  }
}

// The loop is bounded by EntN and not by the size of EntNo, because the stores grow in blocks and
// can be longer than the number of entities read.
std::vector<std::string> DescribeAll(const TJGdata& r) {
  std::vector<std::string> all;
  for (int k = 0; k < r.EntN; ++k) all.push_back(Describe(r, r.EntNo[static_cast<std::size_t>(k)]));
  return all;
}

// The drawing state every case sends before its entity.
constexpr int kLGrp = 5, kLay = 10, kCol = 6, kLtp = 3, kWid = 4, kPtCol = 7;
// These values differ from what S_Init resets to (sizes 2 and 2, spacing 0, colour 1), so a
// setting that gets lost on the way cannot pass as the default.
constexpr double kMjsW = 2.5, kMjsH = 3.5, kMjsD = 0.25;
constexpr int kMjsC = 4, kMbs = 7;
const std::u16string kFont = u"<ＭＳ 明朝>";
constexpr int kAttrBits = 5;  // "z1" and "z3"

// Must run before the entity command. WidF has to be true or S_Wid writes nothing, and S_Init sets
// the force flags so that each state line really goes out. Layer 10 is written in hexadecimal as
// "lyA", which the reader has to turn back into 10.
void SendState(TJGdata& g) {
  g.WidF = true;
  g.S_Init();
  g.S_LGrp(kLGrp);
  g.S_Lay(kLay);
  g.S_Col(kCol, 0);
  g.S_Ltp(kLtp, 0);
  g.S_Wid(kWid);
  g.S_PCol(kPtCol, 0);
  g.S_Mjs(0, kMjsW, kMjsH, kMjsD, kMjsC, 0);
  g.S_Mbs(kMbs);
  g.S_Font(kFont);
  g.S_Attr(kAttrBits);
}

// The initialiser is positional, in the order Rec prints the fields, with IPNo 0 first; attr 0 is
// for records that the flags do not reach.
TJwwEntAttr Att(int col, int attr = kAttrBits) { return {0, kLGrp, kLay, col, kLtp, kWid, attr}; }

// Texts take the colour of their text type; points and markers the point colour; solids the
// line colour 10 that the solid colour line sets.
const TJwwEntAttr kLineAtt = Att(kCol);
const TJwwEntAttr kPointAtt = Att(kPtCol);
const TJwwEntAttr kTextAtt = Att(kMjsC);
const TJwwEntAttr kSolidAtt = Att(10);

std::string TextRec(int no, double x1, double y1, double x2, double y2, const std::u16string& st) {
  return Rec("text", {kTextAtt}, {x1, y1, x2, y2, kMjsW, kMjsH, kMjsD}, {no, kMbs, 0}, {kFont, st});
}

// The command runs on a writer that already holds the drawing state; expected lists the complete
// contents of the store afterwards, in arrival order.
struct RoundTripCase {
  std::string label;
  std::function<void(TJGdata&)> command;
  std::vector<std::string> expected;
};

std::vector<RoundTripCase> Cases() {
  std::vector<RoundTripCase> cases = {
      {"line", [](TJGdata& g) { g.S_Line(1.5, -2.25, 1234.5678, 0.1); },
       {Rec("line", {kLineAtt}, {1.5, -2.25, 1234.5678, 0.1}, {0})}},
      // The attribute flags qualify the first entity after them, here the first segment.
      {"polyline",
       [](TJGdata& g) {
         // Both segments come back as ordinary lines tied together by curve number 1, whereas a
         // line sent on its own has curve number 0.
         g.S_PLineSet(0, 0, 10, 0);
         g.S_PLineSet(10, 0, 10, -7.5);
         g.S_PLine();
       },
       {Rec("line", {kLineAtt}, {0, 0, 10, 0}, {1}),
        Rec("line", {Att(kCol, 0)}, {10, 0, 10, -7.5}, {1})}},
      {"point", [](TJGdata& g) { g.S_Ten(-3.5, 4e-5); }, {Rec("point", {kPointAtt}, {-3.5, 4e-5})}},
      {"marker", [](TJGdata& g) { g.S_Mark(1, 2, 1.5, 30, -7); },
       {Rec("marker", {kPointAtt}, {1, 2, 1.5, 30}, {-7})}},
      {"circle", [](TJGdata& g) { g.S_Circle(10, -10, 2.5); },
       {Rec("circle", {kLineAtt}, {10, -10, 2.5})}},
      {"arc", [](TJGdata& g) { g.S_Arc(10, -10, 2.5, 15, 270, 0.5, 30); },
       {Rec("arc", {kLineAtt}, {10, -10, 2.5, 15, 270, 0.5, 30})}},
      {"text of a predefined type",
       [](TJGdata& g) {
         // For a predefined type only the number is sent, so the zero sizes passed here never
         // reach the file and the reader has to supply its own.
         g.S_Mjs(3, 0, 0, 0, 0, 0);
         g.S_Text(2, 5, 6, 0, 1, u"縦");
       },
       // The reader's text type 3 is the host's default: 3 by 3, spacing 0, colour 2.
       {Rec("text", {Att(2)}, {5, 6, 0, 1, 3, 3, 0}, {2, kMbs, 3}, {kFont, u"縦"})}},
      {"dimension", [](TJGdata& g) { g.S_Dim(0, -5, 100, -5, 50, -4, 1, 0, u"100"); },
       // The flags qualify the dimension line, the first entity record after them.
       {Rec("dim", {Att(kCol, 0), kLineAtt, Att(kMjsC, 0)},
            {0, -5, 100, -5, 50, -4, 1, 0, kMjsW, kMjsH, kMjsD}, {0, 2, kMbs, 0},
            {kFont, u"100"})}},
      {"dimension with its length as text", [](TJGdata& g) { g.S_Dim(0, 0, 3, 4, 1.5, 2, 0.6, 0.8, u""); },
       {Rec("dim", {Att(kCol, 0), kLineAtt, Att(kMjsC, 0)},
            {0, 0, 3, 4, 1.5, 2, 0.6, 0.8, kMjsW, kMjsH, kMjsD}, {0, 2, kMbs, 0}, {kFont, u"5"})}},
      {"two-point solid",
       [](TJGdata& g) {
         // The solid colour has to be sent before the solid that uses it. It travels as a decimal
         // number, here 1193046, on the "lc10" line.
         g.S_SCol(0x123456);
         g.S_Solid2(1, 2, 3, 4);
       },
       {Rec("solid2", {kSolidAtt}, {1, 2, 3, 4}, {0x123456})}},
      {"three-point solid in RGB",
       [](TJGdata& g) {
         // Red is the lowest byte: 1 + 2 * 256 + 3 * 65536 = 197121.
         g.S_SColRGB(1, 2, 3);
         g.S_Solid3(0, 0, 10, 0, 0, 10);
       },
       {Rec("solid3", {kSolidAtt}, {0, 0, 10, 0, 0, 10}, {197121})}},
      {"four-point solid",
       [](TJGdata& g) {
         g.S_SCol(255);
         g.S_Solid4(0, 0, 10, 0, 10, 10, 0, 10);
       },
       {Rec("solid4", {kSolidAtt}, {0, 0, 10, 0, 10, 10, 0, 10}, {255})}},
      {"four-point solid reduced to a triangle",
       [](TJGdata& g) {
         g.S_SCol(255);
         // The fourth point repeats the third, (10, 10), so the entity comes back as a three-point
         // solid with the first three points.
         g.S_Solid4(0, 0, 10, 0, 10, 10, 10, 10);
       },
       {Rec("solid3", {kSolidAtt}, {0, 0, 10, 0, 10, 10}, {255})}},
      {"circular solid",
       [](TJGdata& g) {
         g.S_SCol(65280);
         g.S_SolidC(1, 2, 3, 0.5, 15, 30, 120, 5);
       },
       {Rec("solidC", {kSolidAtt}, {1, 2, 3, 0.5, 15, 30, 120}, {65280, 5})}},
      {"circular solid, second form",
       [](TJGdata& g) {
         g.S_SCol(65280);
         g.S_SolidD(1, 2, 3, 1, 0, 0, 360, 100);
       },
       {Rec("solidE", {kSolidAtt}, {1, 2, 3, 1, 0, 0, 360}, {65280, 100})}},
      {"annular solid",
       [](TJGdata& g) {
         g.S_SCol(1);
         g.S_SolidO(1, 2, 3, 1, 0, 0, 360, 1.25);
       },
       {Rec("solidO", {kSolidAtt}, {1, 2, 3, 1, 0, 0, 360, 1.25}, {1})}},
      {"annular solid, second form",
       [](TJGdata& g) {
         g.S_SCol(1);
         g.S_SolidG(1, 2, 3, 0.75, -20, 90, 180, 2.5);
       },
       {Rec("solidG", {kSolidAtt}, {1, 2, 3, 0.75, -20, 90, 180, 2.5}, {1})}},
  };
  for (int no = 0; no <= 9; ++no) {
    // The inner quotes and the trailing blank are part of the text and must survive, as must the
    // Japanese characters in both encodings.
    const std::u16string st = u"寸法 " + util::IntToText(no) + u" \"A\" ";
    // The lambda copies no and st, because it is called long after this loop pass has ended.
    cases.push_back({"text of kind " + std::to_string(no),
                     [no, st](TJGdata& g) { g.S_Text(no, 100, -200, 0.8660254037844, 0.5, st); },
                     {TextRec(no, 100, -200, 0.8660254037844, 0.5, st)}});
  }
  return cases;
}

TEST(RoundTripTest, EveryEntityCommandReadsBackAsTheSameEntity) {
  testsupport::ScratchFolder folder;
  const std::u16string file = folder.File("JWC_TEMP.TXT").u16string();
  for (bool utf8 : {false, true}) {
    for (const RoundTripCase& c : Cases()) {
      SCOPED_TRACE(c.label + (utf8 ? " (UTF-8)" : " (ANSI)"));
      // A new writer for each case keeps the last-sent values of one case from suppressing state
      // lines in the next.
      TJGdata writer;
      writer.MojiCode = utf8;
      SendState(writer);
      c.command(writer);
      // The file name is the same for all cases, so going on after a failed save would read the
      // previous case's file.
      ASSERT_TRUE(writer.SaveTempFile(file));

      TJGdata reader;
      reader.OpenTempFile(file);
      // The reader is never told the encoding; it has to find it from the file itself.
      EXPECT_EQ(reader.MojiCode, utf8);
      EXPECT_EQ(DescribeAll(reader), c.expected);
    }
  }
}

}  // namespace
