#pragma once
// What the call-sequence fuzzer expects, written from the calls' documented meaning and kept
// apart from the library's code: which shapes are degenerate, how the host reads attribute bits,
// which values survive the way through a line and back.

#include <climits>
#include <cmath>
#include <initializer_list>
#include <string>

#include "exchange/JwwGaibu.h"

namespace fuzz {

/// A field the model cannot predict; never compared.
constexpr int kUnknown = INT_MIN;

inline bool Matches(int got, int want) { return want == kUnknown || got == want; }

/// Layer groups and layers the host reads back as written: one hexadecimal digit.
inline int KnownLayer(int v) { return v >= 0 && v <= 15 ? v : kUnknown; }
/// Colours, line types and widths this model follows through a line and back.
inline int KnownNumber(int v) { return v >= 0 && v <= 65536 ? v : kUnknown; }

/// The bits the host reads from the "z" lines of att: "z4" only without "z5".
inline int AttrBits(int att) {
  int bits = att & (1 | 2 | 4 | 16);
  if ((att & 8) != 0 && (att & 16) == 0) bits |= 8;
  return bits;
}

/// A width as S_Wid and A_Wid take it.
inline int Width(int wid, int curWid) {
  if (wid == -1) wid = curWid;
  return wid < 0 || wid > 30000 ? 0 : wid;
}

// The fuzzer's numbers are zero, tiny, or far apart: 1e-6 separates the first two from the rest
// with room on both sides.
constexpr double kApart = 1e-6;

inline bool Finite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}
inline bool Tiny(double v) { return std::fabs(v) < kApart; }
inline bool Same(double xa, double ya, double xb, double yb) {
  return std::fabs(static_cast<long double>(xa) - xb) < kApart &&
         std::fabs(static_cast<long double>(ya) - yb) < kApart;
}
inline bool NoRadius(double r) { return r < kApart; }
inline bool Blank(const std::u16string& text) {
  for (char16_t c : text) {
    if (c != u' ' && c != u'\u3000' && c >= 0x20) return false;
  }
  return true;
}

inline bool TriangleLeft(double x1, double y1, double x2, double y2, double x3, double y3) {
  return !Same(x1, y1, x2, y2) && !Same(x2, y2, x3, y3) && !Same(x1, y1, x3, y3);
}

/// What a four-corner solid becomes: 11 itself, 10 the triangle left when a corner repeats its
/// neighbour, 0 nothing (a corner repeats the opposite one, or the triangle is degenerate too).
/// The corner pairs are tried in the order 12, 13, 14, 23, 24, 34.
inline int QuadrilateralKind(const double (&x)[4], const double (&y)[4]) {
  const auto same = [&](int a, int b) { return Same(x[a], y[a], x[b], y[b]); };
  const auto tri = [&](int a, int b, int c) {
    return TriangleLeft(x[a], y[a], x[b], y[b], x[c], y[c]) ? 10 : 0;
  };
  if (same(0, 1)) return tri(0, 2, 3);
  if (same(0, 2)) return 0;
  if (same(0, 3)) return tri(0, 1, 2);
  if (same(1, 2)) return tri(0, 1, 3);
  if (same(1, 3)) return 0;
  if (same(2, 3)) return tri(0, 1, 2);
  return 11;
}

inline bool RoundSolidLeft(double cx, double cy, double cr, double he, double ka, double sa,
                           double da) {
  return Finite({cx, cy, cr, he, ka, sa, da}) && !NoRadius(cr) && !Tiny(he);
}

inline bool AnnulusLeft(double cx, double cy, double cr, double he, double ka, double sa, double da,
                        double ri) {
  return RoundSolidLeft(cx, cy, cr, he, ka, sa, da) && Finite({ri}) && !NoRadius(ri) &&
         static_cast<long double>(ri) < static_cast<long double>(cr) - kApart;
}

/// KindOut for the solids and blocks.
inline int SolidKindOut(const TJGdata& jg, const TJwwEntNo& e) {
  const auto i = static_cast<std::size_t>(e.no);
  const auto kind = [&e](bool drawn) { return drawn ? e.yn : 0; };
  switch (e.yn) {
    case 9: {
      const TJwwEntSld2& s = jg.EntSld2[i];
      return kind(Finite({s.x1, s.y1, s.x2, s.y2}) && !Same(s.x1, s.y1, s.x2, s.y2));
    }
    case 10: {
      const TJwwEntSld3& s = jg.EntSld3[i];
      return kind(Finite({s.x1, s.y1, s.x2, s.y2, s.x3, s.y3}) &&
                  TriangleLeft(s.x1, s.y1, s.x2, s.y2, s.x3, s.y3));
    }
    case 11: {
      const TJwwEntSld4& s = jg.EntSld4[i];
      if (!Finite({s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4})) return 0;
      return QuadrilateralKind({s.x1, s.x2, s.x3, s.x4}, {s.y1, s.y2, s.y3, s.y4});
    }
    case 12:
    case 13: {
      const TJwwEntSldC& s = e.yn == 12 ? jg.EntSldC[i] : jg.EntSldE[i];
      const bool code = s.fl == 0 || s.fl == 100 || (e.yn == 12 && (s.fl == 5 || s.fl == -1));
      return kind(code && RoundSolidLeft(s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da));
    }
    case 14:
    case 15: {
      const TJwwEntSldD& s = e.yn == 14 ? jg.EntSldO[i] : jg.EntSldG[i];
      return kind(AnnulusLeft(s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, s.ri));
    }
    default:
      return 0;
  }
}

/// The kind a stored entity goes out as (its own, or the triangle a quadrilateral folds to), or
/// 0 when it is degenerate and must leave no line. Blocks never go out.
inline int KindOut(const TJGdata& jg, const TJwwEntNo& e) {
  const auto i = static_cast<std::size_t>(e.no);
  const auto kind = [&e](bool drawn) { return drawn ? e.yn : 0; };
  switch (e.yn) {
    case 1: {
      const TJwwEntLine& l = jg.EntLine[i];
      return kind(Finite({l.x1, l.y1, l.x2, l.y2}) && !Same(l.x1, l.y1, l.x2, l.y2));
    }
    case 2: {
      const TJwwEntCircle& c = jg.EntCirc[i];
      return kind(Finite({c.cx, c.cy, c.cr}) && !NoRadius(c.cr));
    }
    case 3: {
      const TJwwEntArc& a = jg.EntArc[i];
      return kind(RoundSolidLeft(a.cx, a.cy, a.cr, a.he, a.ka, a.sa, a.ea));
    }
    case 4: {
      const TJwwEntText& t = jg.EntText[i];
      return kind(Finite({t.x1, t.y1, t.x2, t.y2}) && !(Tiny(t.x2) && Tiny(t.y2)) && !Blank(t.st));
    }
    case 5:
      return kind(Finite({jg.EntPnt[i].px, jg.EntPnt[i].py}));
    case 6: {
      const TJwwEntMark& m = jg.EntMark[i];
      return kind(Finite({m.px, m.py, m.bai, m.ang}));
    }
    case 7: {
      const TJwwEntLine& l = jg.EntDim[i].lin;
      const TJwwEntText& t = jg.EntDim[i].txt;
      return kind(Finite({l.x1, l.y1, l.x2, l.y2, t.x1, t.y1, t.x2, t.y2}) &&
                  !Same(l.x1, l.y1, l.x2, l.y2) && !(Tiny(t.x2) && Tiny(t.y2)));
    }
    default:
      return SolidKindOut(jg, e);
  }
}

}  // namespace fuzz
