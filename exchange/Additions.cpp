// Additions to the entity store: the setters of the pending attributes that added entities take,
// and one addition per entity type, each also with explicit attributes. The pending attributes
// are the additions' own: a setter never changes what the state commands believe was sent.
#include <cmath>
#include <cstddef>
#include <vector>

#include "exchange/ArgumentCodes.h"
#include "exchange/DroppedShapes.h"
#include "exchange/EntityCodes.h"
#include "exchange/MeasuredText.h"
#include "exchange/TJGdata.h"
#include "util/Text.h"
#include "util/Tolerances.h"

using namespace exchange;  // the host's codes and ranges

namespace {

// Degenerate input is refused with the library's geometric tolerance, compared in double: a
// radius of exactly 1e-10 is no radius.
using util::kGeomEpsilon;

bool Tiny(double v) { return std::fabs(v) <= kGeomEpsilon; }

bool SamePoint(double xa, double ya, double xb, double yb) {
  return std::fabs(static_cast<long double>(xb) - xa) < kGeomEpsilon &&
         std::fabs(static_cast<long double>(yb) - ya) < kGeomEpsilon;
}

// The form with explicit attributes: the plain form decides whether anything is added, then the
// new record takes at in place of the pending attributes.
template <class T, class AddPlain>
void AddWithAttr(const TJwwEntAttr& at, const int& count, std::vector<T>& arr, AddPlain addPlain) {
  const int before = count;
  addPlain();
  if (count > before) arr[static_cast<std::size_t>(count - 1)].att = at;
}

}  // namespace

// ---- Setters of the pending attributes ----

void TJGdata::A_LGrp(int lgrp) { added_.LGrp = lgrp; }

void TJGdata::A_Lay(int lay) { added_.Lay = lay; }

void TJGdata::A_Col(int col, int mode) {
  if (mode == kModeListItem) col = GetColorItems(col);
  added_.Col = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_Ltp(int ltp, int mode) {
  if (mode == kModeListItem) ltp = GetLtypeItems(ltp);
  added_.Ltp = ltp;
}

void TJGdata::A_Wid(int wid) {
  if (wid == kCurrentWidth) wid = CurWid;
  if (wid < 0 || wid > kMaxWidth) wid = 0;
  added_.Wid = wid;
}

void TJGdata::A_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
  ResolveTextType(mjs, mw, mh, md, col, mode);
  added_.MjsW = mw;
  added_.MjsH = mh;
  added_.MjsD = md;
  added_.MjsC = col;
  added_.Mjs = mjs;
  aCol = GetColorDisp(col);
}

void TJGdata::A_Mbs(int mbs) {
  if (mbs < 0 || mbs > kMaxBasePoint) mbs = 0;
  added_.Mbs = mbs;
}

void TJGdata::A_Font(const std::u16string& fnt) {
  added_.Font = (fnt.empty() || fnt == u"<>") ? CurFont : fnt;
}

void TJGdata::A_PCol(int col, int mode) {
  if (mode == kModeListItem) col = GetColorItems(col);
  added_.PtCol = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_SCol(int col) {
  if (col < 0 || col > kMaxColorValue) col = 0;
  added_.SlCol = col;
  aSCol = GetColorDisp(col);
}

void TJGdata::A_SColRGB(int r, int g, int b) {
  if (r < 0 || r > kMaxComponent) r = 0;
  if (g < 0 || g > kMaxComponent) g = 0;
  if (b < 0 || b > kMaxComponent) b = 0;
  const int v = r + 256 * g + 65536 * b;
  added_.SlCol = v;
  aSCol = v;
}

void TJGdata::A_Attr(int att) {
  // The host knows no "z4" together with "z5": bit 8 counts only without bit 16.
  int bits = (att & kAttr1) + (att & kAttr2) + (att & kAttr3) + (att & kAttr5);
  if ((att & kAttr4) != 0 && (att & kAttr5) == 0) bits += kAttr4;
  w_Attr = bits;
}

// ---- Entity additions ----

void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
  if (!AllFinite({ax1, ay1, ax2, ay2})) return;
  if (SamePoint(ax1, ay1, ax2, ay2)) return;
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
  if (!AllFinite({ax, ay})) return;
  TJwwEntPnt& e = AppendAdded(EntityType::Point, EntPnt, EntPntN);
  e.att.Col = added_.PtCol;
  e.px = ax;
  e.py = ay;
}

void TJGdata::A_Ten(const TJwwEntAttr& at, double ax, double ay) {
  AddWithAttr(at, EntPntN, EntPnt, [&] { A_Ten(ax, ay); });
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int acod) {
  if (!AllFinite({ax, ay, abai, aang})) return;
  acod = KnownMarkCode(acod);
  if (Tiny(abai)) abai = 1.0;
  TJwwEntMark& e = AppendAdded(EntityType::Mark, EntMark, EntMarkN);
  e.att.Col = added_.PtCol;
  e.px = ax;
  e.py = ay;
  e.bai = abai;
  e.ang = aang;
  e.cod = acod;
}

void TJGdata::A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang,
                     int acod) {
  AddWithAttr(at, EntMarkN, EntMark, [&] { A_Mark(ax, ay, abai, aang, acod); });
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
  if (!AllFinite({ax, ay, ar})) return;
  if (ar <= kGeomEpsilon) return;
  TJwwEntCircle& e = AppendAdded(EntityType::Circle, EntCirc, EntCircN);
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
}

void TJGdata::A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar) {
  AddWithAttr(at, EntCircN, EntCirc, [&] { A_Circle(ax, ay, ar); });
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
  if (!AllFinite({ax, ay, ar, asa, aea, ah, aka})) return;
  if (ar <= kGeomEpsilon) return;
  if (Tiny(ah)) ah = 1.0;
  TJwwEntArc& e = AppendAdded(EntityType::Arc, EntArc, EntArcN);
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
  e.sa = asa;
  e.ea = aea;
  e.he = ah;
  e.ka = aka;
}

void TJGdata::A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
                    double ah, double aka) {
  AddWithAttr(at, EntArcN, EntArc, [&] { A_Arc(ax, ay, ar, asa, aea, ah, aka); });
}

void TJGdata::A_Text(int ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am) {
  if (!AllFinite({ax1, ay1, ax2, ay2})) return;
  if (Tiny(ax2) && Tiny(ay2)) return;
  if (util::StripSpaces(am).empty()) return;
  if (ano < 0 || ano >= kTextKindCount) ano = 0;
  TJwwEntText& e = AppendAdded(EntityType::Text, EntText, EntTextN);
  e.no = ano;
  AddTextType(e, added_.Mjs, added_.MjsW, added_.MjsH, added_.MjsD, added_.MjsC, added_.Mbs);
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
  e.fo = added_.Font;
  e.st = am;
}

// The record keeps the colour of at, whatever its text type.
void TJGdata::A_Text(const TJwwEntAttr& at, int ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am) {
  AddWithAttr(at, EntTextN, EntText, [&] { A_Text(ano, ax1, ay1, ax2, ay2, am); });
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, const std::u16string& m) {
  if (!AllFinite({lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2})) return;
  if (SamePoint(lx1, ly1, lx2, ly2)) return;
  if (Tiny(tx2) && Tiny(ty2)) return;
  const std::u16string text = util::StripSpaces(m).empty() ? MeasuredText(lx1, ly1, lx2, ly2) : m;

  TJwwEntDim& e = AppendAdded(EntityType::Dimension, EntDim, EntDimN);
  e.lin.att = AddedAttr();
  e.lin.CrvNo = 0;
  e.lin.x1 = lx1;
  e.lin.y1 = ly1;
  e.lin.x2 = lx2;
  e.lin.y2 = ly2;

  TJwwEntText& t = e.txt;
  t.att = AddedAttr();
  t.no = kDimensionTextKind;
  AddTextType(t, added_.Mjs, added_.MjsW, added_.MjsH, added_.MjsD, added_.MjsC, added_.Mbs);
  t.x1 = tx1;
  t.y1 = ty1;
  t.x2 = tx2;
  t.y2 = ty2;
  t.fo = added_.Font;
  t.st = text;
}

void TJGdata::A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2,
                    double tx1, double ty1, double tx2, double ty2, const std::u16string& m) {
  const int before = EntDimN;
  A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
  if (EntDimN == before) return;
  TJwwEntDim& e = EntDim[static_cast<std::size_t>(EntDimN - 1)];
  e.att = at;
  e.lin.att = at;
  e.txt.att = at;
  // A predefined text type brings its own colour, which the value text keeps.
  if (IsPredefinedTextType(e.txt.cn)) {
    e.txt.att.Col = Mojisyu[static_cast<std::size_t>(e.txt.cn)].MjsC;
  }
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
  if (!AllFinite({ax1, ay1, ax2, ay2})) return;
  if (SamePoint(ax1, ay1, ax2, ay2)) return;
  TJwwEntSld2& e = AppendAdded(EntityType::Solid2, EntSld2, EntSld2N);
  e.Color = added_.SlCol;
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
}

void TJGdata::A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
  AddWithAttr(at, EntSld2N, EntSld2, [&] { A_Solid2(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
  if (!AllFinite({ax1, ay1, ax2, ay2, ax3, ay3})) return;
  if (SamePoint(ax1, ay1, ax2, ay2) || SamePoint(ax2, ay2, ax3, ay3) ||
      SamePoint(ax3, ay3, ax1, ay1)) {
    return;
  }
  TJwwEntSld3& e = AppendAdded(EntityType::Solid3, EntSld3, EntSld3N);
  e.Color = added_.SlCol;
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
  e.x3 = ax3;
  e.y3 = ay3;
}

void TJGdata::A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3) {
  AddWithAttr(at, EntSld3N, EntSld3, [&] { A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3); });
}

// Coinciding corners by the additions' own rule (one record at most, never a line); the reader
// takes the host's degenerate solids by another (ReadQuadrilateral).
void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4) {
  if (!AllFinite({ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4})) return;
  // A quadrilateral with two corners in one place is a triangle, or nothing when the two are
  // opposite corners.
  if (SamePoint(ax1, ay1, ax2, ay2)) {
    A_Solid3(ax1, ay1, ax3, ay3, ax4, ay4);
  } else if (SamePoint(ax3, ay3, ax1, ay1)) {
    return;
  } else if (SamePoint(ax4, ay4, ax1, ay1)) {
    A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
  } else if (SamePoint(ax3, ay3, ax2, ay2)) {
    A_Solid3(ax1, ay1, ax2, ay2, ax4, ay4);
  } else if (SamePoint(ax4, ay4, ax2, ay2)) {
    return;
  } else if (SamePoint(ax4, ay4, ax3, ay3)) {
    A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
  } else {
    TJwwEntSld4& e = AppendAdded(EntityType::Solid4, EntSld4, EntSld4N);
    e.Color = added_.SlCol;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    e.x3 = ax3;
    e.y3 = ay3;
    e.x4 = ax4;
    e.y4 = ay4;
  }
}

// Only a four-point result takes at; a call that ended in a triangle keeps the pending attributes.
void TJGdata::A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3, double ax4, double ay4) {
  AddWithAttr(at, EntSld4N, EntSld4, [&] { A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4); });
}

namespace {

template <class T>
void FillRound(T& e, int color, double ax, double ay, double ar, double ah, double aka, double asa,
               double ada) {
  e.Color = color;
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
  e.he = ah;
  e.ka = aka;
  e.sa = asa;
  e.da = ada;
}

bool IsRingless(double ar, double ari) {
  return ari <= kGeomEpsilon ||
         static_cast<long double>(ari) >= static_cast<long double>(ar) - kGeomEpsilon;
}

}  // namespace

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int acod) {
  if (!AllFinite({ax, ay, ar, ah, aka, asa, ada})) return;
  if (ar <= kGeomEpsilon || Tiny(ah)) return;
  if (!IsSolidCCode(acod)) return;
  TJwwEntSldC& e = AppendAdded(EntityType::SolidC, EntSldC, EntSldCN);
  FillRound(e, added_.SlCol, ax, ay, ar, ah, aka, asa, ada);
  e.fl = acod;
}

void TJGdata::A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int acod) {
  AddWithAttr(at, EntSldCN, EntSldC, [&] { A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int acod) {
  if (!AllFinite({ax, ay, ar, ah, aka, asa, ada})) return;
  if (ar <= kGeomEpsilon || Tiny(ah)) return;
  if (!IsSolidDCode(acod)) return;
  TJwwEntSldC& e = AppendAdded(EntityType::SolidE, EntSldE, EntSldEN);
  FillRound(e, added_.SlCol, ax, ay, ar, ah, aka, asa, ada);
  e.fl = acod;
}

void TJGdata::A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int acod) {
  AddWithAttr(at, EntSldEN, EntSldE, [&] { A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (!AllFinite({ax, ay, ar, ah, aka, asa, ada, ari})) return;
  if (ar <= kGeomEpsilon || IsRingless(ar, ari) || Tiny(ah)) return;
  TJwwEntSldD& e = AppendAdded(EntityType::SolidO, EntSldO, EntSldON);
  FillRound(e, added_.SlCol, ax, ay, ar, ah, aka, asa, ada);
  e.ri = ari;
}

void TJGdata::A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
  AddWithAttr(at, EntSldON, EntSldO, [&] { A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari); });
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (!AllFinite({ax, ay, ar, ah, aka, asa, ada, ari})) return;
  if (ar <= kGeomEpsilon || IsRingless(ar, ari) || Tiny(ah)) return;
  TJwwEntSldD& e = AppendAdded(EntityType::SolidG, EntSldG, EntSldGN);
  FillRound(e, added_.SlCol, ax, ay, ar, ah, aka, asa, ada);
  e.ri = ari;
}

void TJGdata::A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
  AddWithAttr(at, EntSldGN, EntSldG, [&] { A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari); });
}
