// Entity commands: one drawing entity each, appended to the output buffer. They send no state:
// the host draws each entity in the state the state commands set before it. Degenerate entities
// (DroppedShapes.h) are dropped silently.
#include "exchange/CommandLine.h"
#include "exchange/DroppedShapes.h"
#include "exchange/EntityCodes.h"
#include "exchange/MeasuredText.h"
#include "exchange/TJGdata.h"

using namespace exchange;  // the command line and the tests for dropped shapes

namespace {

// The field after the angles: a circular solid's kind code, an annular solid's inner radius.
CommandLine& LastField(CommandLine& line, int cod) { return line.Int(cod); }
CommandLine& LastField(CommandLine& line, double ri) { return line.Num(ri); }

}  // namespace

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
  if (kDroppedByCommands.LineDropped(x1, y1, x2, y2)) return;
  SendLine(CommandLine(u"").Num(x1).Num(y1).Num(x2).Num(y2).Take());
}

void TJGdata::S_PLineStart() { SendMem(u"pl"); }

void TJGdata::S_PLineEnd() { SendMem(u"#"); }

void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
  ++t_PLineN;
  t_PLine.resize(static_cast<std::size_t>(t_PLineN));
  t_PLine.back() = TJwwPLine{px1, py1, px2, py2};
}

void TJGdata::S_PLine() {
  if (t_PLineN == 0) return;
  // One segment is a plain line; the bracket lines would make a polyline of one segment.
  if (t_PLineN == 1) {
    const TJwwPLine& p = t_PLine[0];
    S_Line(p.x1, p.y1, p.x2, p.y2);
    return;
  }
  S_PLineStart();
  for (int i = 0; i < t_PLineN; ++i) {
    const TJwwPLine& p = t_PLine[static_cast<std::size_t>(i)];
    S_Line(p.x1, p.y1, p.x2, p.y2);
  }
  S_PLineEnd();
}

void TJGdata::S_PLineReset() {
  t_PLineN = 0;
  std::vector<TJwwPLine>().swap(t_PLine);
}

void TJGdata::S_Ten(double x, double y) {
  if (kDroppedByCommands.PointDropped(x, y)) return;
  SendLine(CommandLine(u"pt").Num(x).Num(y).Take());
}

void TJGdata::S_Mark(double x, double y, double bai, double ang, int cod) {
  if (kDroppedByCommands.MarkDropped(x, y, bai, ang)) return;
  cod = KnownMarkCode(cod);
  bai = kDroppedByCommands.SizeOrOne(bai);
  SendLine(CommandLine(u"pt").Num(x).Num(y).Num(bai).Num(ang).Int(cod).Take());
}

void TJGdata::S_Circle(double x, double y, double r) {
  if (kDroppedByCommands.CircleDropped(x, y, r)) return;
  SendLine(CommandLine(u"ci").Num(x).Num(y).Num(r).Take());
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
  if (kDroppedByCommands.ArcDropped(x, y, r, sa, ea, h, ka)) return;
  SendLine(CommandLine(u"ci").Num(x).Num(y).Num(r).Num(sa).Num(ea).Num(h).Num(ka).Take());
}

void TJGdata::S_Text(int no, double x1, double y1, double x2, double y2, const std::u16string& m) {
  if (kDroppedByCommands.TextDropped(x1, y1, x2, y2, m)) return;
  SendLine(
      CommandLine(kTextKindTags[KnownTextKind(no)]).Num(x1).Num(y1).Num(x2).Num(y2).Text(m).Take());
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, const std::u16string& m) {
  if (kDroppedByCommands.DimDropped(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2)) return;
  const std::u16string text = DimensionText(m, lx1, ly1, lx2, ly2);
  // The host takes exactly this sequence as one dimension object; its value text is a "cs" text.
  SendMem(u"msg");
  SendLine(CommandLine(u"").Num(lx1).Num(ly1).Num(lx2).Num(ly2).Take());
  SendLine(CommandLine(u"cs").Num(tx1).Num(ty1).Num(tx2).Num(ty2).Text(text).Take());
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
  if (kDroppedByCommands.Solid2Dropped(x1, y1, x2, y2)) return;
  SendLine(CommandLine(u"sl").Num(x1).Num(y1).Num(x2).Num(y2).Take());
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
  if (kDroppedByCommands.Solid3Dropped(x1, y1, x2, y2, x3, y3)) return;
  SendLine(CommandLine(u"sl").Num(x1).Num(y1).Num(x2).Num(y2).Num(x3).Num(y3).Take());
}

void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
  if (kDroppedByCommands.Solid4Dropped(x1, y1, x2, y2, x3, y3, x4, y4)) return;
  const CollapsedQuadrilateral q =
      kDroppedByCommands.CollapseQuadrilateral(x1, y1, x2, y2, x3, y3, x4, y4);
  if (q.CornerCount == 3) return S_Solid3(q.X[0], q.Y[0], q.X[1], q.Y[1], q.X[2], q.Y[2]);
  SendLine(
      CommandLine(u"sl").Num(x1).Num(y1).Num(x2).Num(y2).Num(x3).Num(y3).Num(x4).Num(y4).Take());
}

template <class Last, class Dropped>
void TJGdata::SendRoundSolid(const char16_t* tag, Dropped dropped, double x, double y, double r,
                             double h, double ka, double sa, double da, Last last) {
  if ((kDroppedByCommands.*dropped)(x, y, r, h, ka, sa, da, last)) return;
  CommandLine line{tag};
  line.Num(x).Num(y).Num(r).Num(h).Num(ka).Num(sa).Num(da);
  SendLine(LastField(line, last).Take());
}

// The two annular forms share their drop test; the circular ones each check their own codes.
void TJGdata::SendAnnularSolid(const char16_t* tag, double x, double y, double r, double h,
                               double ka, double sa, double da, double ri) {
  SendRoundSolid(tag, &DegenerateShapes::AnnulusDropped, x, y, r, h, ka, sa, da, ri);
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       int cod) {
  SendRoundSolid(u"sc", &DegenerateShapes::SolidCDropped, x, y, r, h, ka, sa, da, cod);
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       int cod) {
  SendRoundSolid(u"se", &DegenerateShapes::SolidDDropped, x, y, r, h, ka, sa, da, cod);
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  SendAnnularSolid(u"so", x, y, r, h, ka, sa, da, ri);
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  SendAnnularSolid(u"sg", x, y, r, h, ka, sa, da, ri);
}
