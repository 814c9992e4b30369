// State commands: the drawing state (layer group, layer, colours, line type and width, text type,
// base point, font, attribute flags) in which the host draws the entities that follow. Each one
// remembers what it sent last and stays silent when asked for the same value again, unless its
// force flag is set; a caller may therefore state the whole drawing state before every entity.
#include <cstdint>

#include "exchange/ArgumentCodes.h"
#include "exchange/CommandLine.h"
#include "exchange/EntityCodes.h"
#include "exchange/TJGdata.h"
#include "exchange/ValueRules.h"
#include "util/NumberText.h"
#include "util/Text.h"

using namespace exchange;  // the command line and the host's codes and ranges

namespace {

// Layer groups and layers go out as one upper-case hexadecimal digit for 0 to 15; other values
// are written in full, a negative one as its 32-bit two's complement.
std::u16string Hex(int value) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  std::uint32_t bits = static_cast<std::uint32_t>(value);
  std::u16string text;
  do {
    text.insert(text.begin(), kDigits[bits & 0xFu]);
    bits >>= 4;
  } while (bits != 0);
  return text;
}

}  // namespace

void TJGdata::S_Comment(const std::u16string& s) { SendLine(u"h#" + util::OneLineText(s)); }

void TJGdata::S_Area() {
  SendLine(CommandLine(u"hn").Num(AreaX1).Num(AreaY1).Num(AreaX2).Num(AreaY2).Take());
}

bool TJGdata::SendChanged(const char16_t* tag, std::u16string (*text)(int), int v, bool& force,
                          int& last) {
  if (!force && v == last) return false;
  SendLine(tag + text(v));
  last = v;
  force = false;
  return true;
}

void TJGdata::S_LGrp(int lgrp) {
  added_.LGrp = lgrp;
  // A layer number means nothing without its group: the host must hear the layer again.
  if (SendChanged(u"lg", Hex, lgrp, w_FlgLGrp, w_LGrp)) w_FlgLay = true;
}

void TJGdata::S_Lay(int lay) {
  added_.Lay = lay;
  SendChanged(u"ly", Hex, lay, w_FlgLay, w_Lay);
}

void TJGdata::S_Col(int col, int mode) {
  if (mode == kModeListItem) col = GetColorItems(col);
  added_.Col = col;
  SendChanged(u"lc", util::IntToText, col, w_FlgCol, w_Col);
}

void TJGdata::S_Ltp(int ltp, int mode) {
  if (mode == kModeListItem) ltp = GetLtypeItems(ltp);
  added_.Ltp = ltp;
  SendChanged(u"lt", util::IntToText, ltp, w_FlgLtp, w_Ltp);
}

void TJGdata::S_Wid(int wid) {
  // A host that reported no width does not read one either.
  if (!WidF) return;
  wid = KnownWidth(wid, CurWid);
  added_.Wid = wid;
  SendChanged(u"lw", util::IntToText, wid, w_FlgWid, w_Wid);
}

void TJGdata::S_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
  ResolveTextType(mjs, mw, mh, md, col, mode);
  const bool freeType = mjs == 0;
  // As the last-sent state does, the additions keep sizes only for the free type.
  added_.Mjs = mjs;
  if (freeType) {
    added_.MjsW = mw;
    added_.MjsH = mh;
    added_.MjsD = md;
    added_.MjsC = col;
  }
  const bool freeChanged =
      freeType && (mw != w_MjsW || mh != w_MjsH || md != w_MjsD || col != w_MjsC);
  if (!w_FlgMjs && mjs == w_Mjs && !freeChanged) return;
  if (freeType) {
    // The host reads the free type's colour as a number like the sizes.
    SendLine(CommandLine(u"cn0").Num(mw).Num(mh).Num(md).Num(static_cast<double>(col)).Take());
    w_MjsW = mw;
    w_MjsH = mh;
    w_MjsD = md;
    w_MjsC = col;
  } else {
    SendLine(u"cn" + util::IntToText(mjs));
  }
  w_Mjs = mjs;
  w_FlgMjs = false;
}

void TJGdata::S_Mbs(int mbs) {
  mbs = KnownBasePoint(mbs);
  added_.Mbs = mbs;
  SendChanged(u"cc", util::IntToText, mbs, w_FlgMbs, w_Mbs);
}

void TJGdata::S_Font(const std::u16string& fnt) {
  const std::u16string f = util::OneLineText(FontOrCurrent(fnt, CurFont));
  added_.Font = f;
  if (!w_FlgFont && f == w_Font) return;
  SendLine(u"cn\"$" + f);
  w_Font = f;
  w_FlgFont = false;
}

void TJGdata::S_PCol(int col, int mode) {
  if (mode == kModeListItem) col = GetColorItems(col);
  added_.PtCol = col;
  SendChanged(u"pn", util::IntToText, col, w_FlgPCol, w_PtCol);
}

void TJGdata::S_SCol(int col) { SendSolidColor(KnownSolidColor(col)); }

void TJGdata::S_SColRGB(int r, int g, int b) { SendSolidColor(RgbValue(r, g, b)); }

void TJGdata::SendSolidColor(int value) {
  // The line also switches the line colour to the solid colour, so it must go out again when
  // another line colour was sent since, even for the same value. Only a solid colour line clears
  // its force flag: a bare "lc10" leaves the host's own solid colour in force.
  added_.SlCol = value;
  added_.Col = kSolidColor;
  if (!w_FlgCol && w_Col == kSolidColor && !w_FlgSCol && value == w_SlCol) return;
  SendLine(u"lc10 " + util::IntToText(value));
  w_SlCol = value;
  w_Col = kSolidColor;
  w_FlgSCol = false;
  w_FlgCol = false;
}

void TJGdata::S_Attr(int att) {
  static constexpr struct {
    int Bit;
    const char16_t* Line;
  } kFlags[] = {
      {kAttr1, u"z1"}, {kAttr2, u"z2"}, {kAttr3, u"z3"}, {kAttr4, u"z4"}, {kAttr5, u"z5"}};
  const int bits = KnownAttrBits(att);
  for (const auto& flag : kFlags) {
    if ((bits & flag.Bit) != 0) SendMem(flag.Line);
  }
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
  S_Attr((at1 ? kAttr1 : 0) | (at2 ? kAttr2 : 0) | (at3 ? kAttr3 : 0) | (at4 ? kAttr4 : 0) |
         (at5 ? kAttr5 : 0));
}

void TJGdata::S_Attr(int at1, int at2, int at3, int at4, int at5) {
  S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}
