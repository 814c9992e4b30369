// Additions to the entity store: the setters of the pending attributes that added entities take,
// and one addition per entity type, each also with explicit attributes. The pending attributes
// are the additions' own: a setter never changes what the state commands believe was sent.
// Degenerate entities are refused (kRefusedByAdditions).
#include <cstddef>

#include "exchange/ArgumentCodes.h"
#include "exchange/DroppedShapes.h"
#include "exchange/EntityCodes.h"
#include "exchange/MeasuredText.h"
#include "exchange/StoreRecords.h"
#include "exchange/TJGdata.h"
#include "exchange/ValueRules.h"

using namespace exchange;  // the host's codes, the value rules, the record fillers

namespace {

// Values flow in two stages: the setters resolve their arguments and leave them in added_, and
// later additions read them from there, so a setter affects only entities added after it. An
// addition tests its shape with kShapes before AppendAdded, because a refusal must leave counters
// and arrays as they were. The overloads with explicit attributes run the plain addition and rely
// on the type's counter to show whether a record was really added.
const DegenerateShapes& kShapes = kRefusedByAdditions;

}  // namespace

// ---- Setters of the pending attributes ----

void TJGdata::A_LGrp(int lgrp) { added_.LGrp = lgrp; }

void TJGdata::A_Lay(int lay) { added_.Lay = lay; }

// A list item is converted before anything is stored, since added_.Col and aCol must both come
// from the host's number: item 10 is stored as 101. Any mode other than kModeListItem takes col as
// it stands.
void TJGdata::A_Col(int col, int mode) {
  if (mode == kModeListItem) col = GetColorItems(col);
  added_.Col = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_Ltp(int ltp, int mode) {
  if (mode == kModeListItem) ltp = GetLtypeItems(ltp);
  added_.Ltp = ltp;
}

void TJGdata::A_Wid(int wid) { added_.Wid = KnownWidth(wid, CurWid); }

// The values stored are the parameters as ResolveTextType leaves them, so it must run before the
// assignments. The text colour goes to MjsC, not to Col, but aCol is shared with A_Col and A_PCol
// and shows whichever was called last.
void TJGdata::A_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
  ResolveTextType(mjs, mw, mh, md, col, mode);
  added_.MjsW = mw;
  added_.MjsH = mh;
  added_.MjsD = md;
  added_.MjsC = col;
  added_.Mjs = mjs;
  aCol = GetColorDisp(col);
}

void TJGdata::A_Mbs(int mbs) { added_.Mbs = KnownBasePoint(mbs); }

void TJGdata::A_Font(const std::u16string& fnt) { added_.Font = FontOrCurrent(fnt, CurFont); }

void TJGdata::A_PCol(int col, int mode) {
  if (mode == kModeListItem) col = GetColorItems(col);
  added_.PtCol = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_SCol(int col) {
  added_.SlCol = KnownSolidColor(col);
  aSCol = GetColorDisp(added_.SlCol);
}

// The RGB value is itself the display colour, so aSCol takes it directly, without the GetColorDisp
// step of A_SCol.
void TJGdata::A_SColRGB(int r, int g, int b) {
  added_.SlCol = RgbValue(r, g, b);
  aSCol = added_.SlCol;
}

void TJGdata::A_Attr(int att) { w_Attr = KnownAttrBits(att); }

// ---- Entity additions ----

void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
  if (kShapes.LineDropped(ax1, ay1, ax2, ay2)) return;
  TJwwEntLine& e = AppendAdded(EntityType::Line, EntLine, EntLineN);
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
}

void TJGdata::A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
  AddWithAttr(at, EntLineN, EntLine, [&] { A_Line(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Ten(double ax, double ay) {
  if (kShapes.PointDropped(ax, ay)) return;
  TJwwEntPnt& e = AppendAdded(EntityType::Point, EntPnt, EntPntN);
  // Points and marks have a pending colour of their own, set by A_PCol, which replaces the one for
  // lines.
  e.att.Col = added_.PtCol;
  e.px = ax;
  e.py = ay;
}

void TJGdata::A_Ten(const TJwwEntAttr& at, double ax, double ay) {
  AddWithAttr(at, EntPntN, EntPnt, [&] { A_Ten(ax, ay); });
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int acod) {
  if (kShapes.MarkDropped(ax, ay, abai, aang)) return;
  TJwwEntMark& e = AppendAdded(EntityType::Mark, EntMark, EntMarkN);
  e.att.Col = added_.PtCol;
  // A size of 0 is stored as 1, so a mark is refused only for a value that is not finite.
  SetMark(e, ax, ay, kShapes.SizeOrOne(abai), aang, KnownMarkCode(acod));
}

void TJGdata::A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang,
                     int acod) {
  AddWithAttr(at, EntMarkN, EntMark, [&] { A_Mark(ax, ay, abai, aang, acod); });
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
  if (kShapes.CircleDropped(ax, ay, ar)) return;
  SetCircle(AppendAdded(EntityType::Circle, EntCirc, EntCircN), ax, ay, ar);
}

void TJGdata::A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar) {
  AddWithAttr(at, EntCircN, EntCirc, [&] { A_Circle(ax, ay, ar); });
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
  // An arc without flatness is kept as a circular one.
  ah = kShapes.SizeOrOne(ah);
  // The test must see the flatness already replaced: an ah of 0 arrives as 1 and passes, but
  // tested first it would be refused as tiny.
  if (kShapes.ArcDropped(ax, ay, ar, asa, aea, ah, aka)) return;
  SetArc(AppendAdded(EntityType::Arc, EntArc, EntArcN), ax, ay, ar, asa, aea, ah, aka);
}

void TJGdata::A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
                    double ah, double aka) {
  AddWithAttr(at, EntArcN, EntArc, [&] { A_Arc(ax, ay, ar, asa, aea, ah, aka); });
}

void TJGdata::AddedTextType(TJwwEntText& t) {
  AddTextType(t, added_.Mjs, added_.MjsW, added_.MjsH, added_.MjsD, added_.MjsC, added_.Mbs);
}

void TJGdata::A_Text(int ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am) {
  // ax2 and ay2 are tested against zero, not against the first point, so a text at (100,50) with
  // both at 0 is refused. So is a text of nothing but blanks.
  if (kShapes.TextDropped(ax1, ay1, ax2, ay2, am)) return;
  TJwwEntText& e = AppendAdded(EntityType::Text, EntText, EntTextN);
  e.no = KnownTextKind(ano);
  AddedTextType(e);
  SetTextPlace(e, ax1, ay1, ax2, ay2, added_.Font, am);
}

// The record keeps the colour of at, whatever its text type.
void TJGdata::A_Text(const TJwwEntAttr& at, int ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am) {
  AddWithAttr(at, EntTextN, EntText, [&] { A_Text(ano, ax1, ay1, ax2, ay2, am); });
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, const std::u16string& m) {
  if (kShapes.DimDropped(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2)) return;
  // Unlike A_Text, a blank m is no reason to refuse; the line's ends go along with it to
  // DimensionText.
  const std::u16string text = DimensionText(m, lx1, ly1, lx2, ly2);

  TJwwEntDim& e = AppendAdded(EntityType::Dimension, EntDim, EntDimN);
  // A dimension contains a whole line and a whole text, each with attributes of its own that have
  // to be filled separately.
  e.lin.att = AddedAttr();
  e.lin.CrvNo = 0;
  e.lin.x1 = lx1;
  e.lin.y1 = ly1;
  e.lin.x2 = lx2;
  e.lin.y2 = ly2;

  TJwwEntText& t = e.txt;
  t.att = AddedAttr();
  t.no = kDimensionTextKind;
  AddedTextType(t);
  SetTextPlace(t, tx1, ty1, tx2, ty2, added_.Font, text);
}

void TJGdata::A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2,
                    double tx1, double ty1, double tx2, double ty2, const std::u16string& m) {
  const int before = EntDimN;
  A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
  // Without this return a refused dimension would put at on the one added before it: with EntDimN
  // still 5, EntDim[4] is an older record. With an empty store the index would be out of range.
  if (EntDimN == before) return;
  TJwwEntDim& e = EntDim[static_cast<std::size_t>(EntDimN - 1)];
  e.att = at;
  e.lin.att = at;
  e.txt.att = at;
  // A predefined text type brings its own colour, which the value text keeps.
  if (IsPredefinedTextType(e.txt.cn)) {
    // Must follow the assignment of at to the text, which sets this same field. The line and the
    // dimension itself keep the colour of at.
    e.txt.att.Col = Mojisyu[static_cast<std::size_t>(e.txt.cn)].MjsC;
  }
}
