// The added dimension: from the nearer outer end of the chain to the indicated point, on the
// chain's dimension line, always outward. Emits everything into JG's output buffer and writes it.

#include "app/AddedDimension.h"

#include <cmath>
#include <exception>
#include <utility>

#include "app/DimText.h"
#include "app/EndMarkers.h"
#include "exchange/TJGdata.h"
#include "util/Geometry.h"

namespace {

const char16_t kInsideChainMessage[] = u"直前作図した水平寸法線の内側を指定する事は出来ません。";
const char16_t kZeroLengthMessage[] = u"寸法が「0」になりますので作図出来ません";
const char16_t kWorkingStatus[] = u"処理中です";
const char16_t kWritingStatus[] = u"ファイル生成中です";

// Text kind of the value text ("cs") and its base point (bottom left).
constexpr int kValueTextKind = exchange::kDimensionTextKind;
constexpr int kValueTextBase = 0;

struct Point {
  double x = 0.0;
  double y = 0.0;
};

/// p in the frame of the axis angle j about q: the axis direction becomes +x.
Point ToLocal(Point p, Point q, double j) {
  Point r;
  util::RotatePoint(p.x, p.y, q.x, q.y, -j, r.x, r.y);
  return r;
}

Point FromLocal(Point p, Point q, double j) {
  Point r;
  util::RotatePoint(p.x, p.y, q.x, q.y, j, r.x, r.y);
  return r;
}

Point Rescaled(double x, double y, double storedScale, double scale) {
  return Point{static_cast<double>(static_cast<long double>(x) / storedScale * scale),
               static_cast<double>(static_cast<long double>(y) / storedScale * scale)};
}

/// The foot of the measured point q on the dimension line through p3.
Point DimensionLineEnd(Point q, Point p3, double j) {
  const Point local3 = ToLocal(p3, q, j);
  return FromLocal(Point{q.x, local3.y}, q, j);
}

/// Extension line of the measured point q: from pointGap off q to extOver beyond the dimension
/// line, on the side of q where the dimension line lies (the positive side when q is on it).
void EmitExtensionLine(TJGdata& JG, Point q, Point p3, double j, const DimOptions& drawing) {
  const double y3 = ToLocal(p3, q, j).y;
  const double h = y3 - q.y;
  const double sgn = h >= 0.0 ? 1.0 : -1.0;
  const Point e1 = FromLocal(Point{q.x, q.y + sgn * drawing.PointGap}, q, j);
  const Point e2 = FromLocal(Point{q.x, y3 + sgn * drawing.ExtOver}, q, j);
  JG.S_Attr(kDimensionAttr);
  JG.S_Line(e1.x, e1.y, e2.x, e2.y);
}

AddedDimensionOutcome Refused(AddedDimensionResult result, const char16_t* message) {
  return AddedDimensionOutcome{result, message};
}

AddedDimensionOutcome Compute(const DimOptions& options, TJGdata& JG, ChainState& chain,
                              const std::u16string& tempFilePath,
                              const std::function<void(const std::u16string&)>& setStatus) {
  const int lgrp = exchange::IsLayerNumber(JG.CurLGrp) ? JG.CurLGrp : 0;
  // A group scale at or below 1e-10 (zero, negative, unreadable) is none a drawing can have. The
  // settings reader takes such a stored scale for 1, so the chain is placed in scale 1 too, or the
  // next run of either tool would find its points moved.
  const double groupScale = JG.LGrpScale[static_cast<std::size_t>(lgrp)];
  const double s = groupScale > util::kGeomEpsilon ? groupScale : 1.0;
  const double j = JG.Jikukaku;
  // The settings reader never yields a scale this small; a chain held elsewhere might.
  const double storedScale = chain.psc > util::kGeomEpsilon ? chain.psc : 1.0;

  Point p1 = Rescaled(chain.p1x, chain.p1y, storedScale, s);
  Point p2 = Rescaled(chain.p2x, chain.p2y, storedScale, s);
  const Point p3 = Rescaled(chain.p3x, chain.p3y, storedScale, s);
  Point ip;
  if (JG.IPoints.size() > 1) ip = Point{JG.IPoints[1].x, JG.IPoints[1].y};

  // Order the chain's ends along the axis: p1 left, p2 right. Rotating about p1 leaves p1 where
  // it is, so its own x is its local x.
  double iL = ToLocal(ip, p1, j).x;
  double p2L = ToLocal(p2, p1, j).x;
  if (p1.x > p2L) {
    std::swap(p1, p2);
    iL = ToLocal(ip, p1, j).x;
    p2L = ToLocal(p2, p1, j).x;
  }

  if (p1.x - util::kGeomEpsilon <= iL && iL <= p2L + util::kGeomEpsilon) {
    return Refused(AddedDimensionResult::RefusedInside, kInsideChainMessage);
  }
  const bool leftSide = p1.x - util::kGeomEpsilon > iL;

  // The chain now ends at the indicated point, whatever follows; the stored ends stay the
  // outermost ones, left first, all in the current scale.
  const double previousAxis = chain.pjk;
  if (leftSide) {
    chain.p1x = ip.x;
    chain.p1y = ip.y;
    chain.p2x = p2.x;
    chain.p2y = p2.y;
    p2 = p1;
    p1 = ip;
  } else {
    chain.p1x = p1.x;
    chain.p1y = p1.y;
    chain.p2x = ip.x;
    chain.p2y = ip.y;
    p1 = p2;
    p2 = ip;
  }
  chain.p3x = p3.x;
  chain.p3y = p3.y;
  chain.plg = lgrp;
  chain.psc = s;
  chain.pjk = j;

  DimOptions drawing = options;
  drawing.TextGap = options.TextGap * s;
  drawing.PointGap = options.PointGap * s;
  drawing.ExtOver = options.ExtOver * s;
  drawing.RevOver = options.RevOver * s;

  const Point a = DimensionLineEnd(p1, p3, j);
  const Point b = DimensionLineEnd(p2, p3, j);
  const double length = util::PointDistance(a.x, a.y, b.x, b.y);
  if (std::fabs(length) < util::kGeomEpsilon) {
    return Refused(AddedDimensionResult::RefusedZeroLength, kZeroLengthMessage);
  }

  if (setStatus) setStatus(kWorkingStatus);

  JG.S_LGrp(JG.CurLGrp);
  JG.S_Lay(JG.CurLay);
  JG.S_Col(JG.CurCol, 0);
  JG.S_PCol(JG.CurCol, 0);
  JG.S_Ltp(JG.CurLtp, 0);
  JG.S_Wid(JG.CurWid);
  JG.S_Font(JG.CurFont);

  // The old end already carries the previous dimension's extension line, unless the axis has
  // turned since, so that the old line no longer meets this dimension line squarely.
  const bool axisUnchanged =
      std::fabs(util::NormalizeAngle(j - previousAxis)) <= util::kGeomEpsilon;
  if (leftSide || !axisUnchanged) EmitExtensionLine(JG, p1, p3, j, drawing);
  if (!leftSide || !axisUnchanged) EmitExtensionLine(JG, p2, p3, j, drawing);

  const DimTextStyle style = SelectDimTextStyle(options.TextStyle, JG);
  const std::u16string text = MakeDimText(length, options);
  const DimTextPlacement place =
      PlaceDimText(a.x, a.y, b.x, b.y, text, style.W, style.D, s, j, drawing.TextGap);
  if (!options.DimObject) {
    JG.S_Attr(kDimensionAttr);
    JG.S_Line(a.x, a.y, b.x, b.y);
    JG.S_Mjs(style.mjs, style.W, style.H, style.D, style.C, 0);
    JG.S_Mbs(kValueTextBase);
    JG.S_Attr(kDimensionAttr);
    JG.S_Text(kValueTextKind, place.tx, place.ty, place.vx, place.vy, text);
  } else {
    JG.S_Mjs(style.mjs, style.W, style.H, style.D, style.C, 0);
    JG.S_Dim(a.x, a.y, b.x, b.y, place.tx, place.ty, place.vx, place.vy, text);
  }

  const bool reversed = MarkersReversed(drawing, s, length);
  const MarkerAngles angles = EndMarkerAngles(a.x, a.y, b.x, b.y, reversed);
  EmitEndMarker(JG, a.x, a.y, angles.start, options.StartKind, reversed, drawing, s);
  JG.S_Attr(kDimensionAttr);
  EmitEndMarker(JG, b.x, b.y, angles.end, options.EndKind, reversed, drawing, s);

  JG.S_Mjs(JG.CurMjs, JG.CurMjsW, JG.CurMjsH, JG.CurMjsD, JG.CurMjsC, 0);

  if (setStatus) setStatus(kWritingStatus);
  if (!JG.SaveTempFile(tempFilePath))
    return AddedDimensionOutcome{AddedDimensionResult::WriteFailed, {}};
  return AddedDimensionOutcome{AddedDimensionResult::Done, {}};
}

}  // namespace

AddedDimensionOutcome AddDimension(const DimOptions& options, TJGdata& JG, ChainState& chain,
                                   const std::u16string& tempFilePath,
                                   const std::function<void(const std::u16string&)>& setStatus) {
  try {
    return Compute(options, JG, chain, tempFilePath, setStatus);
  } catch (const std::exception&) {
    // Out of memory while building the commands: the host's file was not replaced.
    return AddedDimensionOutcome{AddedDimensionResult::WriteFailed, {}};
  }
}
