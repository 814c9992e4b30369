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
  if (!text.ok) {
    error = "cannot read " + datFile;
    return false;
  }
  // The layer group's line marks that a dimension was drawn at all.
  if (text.lines.size() <= datline::kLayerGroup) {
    error = datFile + " holds no chain (it has " + std::to_string(text.lines.size()) +
            " lines; the chain starts at line " + std::to_string(datline::kLayerGroup) + ")";
    return false;
  }
  auto Number = [&text](std::size_t line) {
    return line < text.lines.size() ? util::TextToFloat(text.lines[line]) : 0.0;
  };
  chain.psc = Number(datline::kScale);
  chain.psc = util::UsableScale(chain.psc);
  chain.pjk = Number(datline::kAxisAngle);
  chain.p1 = {Number(datline::kChainEnd1X), Number(datline::kChainEnd1Y)};
  chain.p2 = {Number(datline::kChainEnd2X), Number(datline::kChainEnd2Y)};
  chain.p3 = {Number(datline::kDimLineX), Number(datline::kDimLineY)};
  return true;
}

void DrawStoredChain(SvgCanvas& canvas, const StoredChain& chain, double mm) {
  double f = mm / chain.psc;
  Point p1{chain.p1.x * f, chain.p1.y * f}, p2{chain.p2.x * f, chain.p2.y * f};
  Point p3{chain.p3.x * f, chain.p3.y * f};
  double ux = std::cos(chain.pjk * kPi / 180.0), uy = std::sin(chain.pjk * kPi / 180.0);
  auto Foot = [&](Point p) {
    double t = (p.x - p3.x) * ux + (p.y - p3.y) * uy;
    return Point{p3.x + t * ux, p3.y + t * uy};
  };
  Point a = Foot(p1), b = Foot(p2);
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
  canvas.Line("", {p3.x - mm, p3.y - mm}, {p3.x + mm, p3.y + mm}, solid);
  canvas.Line("", {p3.x - mm, p3.y + mm}, {p3.x + mm, p3.y - mm}, solid);
  canvas.EndGroup();
}

}  // namespace hostsim
