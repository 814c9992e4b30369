// Records of the selected entities: circles and arcs, texts, points and markers, blocks, solids;
// the polyline and dimension marks, and the bare lines of four numbers (segments, or the line of
// a dimension being assembled).
#include "exchange/DroppedShapes.h"
#include "exchange/EntityCodes.h"
#include "exchange/LineFields.h"
#include "exchange/StoreRecords.h"
#include "exchange/TJGdata.h"

using namespace exchange;  // the host's codes and the tag matchers

namespace {

// Text kind by tag: 0 "ch" … 9 "c2"; -1 for any other field.
int TextKind(Field f0) {
  if (f0.size() != 2 || f0[0] != u'c') return -1;
  for (int k = 0; k < kTextKindCount; ++k) {
    if (f0[1] == kTextKindTags[k][1]) return k;
  }
  return -1;
}

}  // namespace

bool TJGdata::ReadEntity(const LineFields& line) {
  if (!(ReadCircle(line) || ReadText(line) || ReadPoint(line) || ReadBlock(line) ||
        ReadSolid(line) || ReadRoundSolid(line))) {
    return false;
  }
  // An entity record consumes the one-entity attributes and closes an open polyline / dimension.
  w_Attr = 0;
  w_IPNo = 0;
  w_CrvFl = false;
  w_DimFl = false;
  return true;
}

bool TJGdata::ReadCircle(const LineFields& line) {
  if (!Is(line.Tag(), u"ci")) return false;
  if (line.Count == 4) {
    SetCircle(AppendEnt(EntityType::Circle, EntCirc, EntCircN), line.Num(1), line.Num(2),
              line.Num(3));
    return true;
  }
  if (line.Count >= 8) {
    SetArc(AppendEnt(EntityType::Arc, EntArc, EntArcN), line.Num(1), line.Num(2), line.Num(3),
           line.Num(4), line.Num(5), line.Num(6), line.Num(7));
    return true;
  }
  return false;
}

bool TJGdata::ReadText(const LineFields& line) {
  const int kind = TextKind(line.Tag());
  if (kind < 0 || line.Count < 6) return false;
  if (w_DimFl && kind == kDimensionTextKind) {
    // "msg", a bare line, then this "cs" line: one dimension object of the host.
    TJwwEntDim& d = AppendEnt(EntityType::Dimension, EntDim, EntDimN);
    d.lin = EntSunLine;
    d.lin.CrvNo = 0;
    SetEntAttr(d.txt.att);
    FillReadText(d.txt, kDimensionTextKind, line);
  } else {
    FillReadText(AppendEnt(EntityType::Text, EntText, EntTextN), kind, line);
  }
  return true;
}

void TJGdata::FillReadText(TJwwEntText& t, int kind, const LineFields& line) {
  t.no = kind;
  AddTextType(t, w_Mjs, w_MjsW, w_MjsH, w_MjsD, w_MjsC, w_Mbs);
  t.x1 = line.Num(1);
  t.y1 = line.Num(2);
  t.x2 = line.Num(3);
  t.y2 = line.Num(4);
  t.fo = w_Font;
  t.st = line[5];
}

bool TJGdata::ReadPoint(const LineFields& line) {
  if (!Is(line.Tag(), u"pt")) return false;
  if (line.Count == 3) {
    TJwwEntPnt& e = AppendEnt(EntityType::Point, EntPnt, EntPntN);
    e.px = line.Num(1);
    e.py = line.Num(2);
    e.att.Col = w_PtCol;
    return true;
  }
  if (line.Count >= 6) {
    TJwwEntMark& e = AppendEnt(EntityType::Mark, EntMark, EntMarkN);
    SetMark(e, line.Num(1), line.Num(2), line.Num(3), line.Num(4), line.Int(5));
    e.att.Col = w_PtCol;
    return true;
  }
  return false;
}

bool TJGdata::ReadBlock(const LineFields& line) {
  if (!Is(line.Tag(), u"BL") || line.Count < 4) return false;
  TJwwEntBlk& e = AppendEnt(EntityType::Block, EntBlk, EntBlkN);
  e.px = line.Num(1);
  e.py = line.Num(2);
  e.nam = line[3];
  return true;
}

bool TJGdata::ReadSolid(const LineFields& line) {
  if (!Is(line.Tag(), u"sl")) return false;
  const int n = line.Count;
  if (n == 5) {
    AppendReadSolid(line.Num(1), line.Num(2), line.Num(3), line.Num(4));
    return true;
  }
  if (n != 7 && n < 9) return false;
  const double x1 = line.Num(1), y1 = line.Num(2), x2 = line.Num(3), y2 = line.Num(4);
  const double x3 = line.Num(5), y3 = line.Num(6);
  if (n == 7) {
    // A triangle with two corners in one place is the segment between the others.
    if (HostCornersMerge(x1, y1, x2, y2)) {
      AppendReadSolid(x1, y1, x3, y3);
    } else if (HostCornersMerge(x2, y2, x3, y3)) {
      AppendReadSolid(x1, y1, x2, y2);
    } else {
      AppendReadSolid(x1, y1, x2, y2, x3, y3);
    }
    return true;
  }
  ReadQuadrilateral(x1, y1, x2, y2, x3, y3, line.Num(7), line.Num(8));
  return true;
}

void TJGdata::ReadQuadrilateral(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4) {
  // The host writes every solid with four corners; those it means as fewer repeat a corner. This
  // is the reader's rule for them; A_Solid4 follows the additions' own.
  const bool p12 = HostCornersMerge(x1, y1, x2, y2);
  const bool p13 = HostCornersMerge(x1, y1, x3, y3);
  const bool p14 = HostCornersMerge(x1, y1, x4, y4);
  const bool p23 = HostCornersMerge(x2, y2, x3, y3);
  const bool p24 = HostCornersMerge(x2, y2, x4, y4);
  const bool p34 = HostCornersMerge(x3, y3, x4, y4);
  if (p12 && p13) {
    AppendReadSolid(x1, y1, x4, y4);
  } else if (p23 && p24) {
    AppendReadSolid(x1, y1, x2, y2);
  } else if (p12 && p34) {
    AppendReadSolid(x1, y1, x3, y3);
  } else if (p14 || p24 || p34) {
    AppendReadSolid(x1, y1, x2, y2, x3, y3);
  } else if (p13 || p23) {
    AppendReadSolid(x1, y1, x2, y2, x4, y4);
  } else if (p12) {
    AppendReadSolid(x1, y1, x3, y3, x4, y4);
  } else {
    SetCorners(AppendEnt(EntityType::Solid4, EntSld4, EntSld4N), w_SlCol, x1, y1, x2, y2, x3, y3,
               x4, y4);
  }
}

void TJGdata::AppendReadSolid(double x1, double y1, double x2, double y2) {
  SetCorners(AppendEnt(EntityType::Solid2, EntSld2, EntSld2N), w_SlCol, x1, y1, x2, y2);
}

void TJGdata::AppendReadSolid(double x1, double y1, double x2, double y2, double x3, double y3) {
  SetCorners(AppendEnt(EntityType::Solid3, EntSld3, EntSld3N), w_SlCol, x1, y1, x2, y2, x3, y3);
}

namespace {

// Centre, radius, flatness, tilt and angles of a circular or annular solid, fields 1 to 7.
template <class T>
T& FillRoundSolid(T& e, int color, const LineFields& line) {
  SetRound(e, color, line.Num(1), line.Num(2), line.Num(3), line.Num(4), line.Num(5), line.Num(6),
           line.Num(7));
  return e;
}

}  // namespace

bool TJGdata::ReadRoundSolid(const LineFields& line) {
  const Field f0 = line.Tag();
  if (line.Count < 9 || f0.size() != 2 || f0[0] != u's') return false;
  const char16_t k = f0[1];
  if (k == u'c' || k == u'e') {
    TJwwEntSldC& e = k == u'c' ? AppendEnt(EntityType::SolidC, EntSldC, EntSldCN)
                               : AppendEnt(EntityType::SolidE, EntSldE, EntSldEN);
    FillRoundSolid(e, w_SlCol, line).fl = line.Int(8);
    return true;
  }
  if (k == u'o' || k == u'g') {
    TJwwEntSldD& e = k == u'o' ? AppendEnt(EntityType::SolidO, EntSldO, EntSldON)
                               : AppendEnt(EntityType::SolidG, EntSldG, EntSldGN);
    FillRoundSolid(e, w_SlCol, line).ri = line.Num(8);
    return true;
  }
  return false;
}

bool TJGdata::ReadPolylineMark(const LineFields& line) {
  const Field f0 = line.Tag();
  if (Is(f0, u"pl")) {
    // The segments up to the next mark or entity make polyline number w_CrvNo.
    ++w_CrvNo;
    w_CrvFl = true;
    w_DimFl = false;
  } else if (Is(f0, u"msg")) {
    // The next bare line is a dimension's line, the next "cs" text its value.
    w_DimFl = true;
    w_CrvFl = false;
  } else if (Is(f0, u"#")) {
    w_CrvFl = false;
    w_DimFl = false;
  } else {
    return false;
  }
  return true;
}

void TJGdata::ReadBareLine(const LineFields& line) {
  // A bare line of four numbers: a segment, or the line of the dimension being assembled.
  TJwwEntLine* e = &EntSunLine;
  if (w_DimFl) {
    SetEntAttr(EntSunLine.att);
    EntSunLine.CrvNo = 0;
  } else {
    e = &AppendEnt(EntityType::Line, EntLine, EntLineN);
    e->CrvNo = w_CrvFl ? w_CrvNo : 0;
  }
  e->x1 = line.Num(0);
  e->y1 = line.Num(1);
  e->x2 = line.Num(2);
  e->y2 = line.Num(3);
  // A polyline or dimension stays open across its lines; only the one-entity attributes end.
  w_Attr = 0;
  w_IPNo = 0;
}
