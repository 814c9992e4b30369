// Records of the drawing environment the host reports: axis angle, group scales, paper size,
// text types, the "bz" flag, the rectangle, colour values, and the drawing's file and layer names.
#include <cstddef>
#include <string>
#include <utility>

#include "exchange/EntityCodes.h"
#include "exchange/LineFields.h"
#include "exchange/TJGdata.h"

using namespace exchange;  // the host's table sizes and the tag matchers

bool TJGdata::ReadFileName(const LineFields& line) {
  // Only a first field that took the rest of its line can hold an equals sign.
  const Field f0 = line.Tag();
  if (!line.RestInFirst || f0.find(u"file=") == Field::npos) return false;
  ZumenFile = f0.substr(5);
  return true;
}

bool TJGdata::ReadEnvironment(const LineFields& line) {
  const Field f0 = line.Tag();
  const int n = line.Count;
  if (Is(f0, u"hk") && n >= 2) {
    Jikukaku = line.Num(1);
    return true;
  }
  if (Is(f0, u"hs") && n >= 1 + kLayerGroupCount) {
    for (int g = 0; g < kLayerGroupCount; ++g) {
      LGrpScale[static_cast<std::size_t>(g)] = line.Num(g + 1);
    }
    return true;
  }
  if (Is(f0, u"hzs") && n >= 3) {
    ZumenXsize = line.Num(1);
    ZumenYsize = line.Num(2);
    return true;
  }
  if (n >= 1 + kTextTypeCount && ReadTextTypes(line)) return true;
  if (Is(f0, u"bz")) {
    Zusun = true;
    return true;
  }
  if (Is(f0, u"hn") && n >= 5) {
    AreaX1 = line.Num(1);
    AreaY1 = line.Num(2);
    AreaX2 = line.Num(3);
    AreaY2 = line.Num(4);
    return true;
  }
  if (Is(f0, u"hrgb") && n >= 9) {
    // Values beyond the table's size are dropped.
    for (int k = 1; k <= n - 1 && k <= kRgbCount; ++k) {
      RGB[static_cast<std::size_t>(k - 1)] = line.Int(k);
    }
    return true;
  }
  return false;
}

bool TJGdata::ReadTextTypes(const LineFields& line) {
  const Field f0 = line.Tag();
  if (Is(f0, u"hcc")) {
    for (int k = 1; k <= kTextTypeCount; ++k) {
      Mojisyu[static_cast<std::size_t>(k)].MjsC = line.Int(k);
    }
    return true;
  }
  double TJwwMojisyu::*size = nullptr;
  if (Is(f0, u"hcw")) {
    size = &TJwwMojisyu::MjsW;
  } else if (Is(f0, u"hch")) {
    size = &TJwwMojisyu::MjsH;
  } else if (Is(f0, u"hcd")) {
    size = &TJwwMojisyu::MjsD;
  } else {
    return false;
  }
  for (int k = 1; k <= kTextTypeCount; ++k)
    Mojisyu[static_cast<std::size_t>(k)].*size = line.Num(k);
  return true;
}

bool TJGdata::ReadLayerName(const LineFields& line) {
  const Field f0 = line.Tag();
  const bool isLgn = StartsWith(f0, u"lgn");
  if (!isLgn && !StartsWith(f0, u"lyn")) return false;
  std::u16string name(f0.substr(3));
  for (int k = 1; k < line.Count; ++k) {
    name += u' ';
    name += line[k];
  }
  // The pending group / layer can hold anything after the additions set them; only the
  // reader's own values (0 to 15) name a table entry.
  if (IsLayerNumber(w_LGrp)) {
    if (isLgn) {
      LGrpName[static_cast<std::size_t>(w_LGrp)] = std::move(name);
    } else if (IsLayerNumber(w_Lay)) {
      LayName[static_cast<std::size_t>(w_LGrp * kLayersPerGroup + w_Lay)] = std::move(name);
    }
  }
  return true;
}
