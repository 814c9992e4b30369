// Reading the host's exchange file: splitting a line into fields and applying its record to the
// pending state, the environment, the indicated points and the entity store.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "exchange/EntityCodes.h"
#include "exchange/TJGdata.h"
#include "util/NumberText.h"
#include "util/Platform.h"
#include "util/Tolerances.h"

using namespace exchange;  // the host's codes and table sizes

namespace {

using Field = std::u16string_view;

// The characters that interrupt a field while splitting: TAB, blank, double quote, equals sign.
constexpr std::uint64_t kSplitChars = (std::uint64_t{1} << u'\t') | (std::uint64_t{1} << u' ') |
                                      (std::uint64_t{1} << u'"') | (std::uint64_t{1} << u'=');

// Position of the first character at or after i that interrupts a field, or len.
std::size_t FindSplitChar(const char16_t* text, std::size_t i, std::size_t len) {
#if defined(__SSE2__)
  // Eight units at a time: fields of numbers are some fifteen units long.
  const __m128i blank = _mm_set1_epi16(u' ');
  const __m128i tab = _mm_set1_epi16(u'\t');
  const __m128i quote = _mm_set1_epi16(u'"');
  const __m128i equals = _mm_set1_epi16(u'=');
  for (; i + 8 <= len; i += 8) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(units, blank), _mm_cmpeq_epi16(units, tab)),
                     _mm_or_si128(_mm_cmpeq_epi16(units, quote), _mm_cmpeq_epi16(units, equals)));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
    if (mask != 0) return i + static_cast<unsigned>(__builtin_ctz(mask)) / 2;
  }
#endif
  for (; i < len; ++i) {
    const char16_t c = text[i];
    if (c < 64 && ((kSplitChars >> c) & 1u) != 0) return i;
  }
  return len;
}

// Tags are two to four characters: compared inline, as most lines of a big file are tried
// against many of them.
template <std::size_t N>
bool StartsWith(Field f0, const char16_t (&tag)[N]) {
  if (f0.size() < N - 1) return false;
  for (std::size_t k = 0; k + 1 < N; ++k) {
    if (f0[k] != tag[k]) return false;
  }
  return true;
}

template <std::size_t N>
bool Is(Field f0, const char16_t (&tag)[N]) {
  return f0.size() == N - 1 && StartsWith(f0, tag);
}

// One hexadecimal digit behind a tag; anything else, or nothing, is 0.
int HexDigitAt(Field f0, std::size_t pos) {
  if (pos >= f0.size()) return 0;
  char16_t c = f0[pos];
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return 0;
}

int ToInt(Field f) { return util::TextToInt(f.data(), f.size()); }

bool SamePoint(double xa, double ya, double xb, double yb) {
  return std::fabs(xb - xa) <= util::kSolidCornerEpsilon &&
         std::fabs(yb - ya) <= util::kSolidCornerEpsilon;
}

// Text kind by tag: 0 "ch" … 9 "c2"; -1 for any other field.
int TextKind(Field f0) {
  if (f0.size() != 2 || f0[0] != u'c') return -1;
  for (int k = 0; k < kTextKindCount; ++k) {
    if (f0[1] == kTextKindTags[k][1]) return k;
  }
  return -1;
}

// Whether a first field can be any tag at all; numbers (the bare lines that make up most of a
// big file) skip the tag comparisons.
bool MayBeTag(char16_t c) {
  switch (c) {
    case u'h':
    case u'b':
    case u'l':
    case u'c':
    case u'z':
    case u'p':
    case u'm':
    case u'#':
    case u'B':
    case u's':
      return true;
    default:
      return false;
  }
}

}  // namespace

bool TJGdata::OpenTempFile(const std::u16string& fn) {
  MojiCode = false;
  if (!util::FileIsPresent(fn)) return false;
  // Each line is read as soon as it is decoded; no copy of the whole text is kept.
  util::TextEncoding encoding = util::TextEncoding::AnsiCodePage;
  const auto readLine = [this](const char16_t* text, std::size_t len) { ReadTempLine(text, len); };
  const auto makeRoom = [this](std::size_t lines) {
    // Every entity takes a line of its own, and most lines of a big selection are bare lines:
    // room for that many at once spares the copies of growing step by step (the counts and the
    // block-wise sizes grow as ever). Without the memory for it, they grow step by step.
    try {
      EntNo.reserve(static_cast<std::size_t>(EntN) + lines);
      EntLine.reserve(static_cast<std::size_t>(EntLineN) + lines);
    } catch (const std::bad_alloc&) {
    }
  };
  if (!util::ReadTextLines(fn, encoding, readLine, makeRoom)) return false;
  if (encoding == util::TextEncoding::Utf8Bom) MojiCode = true;
  return true;
}

void TJGdata::ReadTempLine(const std::u16string& s) { ReadTempLine(s.data(), s.size()); }

void TJGdata::ReadTempLine(const char16_t* text, std::size_t len) {
  // Split. A blank or TAB ends a non-empty field; a quote ends the splitting (and is dropped); an
  // equals sign ends it after being kept. After that the rest of the line is one field. Fields
  // are views of the line, except one that a quote joins to the rest of the line.
  if (r_Field.empty()) r_Field.resize(8);
  int cur = 0;
  r_Field[0] = Field();
  bool open = false;      // the current field has a character
  bool restInF0 = false;  // the splitting stopped inside the first field
  std::size_t i = 0;
  while (i < len) {
    const char16_t c = text[i];
    if (c == u' ' || c == u'\t') {
      if (open) {
        // A line holds at most kMaxFields fields: the rest of an over-long line is dropped.
        if (cur + 1 >= kMaxFields) break;
        ++cur;
        if (static_cast<std::size_t>(cur) >= r_Field.size()) r_Field.resize(r_Field.size() * 2);
        r_Field[static_cast<std::size_t>(cur)] = Field();
        open = false;
      }
      ++i;
      continue;
    }
    Field& field = r_Field[static_cast<std::size_t>(cur)];
    if (c == u'"') {
      const Field rest(text + i + 1, len - i - 1);
      if (open) {
        r_Joined.assign(field.data(), field.size());
        r_Joined.append(rest.data(), rest.size());
        field = r_Joined;
      } else {
        field = rest;
      }
      restInF0 = cur == 0;
      break;
    }
    // A run of ordinary characters is the field; an equals sign is kept and ends the splitting.
    std::size_t j = FindSplitChar(text, i, len);
    const bool equals = j < len && text[j] == u'=';
    if (equals) j = len;
    field = Field(text + i, j - i);
    open = true;
    if (equals) {
      restInF0 = cur == 0;
      break;
    }
    i = j;
  }
  r_FieldN = cur + 1;

  const Field f0 = r_Field[0];
  if (f0.empty()) return;
  const int n = r_FieldN;
  // Field k, or an empty text when the line has no such field.
  auto F = [this, n](int k) -> Field {
    return k < n ? r_Field[static_cast<std::size_t>(k)] : Field();
  };
  auto Num = [&F](int k) {
    const Field f = F(k);
    return util::TextToFloat(f.data(), f.size());
  };
  auto Int = [&F](int k) { return ToInt(F(k)); };
  auto Value = [&f0](std::size_t tagLen) { return f0.substr(tagLen); };

  // An entity record consumes the one-entity attributes and closes an open polyline / dimension.
  auto EntityDone = [this]() {
    w_Attr = 0;
    w_IPNo = 0;
    w_CrvFl = false;
    w_DimFl = false;
  };
  // Text-type fields shared by texts and the value text of a dimension.
  auto FillText = [this, &F, &Num](TJwwEntText& t, int no) {
    t.no = no;
    AddTextType(t);
    t.x1 = Num(1);
    t.y1 = Num(2);
    t.x2 = Num(3);
    t.y2 = Num(4);
    t.fo = w_Font;
    t.st = F(5);
  };
  auto AddSolid2 = [this](double x1, double y1, double x2, double y2) {
    TJwwEntSld2& e = AppendEnt(EntityType::Solid2, EntSld2, EntSld2N);
    e.Color = w_SlCol;
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
  };
  auto AddSolid3 = [this](double x1, double y1, double x2, double y2, double x3, double y3) {
    TJwwEntSld3& e = AppendEnt(EntityType::Solid3, EntSld3, EntSld3N);
    e.Color = w_SlCol;
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    e.x3 = x3;
    e.y3 = y3;
  };

  // Only a first field that took the rest of its line can hold an equals sign.
  if (restInF0 && f0.find(u"file=") != Field::npos) {
    ZumenFile = f0.substr(5);
    return;
  }

  if (MayBeTag(f0[0])) {
    if (Is(f0, u"hk") && n >= 2) {
      Jikukaku = Num(1);
      return;
    }
    if (Is(f0, u"hs") && n >= 1 + kLayerGroupCount) {
      for (int g = 0; g < kLayerGroupCount; ++g)
        LGrpScale[static_cast<std::size_t>(g)] = Num(g + 1);
      return;
    }
    if (Is(f0, u"hzs") && n >= 3) {
      ZumenXsize = Num(1);
      ZumenYsize = Num(2);
      return;
    }
    if (n >= 1 + kTextTypeCount) {
      if (Is(f0, u"hcw")) {
        for (int k = 1; k <= kTextTypeCount; ++k)
          Mojisyu[static_cast<std::size_t>(k)].MjsW = Num(k);
        return;
      }
      if (Is(f0, u"hch")) {
        for (int k = 1; k <= kTextTypeCount; ++k)
          Mojisyu[static_cast<std::size_t>(k)].MjsH = Num(k);
        return;
      }
      if (Is(f0, u"hcd")) {
        for (int k = 1; k <= kTextTypeCount; ++k)
          Mojisyu[static_cast<std::size_t>(k)].MjsD = Num(k);
        return;
      }
      if (Is(f0, u"hcc")) {
        for (int k = 1; k <= kTextTypeCount; ++k)
          Mojisyu[static_cast<std::size_t>(k)].MjsC = Int(k);
        return;
      }
    }
    if (Is(f0, u"bz")) {
      Zusun = true;
      return;
    }
    if (Is(f0, u"hn") && n >= 5) {
      AreaX1 = Num(1);
      AreaY1 = Num(2);
      AreaX2 = Num(3);
      AreaY2 = Num(4);
      return;
    }
    if (Is(f0, u"hrgb") && n >= 9) {
      // Values beyond the table's size are dropped.
      for (int k = 1; k <= n - 1 && k <= kRgbCount; ++k)
        RGB[static_cast<std::size_t>(k - 1)] = Int(k);
      return;
    }
    const bool isLgn = StartsWith(f0, u"lgn");
    if (isLgn || StartsWith(f0, u"lyn")) {
      std::u16string name(Value(3));
      for (int k = 1; k < n; ++k) {
        name += u' ';
        name += F(k);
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
      return;
    }
    if (StartsWith(f0, u"lg")) {
      const int g = HexDigitAt(f0, 2);
      if (w_FlgLGrp) {
        CurLGrp = g;
        w_FlgLGrp = false;
      }
      w_LGrp = g;
      if (n >= 2) LGrpStat[static_cast<std::size_t>(g)] = Int(1);
      w_CrvFl = false;
      return;
    }
    if (StartsWith(f0, u"ly")) {
      const int l = HexDigitAt(f0, 2);
      if (w_FlgLay) {
        CurLay = l;
        w_FlgLay = false;
      }
      w_Lay = l;
      if (n >= 2 && IsLayerNumber(w_LGrp)) {
        LayStat[static_cast<std::size_t>(w_LGrp * kLayersPerGroup + l)] = Int(1);
      }
      w_CrvFl = false;
      return;
    }
    if (StartsWith(f0, u"lc")) {
      const int c = ToInt(Value(2));
      if (w_FlgCol) {
        CurCol = c;
        w_FlgCol = false;
      }
      w_Col = c;
      if (c == kSolidColor && n >= 2) w_SlCol = Int(1);
      w_CrvFl = false;
      return;
    }
    if (StartsWith(f0, u"lt")) {
      const int t = ToInt(Value(2));
      if (w_FlgLtp) {
        CurLtp = t;
        w_FlgLtp = false;
      }
      w_Ltp = t;
      w_CrvFl = false;
      return;
    }
    if (StartsWith(f0, u"lw")) {
      const int w = ToInt(Value(2));
      if (w_FlgWid) {
        CurWid = w;
        w_FlgWid = false;
      }
      w_Wid = w;
      w_CrvFl = false;
      WidF = true;
      return;
    }
    if (StartsWith(f0, u"cn$")) {
      std::u16string name(Value(3));
      if (CurFont.empty()) CurFont = name;
      w_Font = std::move(name);
      w_CrvFl = false;
      return;
    }
    if (StartsWith(f0, u"cn")) {
      const int m = ToInt(Value(2));
      const bool freeSizes = m == 0 && n >= 5;
      if (w_FlgMjs) {
        CurMjs = m;
        if (freeSizes) {
          CurMjsW = Num(1);
          CurMjsH = Num(2);
          CurMjsD = Num(3);
          CurMjsC = Int(4);
        }
        w_FlgMjs = false;
      }
      w_Mjs = m;
      if (freeSizes) {
        w_MjsW = Num(1);
        w_MjsH = Num(2);
        w_MjsD = Num(3);
        w_MjsC = Int(4);
      }
      w_CrvFl = false;
      return;
    }
    if (StartsWith(f0, u"cc")) {
      // Only the one character behind the tag is read.
      int b = ToInt(f0.substr(2, 1));
      if (b < 0 || b > 8) b = 0;
      w_Mbs = b;
      w_CrvFl = false;
      return;
    }
    if (f0.size() == 2 && f0[0] == u'z' && f0[1] >= u'1' && f0[1] <= u'5') {
      w_Attr |= 1 << (f0[1] - u'1');
      return;
    }
    if (StartsWith(f0, u"pn")) {
      w_PtCol = ToInt(Value(2));
      w_CrvFl = false;
      return;
    }
    if (Is(f0, u"pl")) {
      ++w_CrvNo;
      w_CrvFl = true;
      w_DimFl = false;
      return;
    }
    if (Is(f0, u"msg")) {
      w_DimFl = true;
      w_CrvFl = false;
      return;
    }
    if (Is(f0, u"#")) {
      w_CrvFl = false;
      w_DimFl = false;
      return;
    }
    if (StartsWith(f0, u"hp") && n >= 3) {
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
      const int no = ToInt(f0.substr(2, numLen));
      if (no >= 1 && no <= 99) {
        TJwwIndPoint& p = IPoints[static_cast<std::size_t>(no)];
        p.flg = true;
        p.x = Num(1);
        p.y = Num(2);
        p.sta = sta;
        ++IPointN;
      }
      return;
    }
    if (StartsWith(f0, u"hhp")) {
      std::size_t numLen = f0.size() - 3;
      static const char16_t* const kSuffixes[] = {u"ln", u"ci", u"ch"};
      for (const char16_t* suffix : kSuffixes) {
        const std::size_t at = f0.find(suffix);
        if (at != Field::npos && at >= 3) numLen = at - 3;
      }
      w_IPNo = ToInt(f0.substr(3, numLen));
      return;
    }
    if (Is(f0, u"ci")) {
      if (n == 4) {
        TJwwEntCircle& e = AppendEnt(EntityType::Circle, EntCirc, EntCircN);
        e.cx = Num(1);
        e.cy = Num(2);
        e.cr = Num(3);
        EntityDone();
        return;
      }
      if (n >= 8) {
        TJwwEntArc& e = AppendEnt(EntityType::Arc, EntArc, EntArcN);
        e.cx = Num(1);
        e.cy = Num(2);
        e.cr = Num(3);
        e.sa = Num(4);
        e.ea = Num(5);
        e.he = Num(6);
        e.ka = Num(7);
        EntityDone();
        return;
      }
    }
    const int kind = TextKind(f0);
    if (kind >= 0 && n >= 6) {
      if (w_DimFl && kind == kDimensionTextKind) {
        // "msg", a bare line, then this "cs" line: one dimension object of the host.
        TJwwEntDim& d = AppendEnt(EntityType::Dimension, EntDim, EntDimN);
        d.lin = EntSunLine;
        d.lin.CrvNo = 0;
        SetEntAttr(d.txt.att);
        FillText(d.txt, kDimensionTextKind);
      } else {
        FillText(AppendEnt(EntityType::Text, EntText, EntTextN), kind);
      }
      EntityDone();
      return;
    }
    if (Is(f0, u"pt")) {
      if (n == 3) {
        TJwwEntPnt& e = AppendEnt(EntityType::Point, EntPnt, EntPntN);
        e.px = Num(1);
        e.py = Num(2);
        e.att.Col = w_PtCol;
        EntityDone();
        return;
      }
      if (n >= 6) {
        TJwwEntMark& e = AppendEnt(EntityType::Mark, EntMark, EntMarkN);
        e.px = Num(1);
        e.py = Num(2);
        e.bai = Num(3);
        e.ang = Num(4);
        e.cod = Int(5);
        e.att.Col = w_PtCol;
        EntityDone();
        return;
      }
    }
    if (Is(f0, u"BL") && n >= 4) {
      TJwwEntBlk& e = AppendEnt(EntityType::Block, EntBlk, EntBlkN);
      e.px = Num(1);
      e.py = Num(2);
      e.nam = F(3);
      EntityDone();
      return;
    }
    if (Is(f0, u"sl")) {
      if (n == 5) {
        AddSolid2(Num(1), Num(2), Num(3), Num(4));
        EntityDone();
        return;
      }
      if (n == 7 || n >= 9) {
        const double x1 = Num(1), y1 = Num(2), x2 = Num(3), y2 = Num(4);
        const double x3 = Num(5), y3 = Num(6);
        const bool p12 = SamePoint(x1, y1, x2, y2);
        const bool p23 = SamePoint(x2, y2, x3, y3);
        if (n == 7) {
          if (p12) {
            AddSolid2(x1, y1, x3, y3);
          } else if (p23) {
            AddSolid2(x1, y1, x2, y2);
          } else {
            AddSolid3(x1, y1, x2, y2, x3, y3);
          }
        } else {
          const double x4 = Num(7), y4 = Num(8);
          const bool p13 = SamePoint(x1, y1, x3, y3);
          const bool p14 = SamePoint(x1, y1, x4, y4);
          const bool p24 = SamePoint(x2, y2, x4, y4);
          const bool p34 = SamePoint(x3, y3, x4, y4);
          if (p12 && p13) {
            AddSolid2(x1, y1, x4, y4);
          } else if (p23 && p24) {
            AddSolid2(x1, y1, x2, y2);
          } else if (p12 && p34) {
            AddSolid2(x1, y1, x3, y3);
          } else if (p14 || p24 || p34) {
            AddSolid3(x1, y1, x2, y2, x3, y3);
          } else if (p13 || p23) {
            AddSolid3(x1, y1, x2, y2, x4, y4);
          } else if (p12) {
            AddSolid3(x1, y1, x3, y3, x4, y4);
          } else {
            TJwwEntSld4& e = AppendEnt(EntityType::Solid4, EntSld4, EntSld4N);
            e.Color = w_SlCol;
            e.x1 = x1;
            e.y1 = y1;
            e.x2 = x2;
            e.y2 = y2;
            e.x3 = x3;
            e.y3 = y3;
            e.x4 = x4;
            e.y4 = y4;
          }
        }
        EntityDone();
        return;
      }
    }
    if (n >= 9 && f0.size() == 2 && f0[0] == u's') {
      const char16_t k = f0[1];
      if (k == u'c' || k == u'e') {
        TJwwEntSldC& e = k == u'c' ? AppendEnt(EntityType::SolidC, EntSldC, EntSldCN)
                                   : AppendEnt(EntityType::SolidE, EntSldE, EntSldEN);
        e.Color = w_SlCol;
        e.cx = Num(1);
        e.cy = Num(2);
        e.cr = Num(3);
        e.he = Num(4);
        e.ka = Num(5);
        e.sa = Num(6);
        e.da = Num(7);
        e.fl = Int(8);
        EntityDone();
        return;
      }
      if (k == u'o' || k == u'g') {
        TJwwEntSldD& e = k == u'o' ? AppendEnt(EntityType::SolidO, EntSldO, EntSldON)
                                   : AppendEnt(EntityType::SolidG, EntSldG, EntSldGN);
        e.Color = w_SlCol;
        e.cx = Num(1);
        e.cy = Num(2);
        e.cr = Num(3);
        e.he = Num(4);
        e.ka = Num(5);
        e.sa = Num(6);
        e.da = Num(7);
        e.ri = Num(8);
        EntityDone();
        return;
      }
    }
  }

  if (n == 4) {
    // A bare line of four numbers: a segment, or the line of the dimension being assembled.
    if (w_DimFl) {
      SetEntAttr(EntSunLine.att);
      EntSunLine.CrvNo = 0;
      EntSunLine.x1 = Num(0);
      EntSunLine.y1 = Num(1);
      EntSunLine.x2 = Num(2);
      EntSunLine.y2 = Num(3);
    } else {
      TJwwEntLine& e = AppendEnt(EntityType::Line, EntLine, EntLineN);
      e.CrvNo = w_CrvFl ? w_CrvNo : 0;
      e.x1 = Num(0);
      e.y1 = Num(1);
      e.x2 = Num(2);
      e.y2 = Num(3);
    }
    // A polyline or dimension stays open across its lines; only the one-entity attributes end.
    w_Attr = 0;
    w_IPNo = 0;
  }
}
