#pragma once
// How the library normalises the values a caller gives it, the same for the state commands that
// send them and the additions that store them: out-of-range numbers become the host's neutral
// value instead of being refused.

#include <string>

#include "exchange/EntityCodes.h"

namespace exchange {

/// A line width: kCurrentWidth is the width in force (curWid), anything outside 0..kMaxWidth 0.
constexpr int KnownWidth(int wid, int curWid) {
  if (wid == kCurrentWidth) wid = curWid;
  return (wid < 0 || wid > kMaxWidth) ? 0 : wid;
}

/// A text base point: 0 to kMaxBasePoint, anything else 0 (lower left).
constexpr int KnownBasePoint(int mbs) { return (mbs < 0 || mbs > kMaxBasePoint) ? 0 : mbs; }

/// A solid colour value: 0 to kMaxColorValue, anything else 0.
constexpr int KnownSolidColor(int col) { return (col < 0 || col > kMaxColorValue) ? 0 : col; }

/// A solid colour value from its components; a component outside 0..kMaxComponent counts 0.
constexpr int RgbValue(int r, int g, int b) {
  const auto known = [](int c) { return (c < 0 || c > kMaxComponent) ? 0 : c; };
  return known(r) + 256 * known(g) + 65536 * known(b);
}

/// The attribute bits the host knows: "z4" and "z5" exclude each other and "z5" wins; bits
/// other than kAttr1 … kAttr5 are dropped.
constexpr int KnownAttrBits(int att) {
  int bits = att & (kAttr1 | kAttr2 | kAttr3 | kAttr5);
  if ((att & kAttr4) != 0 && (att & kAttr5) == 0) bits |= kAttr4;
  return bits;
}

/// A font name: none, or empty brackets, means the font the host had in force.
inline std::u16string FontOrCurrent(const std::u16string& fnt, const std::u16string& curFont) {
  return (fnt.empty() || fnt == u"<>") ? curFont : fnt;
}

}  // namespace exchange
