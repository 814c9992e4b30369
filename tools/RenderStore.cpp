/*
 * Turns the entities of a TJGdata store into shapes on an SvgCanvas, with layer groups of
 * different scales brought to the scale of the current one. DrawStore makes a StoreRenderer for a
 * single pass; DrawAll walks the index EntNo in arrival order, and DrawEntity picks the array and
 * the way of drawing by the entity's type. Entity coordinates and the radii of circles and arcs go
 * through GroupFactor, while pen widths, dashes and text sizes are paper millimetres multiplied by
 * mm_.
 */
#include "tools/RenderStore.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "exchange/EntityCodes.h"
#include "exchange/TJGdata.h"
#include "tools/PointMarkers.h"
#include "util/Geometry.h"
#include "util/Tolerances.h"

namespace hostsim {

using exchange::EntityType;

namespace {

constexpr double kPi = static_cast<double>(util::kPi);
/// Thinnest line drawn, paper mm: the host's thin pen on paper.
constexpr double kThinLine = 0.18;
/// Width of a two-point solid, paper mm: it is a band, not a hairline.
constexpr double kSolidBand = 0.7;
/// Radius of a point entity, paper mm.
constexpr double kPointRadius = 0.3;
/// Height of a block's name, paper mm.
constexpr double kBlockNameHeight = 2.5;

/// Dash patterns of the host's line types 2 to 9 in paper mm (dotted lines, chain lines with
/// one and two dots, the auxiliary type); every other type is drawn solid.
const std::vector<double> kDashes[] = {
    {},                             // 1 solid
    {3, 1.5},                       // 2 dotted 1
    {1.5, 1},                       // 3 dotted 2
    {0.5, 1},                       // 4 dotted 3
    {6, 1, 1, 1},                   // 5 one-dot chain 1
    {12, 1.5, 1.5, 1.5},            // 6 one-dot chain 2
    {6, 1, 1, 1, 1, 1},             // 7 two-dot chain 1
    {12, 1.5, 1.5, 1.5, 1.5, 1.5},  // 8 two-dot chain 2
    {2, 1},                         // 9 auxiliary
};

// Holds canvas and store by reference, so both must outlive it. mm_ is taken once at construction,
// while GroupFactor reads the group scales afresh; they must not change during a pass.
class StoreRenderer {
 public:
  StoreRenderer(SvgCanvas& canvas, TJGdata& jg) : canvas_(canvas), jg_(jg), mm_(PictureScale(jg)) {}

  void DrawAll(const std::vector<bool>& deleted);

 private:
  /// Factor from the drawing units of a layer group to those of the picture.
  double GroupFactor(int lgrp) const {
    if (!exchange::IsLayerNumber(lgrp)) return 1.0;
    double s = jg_.LGrpScale[static_cast<std::size_t>(lgrp)];
    // With the current group at scale 100 and the entity's at 50 the factor is 2: 500 units, 10 mm
    // on paper at 50, become 1000 units, 10 mm at 100. A scale near zero gives 1, which avoids
    // dividing by it.
    return s > util::kGeomEpsilon ? mm_ / s : 1.0;
  }
  Point At(const TJwwEntAttr& att, double x, double y) const {
    double f = GroupFactor(att.LGrp);
    return {x * f, y * f};
  }
  std::string PenColour(int col) { return SvgColour(jg_.GetColorDisp(col)); }
  std::string SolidColour(const TJwwEntAttr& att, int colour) {
    // Colour 10 is the free solid colour, whose value travels with the solid.
    return att.Col == exchange::kSolidColor ? SvgColour(colour) : PenColour(att.Col);
  }
  Style LineStyle(const TJwwEntAttr& att) {
    Style s;
    s.Stroke = PenColour(att.Col);
    // Wid counts hundredths of a paper millimetre: 50 is 0.5 mm, 10 is raised to the thinnest 0.18
    // mm, and zero or less also gives 0.18.
    s.StrokeWidth = (att.Wid > 0 ? std::max(kThinLine, att.Wid / 100.0) : kThinLine) * mm_;
    // The range keeps the index inside kDashes, whose first entry is type 1. Type 2 takes {3,
    // 1.5}, which at mm_ 100 makes dashes of 300 and gaps of 150 units.
    if (att.Ltp >= 2 && att.Ltp <= 9) {
      for (double length : kDashes[att.Ltp - 1]) {
        s.Dash += (s.Dash.empty() ? "" : " ") + SvgNumber(length * mm_);
      }
    }
    return s;
  }
  Style FillStyle(const std::string& colour) { return Style{"none", colour, 0.0, "", 1.0}; }

  void DrawText(const std::string& cls, const TJwwEntText& t);
  void DrawBlock(const TJwwEntBlk& e);
  /// The seven kinds of solid; k indexes the array of the kind.
  void DrawSolid(EntityType type, std::size_t k);
  void DrawEntity(int yn, int i);
  void DrawArc(const TJwwEntArc& e);
  void DrawDimension(const TJwwEntDim& e);

  SvgCanvas& canvas_;
  TJGdata& jg_;
  double mm_;
};

void StoreRenderer::DrawText(const std::string& cls, const TJwwEntText& t) {
  TextStyle style;
  // Text sizes are in paper millimetres, so they take mm_ and not the group's factor.
  style.Height = t.mh * mm_;
  style.Width = t.mw * mm_;
  style.Spacing = t.md * mm_;
  style.BaseCode = t.cc;
  style.Colour = PenColour(t.att.Col);
  style.Font = t.fo;
  // (x2, y2) is a direction and not a second point, so it does not go through At: (1, 1) gives 45
  // degrees whatever its length.
  double angle = std::atan2(t.y2, t.x2) * 180.0 / kPi;
  canvas_.Text(cls, At(t.att, t.x1, t.y1), angle, t.st, style);
}

// Stands for the block with a cross 2.5 mm wide at its reference point and its name to the upper
// right; what the block contains is not drawn here.
void StoreRenderer::DrawBlock(const TJwwEntBlk& e) {
  Point p = At(e.att, e.px, e.py);
  double h = kBlockNameHeight * mm_;
  Style s{PenColour(e.att.Col), "none", kThinLine * mm_, "", 1.0};
  canvas_.BeginGroup("block");
  canvas_.Line("", {p.X - h / 2, p.Y}, {p.X + h / 2, p.Y}, s);
  canvas_.Line("", {p.X, p.Y - h / 2}, {p.X, p.Y + h / 2}, s);
  TextStyle name;
  name.Height = h;
  name.Width = h;
  name.Colour = s.Stroke;
  canvas_.Text("", {p.X + h / 2, p.Y + h / 4}, 0.0, e.nam, name);
  canvas_.EndGroup();
}

void StoreRenderer::DrawSolid(EntityType type, std::size_t k) {
  const int yn = exchange::Code(type);
  switch (type) {
    case EntityType::Solid2: {
      const TJwwEntSld2& e = jg_.EntSld2[k];
      Style s{SolidColour(e.att, e.Color), "none", kSolidBand * mm_, "", 1.0};
      canvas_.Line("solid", At(e.att, e.x1, e.y1), At(e.att, e.x2, e.y2), s);
      break;
    }
    case EntityType::Solid3: {
      const TJwwEntSld3& e = jg_.EntSld3[k];
      canvas_.Polygon("solid",
                      {At(e.att, e.x1, e.y1), At(e.att, e.x2, e.y2), At(e.att, e.x3, e.y3)},
                      FillStyle(SolidColour(e.att, e.Color)));
      break;
    }
    case EntityType::Solid4: {
      const TJwwEntSld4& e = jg_.EntSld4[k];
      canvas_.Polygon("solid",
                      {At(e.att, e.x1, e.y1), At(e.att, e.x2, e.y2), At(e.att, e.x3, e.y3),
                       At(e.att, e.x4, e.y4)},
                      FillStyle(SolidColour(e.att, e.Color)));
      break;
    }
    case EntityType::SolidC:
    case EntityType::SolidE: {
      // Both types share one record type but live in separate arrays, so the code decides which
      // array k belongs to.
      const TJwwEntSldC& e =
          yn == exchange::Code(EntityType::SolidC) ? jg_.EntSldC[k] : jg_.EntSldE[k];
      // The second angle is taken as the angle swept from the first; none, or a full turn,
      // fills the whole ellipse.
      double sweep = e.da;
      // A sweep of 0 or 400 becomes 360, while -90 keeps its sign.
      if (std::fabs(sweep) < util::kNoSweepDeg || std::fabs(sweep) >= 360.0) sweep = 360.0;
      canvas_.EllipseArc("solid", At(e.att, e.cx, e.cy), e.cr * GroupFactor(e.att.LGrp), e.he, e.ka,
                         e.sa, sweep, ArcClosure::Pie, FillStyle(SolidColour(e.att, e.Color)));
      break;
    }
    case EntityType::SolidO:
    case EntityType::SolidG: {
      const TJwwEntSldD& e =
          yn == exchange::Code(EntityType::SolidO) ? jg_.EntSldO[k] : jg_.EntSldG[k];
      double sweep = e.da;
      if (std::fabs(sweep) < util::kNoSweepDeg || std::fabs(sweep) >= 360.0) sweep = 360.0;
      double f = GroupFactor(e.att.LGrp);
      canvas_.RingSector("solid", At(e.att, e.cx, e.cy), e.cr * f, e.ri * f, e.he, e.ka, e.sa,
                         sweep, FillStyle(SolidColour(e.att, e.Color)));
      break;
    }
    default:
      break;
  }
}

void StoreRenderer::DrawArc(const TJwwEntArc& e) {
  // Unlike the solids, an arc stores its end angle. The difference is brought above 0 and up to
  // 360: from 350 to 10 gives -340, then 20; equal angles give a full circle.
  double sweep = e.ea - e.sa;
  while (sweep <= 0.0) sweep += 360.0;
  while (sweep > 360.0) sweep -= 360.0;
  canvas_.EllipseArc("arc", At(e.att, e.cx, e.cy), e.cr * GroupFactor(e.att.LGrp), e.he, e.ka, e.sa,
                     sweep, ArcClosure::Open, LineStyle(e.att));
}

void StoreRenderer::DrawDimension(const TJwwEntDim& e) {
  canvas_.BeginGroup("dim");
  canvas_.Line("", At(e.lin.att, e.lin.x1, e.lin.y1), At(e.lin.att, e.lin.x2, e.lin.y2),
               LineStyle(e.lin.att));
  DrawText("", e.txt);
  canvas_.EndGroup();
}

void StoreRenderer::DrawEntity(int yn, int i) {
  std::size_t k = static_cast<std::size_t>(i);
  switch (static_cast<EntityType>(yn)) {
    case EntityType::Line: {
      const TJwwEntLine& e = jg_.EntLine[k];
      canvas_.Line("line", At(e.att, e.x1, e.y1), At(e.att, e.x2, e.y2), LineStyle(e.att));
      break;
    }
    case EntityType::Circle: {
      const TJwwEntCircle& e = jg_.EntCirc[k];
      canvas_.Circle("circle", At(e.att, e.cx, e.cy), e.cr * GroupFactor(e.att.LGrp),
                     LineStyle(e.att));
      break;
    }
    case EntityType::Arc:
      DrawArc(jg_.EntArc[k]);
      break;
    case EntityType::Text:
      DrawText("text", jg_.EntText[k]);
      break;
    case EntityType::Point: {
      const TJwwEntPnt& e = jg_.EntPnt[k];
      canvas_.Circle("point", At(e.att, e.px, e.py), kPointRadius * mm_,
                     FillStyle(PenColour(e.att.Col)));
      break;
    }
    case EntityType::Mark: {
      const TJwwEntMark& e = jg_.EntMark[k];
      // The position follows the layer group's scale, the size only bai and mm_, so a marker is
      // equally large on paper in groups of any scale.
      DrawPointMarker(canvas_, At(e.att, e.px, e.py), e.bai, e.ang, e.cod, mm_,
                      PenColour(e.att.Col), kThinLine * mm_);
      break;
    }
    case EntityType::Dimension:
      DrawDimension(jg_.EntDim[k]);
      break;
    case EntityType::Block:
      DrawBlock(jg_.EntBlk[k]);
      break;
    case EntityType::Solid2:
    case EntityType::Solid3:
    case EntityType::Solid4:
    case EntityType::SolidC:
    case EntityType::SolidE:
    case EntityType::SolidO:
    case EntityType::SolidG:
      DrawSolid(static_cast<EntityType>(yn), k);
      break;
    default:
      break;
  }
}

void StoreRenderer::DrawAll(const std::vector<bool>& deleted) {
  for (int n = 0; n < jg_.EntN; ++n) {
    std::size_t k = static_cast<std::size_t>(n);
    // deleted is indexed by arrival number, not by the index within a type. Entities beyond its
    // end are drawn, so an empty vector deletes nothing.
    if (k < deleted.size() && deleted[k]) continue;
    const TJwwEntNo& no = jg_.EntNo[k];
    // yn is the type's code and no the index into that type's own array. Arrival order matters, as
    // later shapes cover earlier ones.
    DrawEntity(no.yn, no.no);
  }
}

}  // namespace

// The current layer group's scale, used as drawing units per paper millimetre. An invalid group
// number or a scale near zero gives 1, so the result can be used as a factor without a further
// check.
double PictureScale(const TJGdata& jg) {
  double s = exchange::IsLayerNumber(jg.CurLGrp)
                 ? jg.LGrpScale[static_cast<std::size_t>(jg.CurLGrp)]
                 : 1.0;
  return s > util::kGeomEpsilon ? s : 1.0;
}

void DrawStore(SvgCanvas& canvas, TJGdata& jg, const std::vector<bool>& deleted) {
  StoreRenderer(canvas, jg).DrawAll(deleted);
}

}  // namespace hostsim
