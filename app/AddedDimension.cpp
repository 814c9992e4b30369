// The added dimension: from the nearer outer end of the chain to the indicated point, on the
// chain's dimension line, always outward. Emits everything into JG's output buffer.

#include "app/AddedDimension.h"

#include <cmath>
#include <new>
#include <utility>

#include "app/DimText.h"
#include "app/DimensionAttr.h"
#include "app/DrawingLength.h"
#include "app/EndMarkers.h"
#include "app/Messages.h"
#include "exchange/ArgumentCodes.h"
#include "exchange/TJGdata.h"
#include "util/Geometry.h"
#include "util/Tolerances.h"

namespace {

const char16_t kWorkingStatus[] = u"処理中です";

// Text kind of the value text ("cs") and its base point (bottom left).
constexpr int kValueTextKind = exchange::kDimensionTextKind;
constexpr int kValueTextBase = 0;

struct Point {
  double x = 0.0;
  double y = 0.0;
};

bool Finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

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

struct ExtensionLine {
  Point from, to;
};

/// Extension line of the measured point q: from pointGap off q to extOver beyond the dimension
/// line, on the side of q where the dimension line lies (the positive side when q is on it).
ExtensionLine ExtensionLineOf(Point q, Point p3, double j, const DrawingDistances& lengths) {
  const double y3 = ToLocal(p3, q, j).y;
  const double h = y3 - q.y;
  const double sgn = h >= 0.0 ? 1.0 : -1.0;
  return ExtensionLine{FromLocal(Point{q.x, q.y + sgn * lengths.PointGap.Units()}, q, j),
                       FromLocal(Point{q.x, y3 + sgn * lengths.ExtOver.Units()}, q, j)};
}

AddedDimensionOutcome Refused(AddedDimensionResult result, const char16_t* message) {
  return AddedDimensionOutcome{result, message};
}

/// The layer group's scale s and axis angle j the new dimension is drawn in.
struct Frame {
  int lgrp = 0;
  double s = 1.0;
  double j = 0.0;
  double hostScale = 1.0;  ///< the group's scale as the host states it (s unless unusable)
};

Frame FrameOf(const TJGdata& JG) {
  Frame f;
  f.lgrp = exchange::IsLayerNumber(JG.CurLGrp) ? JG.CurLGrp : 0;
  // A group scale at or below 1e-10 (zero, negative, unreadable) is none a drawing can have. The
  // settings reader takes such a stored scale for 1, so the chain is placed in scale 1 too, or the
  // next run of either tool would find its points moved.
  f.hostScale = JG.LGrpScale[static_cast<std::size_t>(f.lgrp)];
  f.s = util::UsableScale(f.hostScale);
  f.j = JG.Jikukaku;
  return f;
}

/// The chain in the current scale with its ends ordered along the axis (p1 left, p2 right), the
/// indicated point, and their local x about p1.
struct ChainInFrame {
  Point p1, p2, p3, ip;
  double iL = 0.0;
  double p2L = 0.0;
  bool Finite() const {
    return ::Finite(p1) && ::Finite(p2) && ::Finite(p3) && ::Finite(ip) && std::isfinite(iL) &&
           std::isfinite(p2L);
  }
};

ChainInFrame ChainOf(const ChainState& chain, const TJGdata& JG, const Frame& f) {
  // The settings reader never yields a scale this small; a chain held elsewhere might.
  const double storedScale = util::UsableScale(chain.psc);
  ChainInFrame c;
  c.p1 = Rescaled(chain.p1x, chain.p1y, storedScale, f.s);
  c.p2 = Rescaled(chain.p2x, chain.p2y, storedScale, f.s);
  c.p3 = Rescaled(chain.p3x, chain.p3y, storedScale, f.s);
  c.ip = Point{JG.IPoints[1].x, JG.IPoints[1].y};
  // Rotating about p1 leaves p1 where it is, so its own x is its local x.
  c.iL = ToLocal(c.ip, c.p1, f.j).x;
  c.p2L = ToLocal(c.p2, c.p1, f.j).x;
  if (c.p1.x > c.p2L) {
    std::swap(c.p1, c.p2);
    c.iL = ToLocal(c.ip, c.p1, f.j).x;
    c.p2L = ToLocal(c.p2, c.p1, f.j).x;
  }
  return c;
}

/// The chain now ends at the indicated point; the stored ends stay the outermost ones, left
/// first, all in the current scale. Its scale is recorded as the host states it: one that is
/// unusable reads back as 1, the scale the points were placed in.
void MoveChain(ChainState& chain, const ChainInFrame& c, bool leftSide, const Frame& f) {
  const Point left = leftSide ? c.ip : c.p1;
  const Point right = leftSide ? c.p2 : c.ip;
  chain.p1x = left.x;
  chain.p1y = left.y;
  chain.p2x = right.x;
  chain.p2y = right.y;
  chain.p3x = c.p3.x;
  chain.p3y = c.p3.y;
  chain.plg = f.lgrp;
  chain.psc = f.hostScale;
  chain.pjk = f.j;
}

/// Everything the dimension draws, computed before anything is emitted.
struct DimensionDrawing {
  bool startExtension = false, endExtension = false;
  ExtensionLine startLine, endLine;
  DimTextStyle style;
  std::u16string text;
  DimTextPlacement place;
  EndMarkerShape startMarker, endMarker;

  bool Finite() const {
    auto line = [](bool drawn, const ExtensionLine& e) {
      return !drawn || (::Finite(e.from) && ::Finite(e.to));
    };
    return line(startExtension, startLine) && line(endExtension, endLine) &&
           std::isfinite(place.tx) && std::isfinite(place.ty) && std::isfinite(place.vx) &&
           std::isfinite(place.vy) && ShapeIsFinite(startMarker) && ShapeIsFinite(endMarker);
  }
};

DimensionDrawing DrawingOf(const DimOptions& options, const TJGdata& JG, const Frame& f, Point p1,
                           Point p2, Point p3, Point a, Point b, double length, bool leftSide,
                           double previousAxis) {
  const DrawingDistances lengths = DistancesAt(options, f.s);

  DimensionDrawing d;
  // The old end already carries the previous dimension's extension line, unless the axis has
  // turned since, so that the old line no longer meets this dimension line squarely.
  const bool axisUnchanged =
      std::fabs(util::NormalizeAngle(f.j - previousAxis)) <= util::kGeomEpsilon;
  d.startExtension = leftSide || !axisUnchanged;
  d.endExtension = !leftSide || !axisUnchanged;
  if (d.startExtension) d.startLine = ExtensionLineOf(p1, p3, f.j, lengths);
  if (d.endExtension) d.endLine = ExtensionLineOf(p2, p3, f.j, lengths);

  d.style = SelectDimTextStyle(options.TextStyle, JG);
  d.text = MakeDimText(length, options);
  d.place =
      PlaceDimText(a.x, a.y, b.x, b.y, d.text, d.style.W, d.style.D, f.s, f.j, lengths.TextGap);

  const bool reversed = MarkersReversed(options, f.s, length);
  const MarkerAngles angles = EndMarkerAngles(a.x, a.y, b.x, b.y, reversed);
  d.startMarker = ShapeEndMarker(a.x, a.y, angles.start, options.StartKind, reversed, options,
                                 lengths.RevOver, f.s);
  d.endMarker = ShapeEndMarker(b.x, b.y, angles.end, options.EndKind, reversed, options,
                               lengths.RevOver, f.s);
  return d;
}

void EmitExtensionLine(TJGdata& JG, const ExtensionLine& e) {
  JG.S_Attr(kDimensionAttr);
  JG.S_Line(e.from.x, e.from.y, e.to.x, e.to.y);
}

void Emit(TJGdata& JG, const DimOptions& options, const DimensionDrawing& d, Point a, Point b) {
  JG.S_LGrp(JG.CurLGrp);
  JG.S_Lay(JG.CurLay);
  JG.S_Col(JG.CurCol, exchange::kModeHost);
  JG.S_PCol(JG.CurCol, exchange::kModeHost);
  JG.S_Ltp(JG.CurLtp, exchange::kModeHost);
  JG.S_Wid(JG.CurWid);
  JG.S_Font(JG.CurFont);

  if (d.startExtension) EmitExtensionLine(JG, d.startLine);
  if (d.endExtension) EmitExtensionLine(JG, d.endLine);

  const DimTextStyle& style = d.style;
  if (!options.DimObject) {
    JG.S_Attr(kDimensionAttr);
    JG.S_Line(a.x, a.y, b.x, b.y);
    JG.S_Mjs(style.mjs, style.W, style.H, style.D, style.C, exchange::kModeHost);
    JG.S_Mbs(kValueTextBase);
    JG.S_Attr(kDimensionAttr);
    JG.S_Text(kValueTextKind, d.place.tx, d.place.ty, d.place.vx, d.place.vy, d.text);
  } else {
    JG.S_Mjs(style.mjs, style.W, style.H, style.D, style.C, exchange::kModeHost);
    JG.S_Dim(a.x, a.y, b.x, b.y, d.place.tx, d.place.ty, d.place.vx, d.place.vy, d.text);
  }

  EmitEndMarker(JG, d.startMarker);
  JG.S_Attr(kDimensionAttr);
  EmitEndMarker(JG, d.endMarker);

  JG.S_Mjs(JG.CurMjs, JG.CurMjsW, JG.CurMjsH, JG.CurMjsD, JG.CurMjsC, exchange::kModeHost);
}

AddedDimensionOutcome Compute(const DimOptions& options, TJGdata& JG, ChainState& chain,
                              const std::function<void(const std::u16string&)>& setStatus) {
  // Without the point the user indicated there is nothing to measure to; the host's zeros in
  // its place would draw a dimension to the origin.
  if (JG.IPoints.size() < 2 || !JG.IPoints[1].flg) {
    return Refused(AddedDimensionResult::RefusedNoPoint, msg::kNoIndicatedPoint);
  }
  const Frame f = FrameOf(JG);
  const ChainInFrame c = ChainOf(chain, JG, f);
  // Arithmetic that overflowed would still write numbers (the writer turns what is not finite
  // into 0), but not the ones a finite input gave: such a run draws nothing.
  if (!c.Finite()) return Refused(AddedDimensionResult::RefusedNotFinite, msg::kNotFinite);
  if (c.p1.x - util::kGeomEpsilon <= c.iL && c.iL <= c.p2L + util::kGeomEpsilon) {
    return Refused(AddedDimensionResult::RefusedInside, msg::kInsideChain);
  }
  const bool leftSide = c.p1.x - util::kGeomEpsilon > c.iL;
  // From here on p1 is the start end of the new dimension and p2 its far end.
  const Point p1 = leftSide ? c.ip : c.p2;
  const Point p2 = leftSide ? c.p1 : c.ip;
  const Point a = DimensionLineEnd(p1, c.p3, f.j);
  const Point b = DimensionLineEnd(p2, c.p3, f.j);
  const double length = util::PointDistance(a.x, a.y, b.x, b.y);
  if (!Finite(a) || !Finite(b) || !std::isfinite(length)) {
    return Refused(AddedDimensionResult::RefusedNotFinite, msg::kNotFinite);
  }

  const ChainState before = chain;
  MoveChain(chain, c, leftSide, f);
  if (std::fabs(length) < util::kGeomEpsilon) {
    return Refused(AddedDimensionResult::RefusedZeroLength, msg::kZeroLength);
  }
  const DimensionDrawing drawing =
      DrawingOf(options, JG, f, p1, p2, c.p3, a, b, length, leftSide, before.pjk);
  if (!drawing.Finite()) {
    chain = before;
    return Refused(AddedDimensionResult::RefusedNotFinite, msg::kNotFinite);
  }

  if (setStatus) setStatus(kWorkingStatus);
  Emit(JG, options, drawing, a, b);
  return AddedDimensionOutcome{AddedDimensionResult::Done, {}};
}

}  // namespace

AddedDimensionOutcome AddDimension(const DimOptions& options, TJGdata& JG, ChainState& chain,
                                   const std::function<void(const std::u16string&)>& setStatus) {
  try {
    return Compute(options, JG, chain, setStatus);
  } catch (const std::bad_alloc&) {
    // Out of memory while building the commands: what the buffer holds is no whole answer.
    return AddedDimensionOutcome{AddedDimensionResult::OutOfMemory, {}};
  }
}
