/*
 * Loads the stored chain from fixed lines of the settings file and draws it as an overlay on an
 * SVG canvas. ReadStoredChain fills a StoredChain in the units of its own scale, and
 * DrawStoredChain converts to the picture's units, so the struct is the only link between the two.
 */
#include "tools/ChainOverlay.h"

#include <cmath>
#include <vector>

#include "app/SettingsFile.h"
#include "util/Geometry.h"
#include "util/NumberText.h"
#include "util/Platform.h"
#include "util/Text.h"
#include "util/Tolerances.h"

namespace hostsim {

namespace {

constexpr double kPi = static_cast<double>(util::kPi);
constexpr const char* kChainColour = "#4060ff";
constexpr double kChainOpacity = 0.45;

}  // namespace

bool ReadStoredChain(const std::string& datFile, StoredChain& chain, std::string& error) {
  util::LoadedText text = util::LoadTextFile(util::FromUtf8(datFile));
  if (!text.Ok) {
    error = "cannot read " + datFile;
    return false;
  }
  // The layer group's line marks that a dimension was drawn at all.
  if (text.Lines.size() <= datline::kLayerGroup) {
    error = datFile + " holds no chain (it has " + std::to_string(text.Lines.size()) +
            " lines; the chain starts at line " + std::to_string(datline::kLayerGroup) + ")";
    return false;
  }
  // Only the layer group's line is known to exist by now; a value whose line lies past the end
  // reads as 0.
  auto number = [&text](std::size_t line) {
    return line < text.Lines.size() ? util::TextToFloat(text.Lines[line]) : 0.0;
  };
  chain.psc = number(datline::kScale);
  chain.psc = util::UsableScale(chain.psc);
  chain.pjk = number(datline::kAxisAngle);
  chain.P1 = {number(datline::kChainEnd1X), number(datline::kChainEnd1Y)};
  chain.P2 = {number(datline::kChainEnd2X), number(datline::kChainEnd2Y)};
  chain.P3 = {number(datline::kDimLineX), number(datline::kDimLineY)};
  return true;
}

void DrawStoredChain(SvgCanvas& canvas, const StoredChain& chain, double mm) {
  // Takes stored units to paper mm and then to the picture's units: with psc 100 and mm 50, f is
  // 0.5 and a stored 1000 becomes 500. psc must not be zero here.
  double f = mm / chain.psc;
  Point p1{chain.P1.X * f, chain.P1.Y * f}, p2{chain.P2.X * f, chain.P2.Y * f};
  Point p3{chain.P3.X * f, chain.P3.Y * f};
  double ux = std::cos(chain.pjk * kPi / 180.0), uy = std::sin(chain.pjk * kPi / 180.0);
  // Drops a point at right angles onto the dimension line through p3. (ux, uy) has length 1, so t
  // is the distance from p3 along the axis: at angle 0 with p3 (0,10), the point (30,50) gives t =
  // 30 and the foot (30,10).
  auto foot = [&](Point p) {
    double t = (p.X - p3.X) * ux + (p.Y - p3.Y) * uy;
    return Point{p3.X + t * ux, p3.Y + t * uy};
  };
  Point a = foot(p1), b = foot(p2);
  double thin = 0.25 * mm;
  Style dashed{kChainColour, "none", thin, SvgNumber(2 * mm) + " " + SvgNumber(1 * mm),
               kChainOpacity};
  Style solid{kChainColour, "none", thin, "", kChainOpacity};
  canvas.BeginGroup("chain");
  canvas.Line("", a, b, dashed);
  canvas.Line("", p1, a, dashed);
  canvas.Line("", p2, b, dashed);
  canvas.Circle("", p1, 1.0 * mm, solid);
  canvas.Circle("", p2, 1.0 * mm, solid);
  canvas.Line("", {p3.X - mm, p3.Y - mm}, {p3.X + mm, p3.Y + mm}, solid);
  canvas.Line("", {p3.X - mm, p3.Y + mm}, {p3.X + mm, p3.Y - mm}, solid);
  canvas.EndGroup();
}

}  // namespace hostsim
