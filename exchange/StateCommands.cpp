// State commands: the drawing state (layer group, layer, colours, line type and width, text type,
// base point, font, attribute flags) in which the host draws the entities that follow. Each one
// remembers what it sent last and stays silent when asked for the same value again, unless its
// force flag is set; a caller may therefore state the whole drawing state before every entity.
#include <cstdint>

#include "exchange/ArgumentCodes.h"
#include "exchange/CommandLine.h"
#include "exchange/EntityCodes.h"
#include "exchange/TJGdata.h"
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

void TJGdata::S_LGrp(int lgrp) {
  added_.LGrp = lgrp;
  if (!w_FlgLGrp && lgrp == w_LGrp) return;
  SendLine(u"lg" + Hex(lgrp));
  w_LGrp = lgrp;
  w_FlgLGrp = false;
  // A layer number means nothing without its group: the host must hear the layer again.
  w_FlgLay = true;
}

void TJGdata::S_Lay(int lay) {
  added_.Lay = lay;
  if (!w_FlgLay && lay == w_Lay) return;
  SendLine(u"ly" + Hex(lay));
  w_Lay = lay;
  w_FlgLay = false;
}

void TJGdata::S_Col(int col, int mode) {
  if (mode == kModeListItem) col = GetColorItems(col);
  added_.Col = col;
  if (!w_FlgCol && col == w_Col) return;
  SendLine(u"lc" + util::IntToText(col));
  w_Col = col;
  w_FlgCol = false;
}

void TJGdata::S_Ltp(int ltp, int mode) {
  if (mode == kModeListItem) ltp = GetLtypeItems(ltp);
  added_.Ltp = ltp;
  if (!w_FlgLtp && ltp == w_Ltp) return;
  SendLine(u"lt" + util::IntToText(ltp));
  w_Ltp = ltp;
  w_FlgLtp = false;
}

void TJGdata::S_Wid(int wid) {
  // A host that reported no width does not read one either.
  if (!WidF) return;
  if (wid == kCurrentWidth) wid = CurWid;
  if (wid < 0 || wid > kMaxWidth) wid = 0;
  added_.Wid = wid;
  if (!w_FlgWid && wid == w_Wid) return;
  SendLine(u"lw" + util::IntToText(wid));
  w_Wid = wid;
  w_FlgWid = false;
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
  if (mbs < 0 || mbs > kMaxBasePoint) mbs = 0;
  added_.Mbs = mbs;
  if (!w_FlgMbs && mbs == w_Mbs) return;
  SendLine(u"cc" + util::IntToText(mbs));
  w_Mbs = mbs;
  w_FlgMbs = false;
}

void TJGdata::S_Font(const std::u16string& fnt) {
  // No name, or empty brackets, means the font the host had in force.
  std::u16string f = (fnt.empty() || fnt == u"<>") ? CurFont : fnt;
  f = util::OneLineText(f);
  added_.Font = f;
  if (!w_FlgFont && f == w_Font) return;
  SendLine(u"cn\"$" + f);
  w_Font = f;
  w_FlgFont = false;
}

void TJGdata::S_PCol(int col, int mode) {
  if (mode == kModeListItem) col = GetColorItems(col);
  added_.PtCol = col;
  if (!w_FlgPCol && col == w_PtCol) return;
  SendLine(u"pn" + util::IntToText(col));
  w_PtCol = col;
  w_FlgPCol = false;
}

void TJGdata::S_SCol(int col) {
  if (col < 0 || col > kMaxColorValue) col = 0;
  SendSolidColor(col);
}

void TJGdata::S_SColRGB(int r, int g, int b) {
  if (r < 0 || r > kMaxComponent) r = 0;
  if (g < 0 || g > kMaxComponent) g = 0;
  if (b < 0 || b > kMaxComponent) b = 0;
  SendSolidColor(r + 256 * g + 65536 * b);
}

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
  if (att & kAttr1) SendMem(u"z1");
  if (att & kAttr2) SendMem(u"z2");
  if (att & kAttr3) SendMem(u"z3");
  // "z4" and "z5" exclude each other; "z5" wins.
  if ((att & kAttr4) && !(att & kAttr5)) SendMem(u"z4");
  if (att & kAttr5) SendMem(u"z5");
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
  S_Attr((at1 ? kAttr1 : 0) | (at2 ? kAttr2 : 0) | (at3 ? kAttr3 : 0) | (at4 ? kAttr4 : 0) |
         (at5 ? kAttr5 : 0));
}

void TJGdata::S_Attr(int at1, int at2, int at3, int at4, int at5) {
  S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}
