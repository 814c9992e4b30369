#pragma once
// The geometry of a stored record, filled the same way by the reader (from the host's fields) and
// by the additions (from a tool's arguments).

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "exchange/TJGdata.h"

namespace exchange {

/// The form of an addition with explicit attributes: the plain form decides whether anything is
/// added, then the new record takes at in place of the pending attributes.
template <class T, class AddPlain>
void AddWithAttr(const TJwwEntAttr& at, const int& count, std::vector<T>& arr, AddPlain addPlain) {
  const int before = count;
  addPlain();
  if (count > before) arr[static_cast<std::size_t>(count - 1)].att = at;
}

inline void SetCircle(TJwwEntCircle& e, double cx, double cy, double cr) {
  std::tie(e.cx, e.cy, e.cr) = std::tie(cx, cy, cr);
}

inline void SetArc(TJwwEntArc& e, double cx, double cy, double cr, double sa, double ea, double he,
                   double ka) {
  std::tie(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka) = std::tie(cx, cy, cr, sa, ea, he, ka);
}

inline void SetMark(TJwwEntMark& e, double px, double py, double bai, double ang, int cod) {
  std::tie(e.px, e.py, e.bai, e.ang, e.cod) = std::tie(px, py, bai, ang, cod);
}

/// Position, direction, font and text of a text record; its kind and text type are the caller's.
inline void SetTextPlace(TJwwEntText& t, double x1, double y1, double x2, double y2,
                         const std::u16string& fo, const std::u16string& st) {
  std::tie(t.x1, t.y1, t.x2, t.y2, t.fo, t.st) = std::tie(x1, y1, x2, y2, fo, st);
}

/// Colour and the first two corners of a solid of any number of corners.
template <class T>
void SetTwoCorners(T& e, int color, double x1, double y1, double x2, double y2) {
  std::tie(e.Color, e.x1, e.y1, e.x2, e.y2) = std::tie(color, x1, y1, x2, y2);
}

inline void SetCorners(TJwwEntSld2& e, int color, double x1, double y1, double x2, double y2) {
  SetTwoCorners(e, color, x1, y1, x2, y2);
}

inline void SetCorners(TJwwEntSld3& e, int color, double x1, double y1, double x2, double y2,
                       double x3, double y3) {
  SetTwoCorners(e, color, x1, y1, x2, y2);
  std::tie(e.x3, e.y3) = std::tie(x3, y3);
}

inline void SetCorners(TJwwEntSld4& e, int color, double x1, double y1, double x2, double y2,
                       double x3, double y3, double x4, double y4) {
  SetTwoCorners(e, color, x1, y1, x2, y2);
  std::tie(e.x3, e.y3, e.x4, e.y4) = std::tie(x3, y3, x4, y4);
}

/// Centre, radius, flatness, tilt and angles of a circular (TJwwEntSldC) or annular
/// (TJwwEntSldD) solid; the kind code or the inner radius is the caller's.
template <class T>
void SetRound(T& e, int color, double cx, double cy, double cr, double he, double ka, double sa,
              double da) {
  std::tie(e.Color, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da) =
      std::tie(color, cx, cy, cr, he, ka, sa, da);
}

}  // namespace exchange
