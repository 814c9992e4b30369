// Re-emission of the entity store: every stored entity written back as state commands for its
// attributes and its entity command, with optional overrides, and the polyline blocks of S_EntAllp.
// An entity the entity command would drop is skipped before its state lines: a stray "z1" or
// colour line would otherwise be taken by the next entity.
#include <algorithm>
#include <cstddef>
#include <tuple>
#include <vector>

#include "exchange/ArgumentCodes.h"
#include "exchange/DroppedShapes.h"
#include "exchange/EntityCodes.h"
#include "exchange/TJGdata.h"
#include "util/Platform.h"

using namespace exchange;  // the host's codes and the tests for dropped shapes

namespace {

// The arrival positions tested for Escape in the first pass: every hundredth.
constexpr int kEscapeStride = 100;

// A per-type operation may be called alone; an index outside the store writes nothing.
bool InStore(int i, int count) { return i >= 0 && i < count; }

// A stored solid's fields in the order its entity command and its drop test take them.
auto SolidGeometry(const TJwwEntSld2& e) { return std::make_tuple(e.x1, e.y1, e.x2, e.y2); }
auto SolidGeometry(const TJwwEntSld3& e) {
  return std::make_tuple(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
}
auto SolidGeometry(const TJwwEntSld4& e) {
  return std::make_tuple(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4);
}
auto SolidGeometry(const TJwwEntSldC& e) {
  return std::make_tuple(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
}
auto SolidGeometry(const TJwwEntSldD& e) {
  return std::make_tuple(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
}

}  // namespace

void TJGdata::EntLayers(const TJwwEntAttr& at, int a1, int a2) {
  S_LGrp(IsLayerNumber(a1) ? a1 : at.LGrp);
  S_Lay(IsLayerNumber(a2) ? a2 : at.Lay);
}

void TJGdata::EntPen(const TJwwEntAttr& at, int a3, int a4, int a5) {
  S_Col(a3 == kEntKeep ? at.Col : a3, kModeHost);
  S_Ltp(a4 == kEntKeep ? at.Ltp : a4, kModeHost);
  S_Wid(a5 == kEntKeep ? at.Wid : a5);
}

void TJGdata::EntSolidColor(const TJwwEntAttr& at, int color, int a3, int a8) {
  if (a3 == kEntKeep) {
    if (at.Col == kSolidColor) {
      S_SCol(color);
    } else {
      S_Col(at.Col, kModeHost);
    }
  } else if (a3 == kSolidColor) {
    S_SCol(a8);
  } else {
    S_Col(a3, kModeHost);
  }
}

void TJGdata::EntTextType(const TJwwEntText& t, int a6, int a7) {
  if (a6 == kEntKeep) {
    S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, kModeHost);
  } else {
    // A text colour can only be given with the free text type; the stored sizes go with it.
    S_Mjs(0, t.mw, t.mh, t.md, a6, kModeHost);
  }
  S_Mbs(a7 == kEntKeep ? t.cc : a7);
  S_Font(t.fo);
}

template <class T, class Dropped, class Send>
void TJGdata::EntSolid(TJwwEntView<T> records, int i, const SolidOverrides& o, Dropped dropped,
                       Send send) {
  if (!InStore(i, records.size())) return;
  const T& e = records[i];
  const auto geometry = SolidGeometry(e);
  const auto droppedShape = [&](auto... v) { return (kDroppedByCommands.*dropped)(v...); };
  if (std::apply(droppedShape, geometry)) return;
  EntLayers(e.att, o.LGrp, o.Lay);
  EntSolidColor(e.att, e.Color, o.Col, o.SolidColor);
  if (o.Wid) S_Wid(*o.Wid == kEntKeep ? e.att.Wid : *o.Wid);
  S_Attr(e.att.Attr);
  std::apply([&](auto... v) { (this->*send)(v...); }, geometry);
}

void TJGdata::S_EntLine(int i, int a1, int a2, int a3, int a4, int a5) {
  if (!InStore(i, EntLineN)) return;
  const TJwwEntLine& e = EntLine[static_cast<std::size_t>(i)];
  if (kDroppedByCommands.LineDropped(e.x1, e.y1, e.x2, e.y2)) return;
  EntLayers(e.att, a1, a2);
  EntPen(e.att, a3, a4, a5);
  S_Attr(e.att.Attr);
  S_Line(e.x1, e.y1, e.x2, e.y2);
}

void TJGdata::S_EntLine(int i, int j, int& cn, int a1, int a2, int a3, int a4, int a5) {
  if (!InStore(i, EntLineN)) return;
  const TJwwEntLine& e = EntLine[static_cast<std::size_t>(i)];
  // A dropped segment writes nothing, but still closes a block it ends.
  if (!kDroppedByCommands.LineDropped(e.x1, e.y1, e.x2, e.y2)) {
    EntLayers(e.att, a1, a2);
    EntPen(e.att, a3, a4, a5);
    // The state lines of a block's first segment come before its "pl", so the host draws the
    // whole polyline in that state.
    if (e.CrvNo > 0 && e.CrvNo != cn) {
      S_PLineStart();
      cn = e.CrvNo;
    }
    S_Attr(e.att.Attr);
    S_Line(e.x1, e.y1, e.x2, e.y2);
  }

  bool goesOn = false;
  if (cn > 0 && j >= -1 && j < EntN - 1) {
    const TJwwEntNo& next = EntNo[static_cast<std::size_t>(j) + 1];
    goesOn = next.yn == exchange::Code(EntityType::Line) && InStore(next.no, EntLineN) &&
             EntLine[static_cast<std::size_t>(next.no)].CrvNo == cn;
  }
  if (!goesOn) {
    if (cn > 0) S_PLineEnd();
    cn = 0;
  }
}

void TJGdata::S_EntCircle(int i, int a1, int a2, int a3, int a4, int a5) {
  if (!InStore(i, EntCircN)) return;
  const TJwwEntCircle& e = EntCirc[static_cast<std::size_t>(i)];
  if (kDroppedByCommands.CircleDropped(e.cx, e.cy, e.cr)) return;
  EntLayers(e.att, a1, a2);
  EntPen(e.att, a3, a4, a5);
  S_Attr(e.att.Attr);
  S_Circle(e.cx, e.cy, e.cr);
}

void TJGdata::S_EntArc(int i, int a1, int a2, int a3, int a4, int a5) {
  if (!InStore(i, EntArcN)) return;
  const TJwwEntArc& e = EntArc[static_cast<std::size_t>(i)];
  if (kDroppedByCommands.ArcDropped(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka)) return;
  EntLayers(e.att, a1, a2);
  EntPen(e.att, a3, a4, a5);
  S_Attr(e.att.Attr);
  S_Arc(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka);
}

void TJGdata::S_EntTen(int i, int a1, int a2, int a3, int a5) {
  if (!InStore(i, EntPntN)) return;
  const TJwwEntPnt& e = EntPnt[static_cast<std::size_t>(i)];
  if (kDroppedByCommands.PointDropped(e.px, e.py)) return;
  EntLayers(e.att, a1, a2);
  S_PCol(a3 == kEntKeep ? e.att.Col : a3, kModeHost);
  S_Wid(a5 == kEntKeep ? e.att.Wid : a5);
  S_Attr(e.att.Attr);
  S_Ten(e.px, e.py);
}

void TJGdata::S_EntMark(int i, int a1, int a2, int a3, int a5) {
  if (!InStore(i, EntMarkN)) return;
  const TJwwEntMark& e = EntMark[static_cast<std::size_t>(i)];
  if (kDroppedByCommands.MarkDropped(e.px, e.py, e.bai, e.ang)) return;
  EntLayers(e.att, a1, a2);
  S_PCol(a3 == kEntKeep ? e.att.Col : a3, kModeHost);
  S_Wid(a5 == kEntKeep ? e.att.Wid : a5);
  S_Attr(e.att.Attr);
  S_Mark(e.px, e.py, e.bai, e.ang, e.cod);
}

// a3 and a4 are the text colour and the base point (S_EntAll's a6 and a7).
void TJGdata::S_EntText(int i, int a1, int a2, int a3, int a4) {
  if (!InStore(i, EntTextN)) return;
  const TJwwEntText& e = EntText[static_cast<std::size_t>(i)];
  if (kDroppedByCommands.TextDropped(e.x1, e.y1, e.x2, e.y2, e.st)) return;
  EntLayers(e.att, a1, a2);
  EntTextType(e, a3, a4);
  S_Attr(e.att.Attr);
  S_Text(e.no, e.x1, e.y1, e.x2, e.y2, e.st);
}

void TJGdata::S_EntDim(int i, int a1, int a2, int a3, int a4, int a5, int a6, int a7) {
  if (!InStore(i, EntDimN)) return;
  const TJwwEntDim& e = EntDim[static_cast<std::size_t>(i)];
  if (kDroppedByCommands.DimDropped(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x1, e.txt.y1,
                                    e.txt.x2, e.txt.y2)) {
    return;
  }
  // The dimension's own attributes place it; its line and its text carry their own pen and
  // text state.
  EntLayers(e.att, a1, a2);
  EntPen(e.lin.att, a3, a4, a5);
  EntTextType(e.txt, a6, a7);
  S_Attr(e.att.Attr);
  S_Dim(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x1, e.txt.y1, e.txt.x2, e.txt.y2, e.txt.st);
}

// For the solids a4 is the solid colour value (S_EntAll's a8), and a5, where there is one, the
// width: the two solids that carry a width come first.
void TJGdata::S_EntSolid2(int i, int a1, int a2, int a3, int a4, int a5) {
  EntSolid(Solids2(), i, {a1, a2, a3, a4, a5}, &DegenerateShapes::Solid2Dropped,
           &TJGdata::S_Solid2);
}

void TJGdata::S_EntSolidD(int i, int a1, int a2, int a3, int a4, int a5) {
  EntSolid(SolidsE(), i, {a1, a2, a3, a4, a5}, &DegenerateShapes::SolidDDropped,
           &TJGdata::S_SolidD);
}

void TJGdata::S_EntSolid3(int i, int a1, int a2, int a3, int a4) {
  EntSolid(Solids3(), i, {a1, a2, a3, a4}, &DegenerateShapes::Solid3Dropped, &TJGdata::S_Solid3);
}

void TJGdata::S_EntSolid4(int i, int a1, int a2, int a3, int a4) {
  EntSolid(Solids4(), i, {a1, a2, a3, a4}, &DegenerateShapes::Solid4Dropped, &TJGdata::S_Solid4);
}

void TJGdata::S_EntSolidC(int i, int a1, int a2, int a3, int a4) {
  EntSolid(SolidsC(), i, {a1, a2, a3, a4}, &DegenerateShapes::SolidCDropped, &TJGdata::S_SolidC);
}

void TJGdata::S_EntSolidO(int i, int a1, int a2, int a3, int a4) {
  EntSolid(SolidsO(), i, {a1, a2, a3, a4}, &DegenerateShapes::AnnulusDropped, &TJGdata::S_SolidO);
}

void TJGdata::S_EntSolidG(int i, int a1, int a2, int a3, int a4) {
  EntSolid(SolidsG(), i, {a1, a2, a3, a4}, &DegenerateShapes::AnnulusDropped, &TJGdata::S_SolidG);
}

void TJGdata::EntAtArrival(int k, int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
  const TJwwEntNo& e = EntNo[static_cast<std::size_t>(k)];
  switch (static_cast<EntityType>(e.yn)) {
    case EntityType::Line:
      return S_EntLine(e.no, a1, a2, a3, a4, a5);
    case EntityType::Circle:
      return S_EntCircle(e.no, a1, a2, a3, a4, a5);
    case EntityType::Arc:
      return S_EntArc(e.no, a1, a2, a3, a4, a5);
    case EntityType::Text:
      return S_EntText(e.no, a1, a2, a6, a7);
    case EntityType::Point:
      return S_EntTen(e.no, a1, a2, a3, a5);
    case EntityType::Mark:
      return S_EntMark(e.no, a1, a2, a3, a5);
    case EntityType::Dimension:
      return S_EntDim(e.no, a1, a2, a3, a4, a5, a6, a7);
    case EntityType::Block:
      break;  // blocks have no command to go back as
    default:
      SolidAtArrival(static_cast<EntityType>(e.yn), e.no, a1, a2, a3, a5, a8);
      break;
  }
}

// The solids take the same overrides: layers, colour and solid colour, and the width where
// they carry one.
void TJGdata::SolidAtArrival(EntityType type, int no, int a1, int a2, int a3, int a5, int a8) {
  switch (type) {
    case EntityType::Solid2:
      return S_EntSolid2(no, a1, a2, a3, a8, a5);
    case EntityType::SolidE:
      return S_EntSolidD(no, a1, a2, a3, a8, a5);
    case EntityType::Solid3:
      return S_EntSolid3(no, a1, a2, a3, a8);
    case EntityType::Solid4:
      return S_EntSolid4(no, a1, a2, a3, a8);
    case EntityType::SolidC:
      return S_EntSolidC(no, a1, a2, a3, a8);
    case EntityType::SolidO:
      return S_EntSolidO(no, a1, a2, a3, a8);
    case EntityType::SolidG:
      return S_EntSolidG(no, a1, a2, a3, a8);
    default:
      break;  // a type code the store does not use
  }
}

void TJGdata::S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
  entAllStopped_ = false;
  if (Zusun) SendMem(u"bz");
  for (int k = 0; k < EntN; ++k) {
    if (k % kEscapeStride == 0 && util::EscapePressed()) {
      // A stop throws away everything buffered, so the host gets none of a half-done selection.
      entAllStopped_ = true;
      StopJwwGaibu();
      break;
    }
    EntAtArrival(k, a1, a2, a3, a4, a5, a6, a7, a8);
  }
  // Leave the host in its own current layer group and layer after the entities.
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

void TJGdata::S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
  if (Zusun) SendMem(u"bz");
  bool stopped = false;
  int n = 0;
  std::vector<int> segments;  // arrival positions of the lines that belong to a polyline
  int cn = 0;
  for (int k = 0; k < EntN; ++k) {
    if (k % kEscapeStride == 0 && util::EscapePressed()) {
      stopped = true;
      break;
    }
    const TJwwEntNo& e = EntNo[static_cast<std::size_t>(k)];
    if (e.yn != exchange::Code(EntityType::Line)) {
      EntAtArrival(k, a1, a2, a3, a4, a5, a6, a7, a8);
      continue;
    }
    const int crv = InStore(e.no, EntLineN) ? EntLine[static_cast<std::size_t>(e.no)].CrvNo : 0;
    if (crv > 0) {
      n = std::max(n, crv);
      segments.push_back(k);
    } else {
      S_EntLine(e.no, k, cn, a1, a2, a3, a4, a5);
    }
  }
  if (!stopped && n > 0) stopped = !EntPolylineBlocks(segments, n, a1, a2, a3, a4, a5);
  entAllStopped_ = stopped;
  if (stopped) StopJwwGaibu();
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

bool TJGdata::EntPolylineBlocks(const std::vector<int>& segments, int n, int a1, int a2, int a3,
                                int a4, int a5) {
  // The segments ordered by polyline number and, within a number, by arrival. One pass of
  // counting sort does it in linear time; only when the numbers are far sparser than the
  // segments (a store built by hand) would its table outgrow the store, and a sort serves.
  struct Segment {
    int Crv;
    int Pos;
  };
  const auto crvAt = [this](int pos) {
    return EntLine[static_cast<std::size_t>(EntNo[static_cast<std::size_t>(pos)].no)].CrvNo;
  };
  std::vector<Segment> ordered(segments.size());
  const std::size_t tableSize = static_cast<std::size_t>(n) + 2;
  if (tableSize <= 4 * segments.size() + 4096) {
    std::vector<int> first(tableSize, 0);
    for (int pos : segments) ++first[static_cast<std::size_t>(crvAt(pos)) + 1];
    for (std::size_t c = 1; c < tableSize; ++c) first[c] += first[c - 1];
    for (int pos : segments) {
      const int crv = crvAt(pos);
      ordered[static_cast<std::size_t>(first[static_cast<std::size_t>(crv)]++)] = {crv, pos};
    }
  } else {
    for (std::size_t s = 0; s < segments.size(); ++s)
      ordered[s] = {crvAt(segments[s]), segments[s]};
    std::sort(ordered.begin(), ordered.end(), [](const Segment& l, const Segment& r) {
      return l.Crv != r.Crv ? l.Crv < r.Crv : l.Pos < r.Pos;
    });
  }

  // Escape is tested once for each polyline present and once for each run of numbers that no
  // segment carries, never more often than it would be for every number from 1 to n: the pass
  // costs what the store holds, however large the numbers, and still stops at once.
  std::size_t s = 0;
  int previous = 0;  // the last number written; the numbers between it and the next are absent
  while (s < ordered.size()) {
    const int c = ordered[s].Crv;
    if (c > previous + 1 && util::EscapePressed()) return false;
    if (util::EscapePressed()) return false;
    int cn = 0;
    for (; s < ordered.size() && ordered[s].Crv == c; ++s) {
      // j is the position just before the next segment of this polyline, so the block goes on
      // to it; past the end of the store when this is the last one, so the block closes.
      const bool hasNext = s + 1 < ordered.size() && ordered[s + 1].Crv == c;
      const int j = hasNext ? ordered[s + 1].Pos - 1 : EntN + 1;
      S_EntLine(EntNo[static_cast<std::size_t>(ordered[s].Pos)].no, j, cn, a1, a2, a3, a4, a5);
    }
    previous = c;
  }
  return true;
}
