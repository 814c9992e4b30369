// Records of the attributes in force (layer group and layer with their states, colour, line type,
// width, text type, font, base point, attribute flags, point colour) and of the indicated points.
// The first record of each attribute also tells what was in force when the tool started (Cur…).
#include <cstddef>
#include <string>
#include <utility>

#include "exchange/EntityCodes.h"
#include "exchange/LineFields.h"
#include "exchange/TJGdata.h"
#include "exchange/ValueRules.h"

using namespace exchange;  // the host's codes and table sizes and the tag matchers

namespace {

// The next entities take value; the first record of its kind also sets the value in force.
template <class T>
void Pend(bool& first, T& inForce, T& pending, T value) {
  if (first) {
    inForce = value;
    first = false;
  }
  pending = value;
}

}  // namespace

bool TJGdata::ReadAttribute(const LineFields& line) {
  const Field f0 = line.Tag();
  // Every attribute record but "z1" to "z5" ends an open polyline.
  if (ReadLayerAttribute(line) || ReadPenAttribute(line) || ReadTextAttribute(line)) {
    w_CrvFl = false;
    return true;
  }
  if (f0.size() == 2 && f0[0] == u'z' && f0[1] >= u'1' && f0[1] <= u'5') {
    w_Attr |= 1 << (f0[1] - u'1');
    return true;
  }
  if (StartsWith(f0, u"pn")) {
    w_PtCol = LineFields::ToInt(f0.substr(2));
    w_CrvFl = false;
    return true;
  }
  return false;
}

bool TJGdata::ReadLayerAttribute(const LineFields& line) {
  const Field f0 = line.Tag();
  const bool hasState = line.Count >= 2;
  if (StartsWith(f0, u"lg")) {
    const int g = HexDigitAt(f0, 2);
    Pend(w_FlgLGrp, CurLGrp, w_LGrp, g);
    if (hasState) LGrpStat[static_cast<std::size_t>(g)] = line.Int(1);
    return true;
  }
  if (StartsWith(f0, u"ly")) {
    const int l = HexDigitAt(f0, 2);
    Pend(w_FlgLay, CurLay, w_Lay, l);
    if (hasState && IsLayerNumber(w_LGrp)) {
      LayStat[static_cast<std::size_t>(w_LGrp * kLayersPerGroup + l)] = line.Int(1);
    }
    return true;
  }
  return false;
}

bool TJGdata::ReadPenAttribute(const LineFields& line) {
  const Field f0 = line.Tag();
  if (StartsWith(f0, u"lc")) {
    const int c = LineFields::ToInt(f0.substr(2));
    Pend(w_FlgCol, CurCol, w_Col, c);
    if (c == kSolidColor && line.Count >= 2) w_SlCol = line.Int(1);
    return true;
  }
  if (StartsWith(f0, u"lt")) {
    Pend(w_FlgLtp, CurLtp, w_Ltp, LineFields::ToInt(f0.substr(2)));
    return true;
  }
  if (StartsWith(f0, u"lw")) {
    Pend(w_FlgWid, CurWid, w_Wid, LineFields::ToInt(f0.substr(2)));
    WidF = true;
    return true;
  }
  return false;
}

bool TJGdata::ReadTextAttribute(const LineFields& line) {
  const Field f0 = line.Tag();
  if (StartsWith(f0, u"cn$")) {
    std::u16string name(f0.substr(3));
    if (CurFont.empty()) CurFont = name;
    w_Font = std::move(name);
    return true;
  }
  if (StartsWith(f0, u"cn")) {
    const int m = LineFields::ToInt(f0.substr(2));
    // The free type brings its sizes and colour on the same line.
    const bool freeSizes = m == 0 && line.Count >= 5;
    if (w_FlgMjs && freeSizes) {
      CurMjsW = line.Num(1);
      CurMjsH = line.Num(2);
      CurMjsD = line.Num(3);
      CurMjsC = line.Int(4);
    }
    Pend(w_FlgMjs, CurMjs, w_Mjs, m);
    if (freeSizes) {
      w_MjsW = line.Num(1);
      w_MjsH = line.Num(2);
      w_MjsD = line.Num(3);
      w_MjsC = line.Int(4);
    }
    return true;
  }
  if (StartsWith(f0, u"cc")) {
    // Only the one character behind the tag is read.
    w_Mbs = KnownBasePoint(LineFields::ToInt(f0.substr(2, 1)));
    return true;
  }
  return false;
}

bool TJGdata::ReadIndicatedPoint(const LineFields& line) {
  const Field f0 = line.Tag();
  if (StartsWith(f0, u"hp") && line.Count >= 3) {
    // "hp<number>[-|ln|ci|ch] x y": the suffix tells how the point was picked.
    std::size_t numLen = f0.size() - 2;
    int sta = 0;
    static const char16_t* const kSuffixes[] = {u"-", u"ln", u"ci", u"ch"};
    for (int k = 0; k < 4; ++k) {
      const std::size_t at = f0.find(kSuffixes[k]);
      if (at != Field::npos && at >= 2) {
        numLen = at - 2;
        sta = k + 1;
      }
    }
    const int no = LineFields::ToInt(f0.substr(2, numLen));
    if (no >= 1 && no < kIPointCount) {
      TJwwIndPoint& p = IPoints[static_cast<std::size_t>(no)];
      p.flg = true;
      p.x = line.Num(1);
      p.y = line.Num(2);
      p.sta = sta;
      ++IPointN;
    }
    return true;
  }
  if (StartsWith(f0, u"hhp")) {
    // "hhp<number>[ln|ci|ch]": the indicated point the next entity is tied to.
    std::size_t numLen = f0.size() - 3;
    static const char16_t* const kSuffixes[] = {u"ln", u"ci", u"ch"};
    for (const char16_t* suffix : kSuffixes) {
      const std::size_t at = f0.find(suffix);
      if (at != Field::npos && at >= 3) numLen = at - 3;
    }
    w_IPNo = LineFields::ToInt(f0.substr(3, numLen));
    return true;
  }
  return false;
}
