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
  double X = 0.0;
  double Y = 0.0;
};

bool Finite(Point p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

/// p in the frame of the axis angle j about q: the axis direction becomes +x.
Point ToLocal(Point p, Point q, double j) {
  Point r;
  util::RotatePoint(p.X, p.Y, q.X, q.Y, -j, r.X, r.Y);
  return r;
}

Point FromLocal(Point p, Point q, double j) {
  Point r;
  util::RotatePoint(p.X, p.Y, q.X, q.Y, j, r.X, r.Y);
  return r;
}

Point Rescaled(double x, double y, double storedScale, double scale) {
  return Point{static_cast<double>(static_cast<long double>(x) / storedScale * scale),
               static_cast<double>(static_cast<long double>(y) / storedScale * scale)};
}

/// The foot of the measured point q on the dimension line through p3.
Point DimensionLineEnd(Point q, Point p3, double j) {
  const Point local3 = ToLocal(p3, q, j);
  return FromLocal(Point{q.X, local3.Y}, q, j);
}

struct ExtensionLine {
  Point From, To;
};

/// Extension line of the measured point q: from pointGap off q to extOver beyond the dimension
/// line, on the side of q where the dimension line lies (the positive side when q is on it).
ExtensionLine ExtensionLineOf(Point q, Point p3, double j, const DrawingDistances& lengths) {
  const double y3 = ToLocal(p3, q, j).Y;
  const double h = y3 - q.Y;
  const double sgn = h >= 0.0 ? 1.0 : -1.0;
  return ExtensionLine{FromLocal(Point{q.X, q.Y + sgn * lengths.PointGap.Units()}, q, j),
                       FromLocal(Point{q.X, y3 + sgn * lengths.ExtOver.Units()}, q, j)};
}

AddedDimensionOutcome Refused(AddedDimensionResult result, const char16_t* message) {
  return AddedDimensionOutcome{result, message};
}

/// The layer group's scale s and axis angle j the new dimension is drawn in.
struct Frame {
  int Lgrp = 0;
  double S = 1.0;
  double J = 0.0;
  double HostScale = 1.0;  ///< the group's scale as the host states it (s unless unusable)
};

Frame FrameOf(const TJGdata& JG) {
  Frame f;
  f.Lgrp = exchange::IsLayerNumber(JG.CurLGrp) ? JG.CurLGrp : 0;
  // A group scale at or below 1e-10 (zero, negative, unreadable) is none a drawing can have. The
  // settings reader takes such a stored scale for 1, so the chain is placed in scale 1 too, or the
  // next run of either tool would find its points moved.
  f.HostScale = JG.LGrpScale[static_cast<std::size_t>(f.Lgrp)];
  f.S = util::UsableScale(f.HostScale);
  f.J = JG.Jikukaku;
  return f;
}

/// The chain in the current scale with its ends ordered along the axis (p1 left, p2 right), the
/// indicated point, and their local x about p1.
struct ChainInFrame {
  Point P1, P2, P3, Ip;
  double IL = 0.0;
  double P2L = 0.0;
  bool Finite() const {
    return ::Finite(P1) && ::Finite(P2) && ::Finite(P3) && ::Finite(Ip) && std::isfinite(IL) &&
           std::isfinite(P2L);
  }
};

ChainInFrame ChainOf(const ChainState& chain, const TJGdata& JG, const Frame& f) {
  // The settings reader never yields a scale this small; a chain held elsewhere might.
  const double storedScale = util::UsableScale(chain.psc);
  ChainInFrame c;
  c.P1 = Rescaled(chain.p1x, chain.p1y, storedScale, f.S);
  c.P2 = Rescaled(chain.p2x, chain.p2y, storedScale, f.S);
  c.P3 = Rescaled(chain.p3x, chain.p3y, storedScale, f.S);
  c.Ip = Point{JG.IPoints[1].x, JG.IPoints[1].y};
  // Rotating about p1 leaves p1 where it is, so its own x is its local x.
  c.IL = ToLocal(c.Ip, c.P1, f.J).X;
  c.P2L = ToLocal(c.P2, c.P1, f.J).X;
  if (c.P1.X > c.P2L) {
    std::swap(c.P1, c.P2);
    c.IL = ToLocal(c.Ip, c.P1, f.J).X;
    c.P2L = ToLocal(c.P2, c.P1, f.J).X;
  }
  return c;
}

/// The chain now ends at the indicated point; the stored ends stay the outermost ones, left
/// first, all in the current scale. Its scale is recorded as the host states it: one that is
/// unusable reads back as 1, the scale the points were placed in.
void MoveChain(ChainState& chain, const ChainInFrame& c, bool leftSide, const Frame& f) {
  const Point left = leftSide ? c.Ip : c.P1;
  const Point right = leftSide ? c.P2 : c.Ip;
  chain.p1x = left.X;
  chain.p1y = left.Y;
  chain.p2x = right.X;
  chain.p2y = right.Y;
  chain.p3x = c.P3.X;
  chain.p3y = c.P3.Y;
  chain.plg = f.Lgrp;
  chain.psc = f.HostScale;
  chain.pjk = f.J;
}

/// Everything the dimension draws, computed before anything is emitted.
struct DimensionDrawing {
  bool StartExtension = false, EndExtension = false;
  ExtensionLine StartLine, EndLine;
  DimTextStyle Style;
  std::u16string Text;
  DimTextPlacement Place;
  EndMarkerShape StartMarker, EndMarker;

  bool Finite() const {
    auto line = [](bool drawn, const ExtensionLine& e) {
      return !drawn || (::Finite(e.From) && ::Finite(e.To));
    };
    return line(StartExtension, StartLine) && line(EndExtension, EndLine) &&
           std::isfinite(Place.Tx) && std::isfinite(Place.Ty) && std::isfinite(Place.Vx) &&
           std::isfinite(Place.Vy) && ShapeIsFinite(StartMarker) && ShapeIsFinite(EndMarker);
  }
};

DimensionDrawing DrawingOf(const DimOptions& options, const TJGdata& JG, const Frame& f, Point p1,
                           Point p2, Point p3, Point a, Point b, double length, bool leftSide,
                           double previousAxis) {
  const DrawingDistances lengths = DistancesAt(options, f.S);

  DimensionDrawing d;
  // The old end already carries the previous dimension's extension line, unless the axis has
  // turned since, so that the old line no longer meets this dimension line squarely.
  const bool axisUnchanged =
      std::fabs(util::NormalizeAngle(f.J - previousAxis)) <= util::kGeomEpsilon;
  d.StartExtension = leftSide || !axisUnchanged;
  d.EndExtension = !leftSide || !axisUnchanged;
  if (d.StartExtension) d.StartLine = ExtensionLineOf(p1, p3, f.J, lengths);
  if (d.EndExtension) d.EndLine = ExtensionLineOf(p2, p3, f.J, lengths);

  d.Style = SelectDimTextStyle(options.TextStyle, JG);
  d.Text = MakeDimText(length, options);
  d.Place =
      PlaceDimText(a.X, a.Y, b.X, b.Y, d.Text, d.Style.W, d.Style.D, f.S, f.J, lengths.TextGap);

  const bool reversed = MarkersReversed(options, f.S, length);
  const MarkerAngles angles = EndMarkerAngles(a.X, a.Y, b.X, b.Y, reversed);
  d.StartMarker = ShapeEndMarker(a.X, a.Y, angles.Start, options.StartKind, reversed, options,
                                 lengths.RevOver, f.S);
  d.EndMarker = ShapeEndMarker(b.X, b.Y, angles.End, options.EndKind, reversed, options,
                               lengths.RevOver, f.S);
  return d;
}

void EmitExtensionLine(TJGdata& JG, const ExtensionLine& e) {
  JG.S_Attr(kDimensionAttr);
  JG.S_Line(e.From.X, e.From.Y, e.To.X, e.To.Y);
}

void Emit(TJGdata& JG, const DimOptions& options, const DimensionDrawing& d, Point a, Point b) {
  JG.S_LGrp(JG.CurLGrp);
  JG.S_Lay(JG.CurLay);
  JG.S_Col(JG.CurCol, exchange::kModeHost);
  JG.S_PCol(JG.CurCol, exchange::kModeHost);
  JG.S_Ltp(JG.CurLtp, exchange::kModeHost);
  JG.S_Wid(JG.CurWid);
  JG.S_Font(JG.CurFont);

  if (d.StartExtension) EmitExtensionLine(JG, d.StartLine);
  if (d.EndExtension) EmitExtensionLine(JG, d.EndLine);

  const DimTextStyle& style = d.Style;
  if (!options.DimObject) {
    JG.S_Attr(kDimensionAttr);
    JG.S_Line(a.X, a.Y, b.X, b.Y);
    JG.S_Mjs(style.Mjs, style.W, style.H, style.D, style.C, exchange::kModeHost);
    JG.S_Mbs(kValueTextBase);
    JG.S_Attr(kDimensionAttr);
    JG.S_Text(kValueTextKind, d.Place.Tx, d.Place.Ty, d.Place.Vx, d.Place.Vy, d.Text);
  } else {
    JG.S_Mjs(style.Mjs, style.W, style.H, style.D, style.C, exchange::kModeHost);
    JG.S_Dim(a.X, a.Y, b.X, b.Y, d.Place.Tx, d.Place.Ty, d.Place.Vx, d.Place.Vy, d.Text);
  }

  EmitEndMarker(JG, d.StartMarker);
  JG.S_Attr(kDimensionAttr);
  EmitEndMarker(JG, d.EndMarker);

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
  if (c.P1.X - util::kGeomEpsilon <= c.IL && c.IL <= c.P2L + util::kGeomEpsilon) {
    return Refused(AddedDimensionResult::RefusedInside, msg::kInsideChain);
  }
  const bool leftSide = c.P1.X - util::kGeomEpsilon > c.IL;
  // From here on p1 is the start end of the new dimension and p2 its far end.
  const Point p1 = leftSide ? c.Ip : c.P2;
  const Point p2 = leftSide ? c.P1 : c.Ip;
  const Point a = DimensionLineEnd(p1, c.P3, f.J);
  const Point b = DimensionLineEnd(p2, c.P3, f.J);
  const double length = util::PointDistance(a.X, a.Y, b.X, b.Y);
  if (!Finite(a) || !Finite(b) || !std::isfinite(length)) {
    return Refused(AddedDimensionResult::RefusedNotFinite, msg::kNotFinite);
  }

  const ChainState before = chain;
  MoveChain(chain, c, leftSide, f);
  if (std::fabs(length) < util::kGeomEpsilon) {
    return Refused(AddedDimensionResult::RefusedZeroLength, msg::kZeroLength);
  }
  const DimensionDrawing drawing =
      DrawingOf(options, JG, f, p1, p2, c.P3, a, b, length, leftSide, before.pjk);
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
