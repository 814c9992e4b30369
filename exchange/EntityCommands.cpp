// Entity commands: one drawing entity each, appended to the output buffer. They send no state:
// the host draws each entity in the state the state commands set before it. Degenerate entities
// are dropped silently, because the host would draw them as nothing or as garbage.
#include <cmath>
#include <limits>

#include "exchange/CommandLine.h"
#include "exchange/EntityCodes.h"
#include "exchange/MeasuredText.h"
#include "exchange/TJGdata.h"
#include "util/Text.h"
#include "util/Tolerances.h"

using exchange::CommandLine;

namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the tolerance below is compared in the x87 extended format");

// Below this a length, radius or coordinate difference counts as zero, compared in extended
// precision.
constexpr long double kTiny = util::kGeomEpsilonExtended;

bool IsTiny(double v) { return std::fabs(static_cast<long double>(v)) <= kTiny; }
// For radii: a negative one is as empty as a zero one.
bool NotAboveTiny(double v) { return static_cast<long double>(v) <= kTiny; }

bool Coincide(double xa, double ya, double xb, double yb) {
  return std::fabs(static_cast<long double>(xb) - xa) < kTiny &&
         std::fabs(static_cast<long double>(yb) - ya) < kTiny;
}

// Tags of the text kinds 1 to 9; any other kind is written as a plain text ("ch").
const char16_t* TextTag(int no) {
  using exchange::kTextKindTags;
  return (no >= 1 && no < exchange::kTextKindCount) ? kTextKindTags[no] : kTextKindTags[0];
}

// Annular solids: the inner radius must stay clear of zero and of the outer radius.
bool IsAnnulusDegenerate(double r, double h, double ri) {
  return NotAboveTiny(r) || NotAboveTiny(ri) ||
         static_cast<long double>(ri) >= static_cast<long double>(r) - kTiny || IsTiny(h);
}

}  // namespace

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
  if (Coincide(x1, y1, x2, y2)) return;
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

void TJGdata::S_Ten(double x, double y) { SendLine(CommandLine(u"pt").Num(x).Num(y).Take()); }

void TJGdata::S_Mark(double x, double y, double bai, double ang, int cod) {
  cod = exchange::KnownMarkCode(cod);
  // A marker of no size would vanish; it is drawn at its normal size instead.
  if (IsTiny(bai)) bai = 1.0;
  SendLine(CommandLine(u"pt").Num(x).Num(y).Num(bai).Num(ang).Int(cod).Take());
}

void TJGdata::S_Circle(double x, double y, double r) {
  if (NotAboveTiny(r)) return;
  SendLine(CommandLine(u"ci").Num(x).Num(y).Num(r).Take());
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
  if (NotAboveTiny(r) || IsTiny(h)) return;
  SendLine(CommandLine(u"ci").Num(x).Num(y).Num(r).Num(sa).Num(ea).Num(h).Num(ka).Take());
}

void TJGdata::S_Text(int no, double x1, double y1, double x2, double y2, const std::u16string& m) {
  if (IsTiny(x2) && IsTiny(y2)) return;
  if (util::StripSpaces(m).empty()) return;
  SendLine(CommandLine(TextTag(no)).Num(x1).Num(y1).Num(x2).Num(y2).Text(m).Take());
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, const std::u16string& m) {
  if (Coincide(lx1, ly1, lx2, ly2)) return;
  if (IsTiny(tx2) && IsTiny(ty2)) return;
  const std::u16string text =
      util::StripSpaces(m).empty() ? exchange::MeasuredText(lx1, ly1, lx2, ly2) : m;
  // The host takes exactly this sequence as one dimension object; its value text is a "cs" text.
  SendMem(u"msg");
  SendLine(CommandLine(u"").Num(lx1).Num(ly1).Num(lx2).Num(ly2).Take());
  SendLine(CommandLine(u"cs").Num(tx1).Num(ty1).Num(tx2).Num(ty2).Text(text).Take());
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
  if (Coincide(x1, y1, x2, y2)) return;
  SendLine(CommandLine(u"sl").Num(x1).Num(y1).Num(x2).Num(y2).Take());
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
  if (Coincide(x1, y1, x2, y2) || Coincide(x1, y1, x3, y3) || Coincide(x2, y2, x3, y3)) return;
  SendLine(CommandLine(u"sl").Num(x1).Num(y1).Num(x2).Num(y2).Num(x3).Num(y3).Take());
}

void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
  // A corner that repeats its neighbour leaves a triangle; one that repeats the opposite corner
  // folds the quadrilateral onto a line, which is nothing to fill.
  if (Coincide(x1, y1, x2, y2)) return S_Solid3(x1, y1, x3, y3, x4, y4);
  if (Coincide(x1, y1, x3, y3)) return;
  if (Coincide(x1, y1, x4, y4)) return S_Solid3(x1, y1, x2, y2, x3, y3);
  if (Coincide(x2, y2, x3, y3)) return S_Solid3(x1, y1, x2, y2, x4, y4);
  if (Coincide(x2, y2, x4, y4)) return;
  if (Coincide(x3, y3, x4, y4)) return S_Solid3(x1, y1, x2, y2, x3, y3);
  SendLine(
      CommandLine(u"sl").Num(x1).Num(y1).Num(x2).Num(y2).Num(x3).Num(y3).Num(x4).Num(y4).Take());
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       int cod) {
  if (NotAboveTiny(r) || IsTiny(h) || !exchange::IsSolidCCode(cod)) return;
  SendLine(CommandLine(u"sc").Num(x).Num(y).Num(r).Num(h).Num(ka).Num(sa).Num(da).Int(cod).Take());
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       int cod) {
  if (NotAboveTiny(r) || IsTiny(h) || !exchange::IsSolidDCode(cod)) return;
  SendLine(CommandLine(u"se").Num(x).Num(y).Num(r).Num(h).Num(ka).Num(sa).Num(da).Int(cod).Take());
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (IsAnnulusDegenerate(r, h, ri)) return;
  SendLine(CommandLine(u"so").Num(x).Num(y).Num(r).Num(h).Num(ka).Num(sa).Num(da).Num(ri).Take());
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (IsAnnulusDegenerate(r, h, ri)) return;
  SendLine(CommandLine(u"sg").Num(x).Num(y).Num(r).Num(h).Num(ka).Num(sa).Num(da).Num(ri).Take());
}
