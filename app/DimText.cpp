/*
 * Chooses the text type, wording and place of a dimension's value text. Placement depends on the
 * other two: it needs the finished string and the width and spacing of the chosen style to
 * estimate how long the text runs. The functions keep no state and draw nothing; they return plain
 * values.
 */
#include "app/DimText.h"

#include <algorithm>
#include <cmath>

#include "exchange/EntityCodes.h"
#include "exchange/TJGdata.h"
#include "util/Geometry.h"
#include "util/Text.h"
#include "util/Tolerances.h"
#include "util/ValueFormat.h"

namespace {

// The caller's own degree conversions use the true pi (the geometry utilities keep their own,
// slightly smaller factor).
using util::kPi;

constexpr int kMaxPrecision = 8;

DimTextStyle StyleOf(const TJGdata& JG, int mjs) {
  // The index is not checked here, so callers must pass a predefined type number.
  const TJwwMojisyu& m = JG.Mojisyu[static_cast<std::size_t>(mjs)];
  return DimTextStyle{mjs, m.MjsW, m.MjsH, m.MjsD, m.MjsC};
}

std::u16string AffixOrNone(const std::u16string& affix) {
  // Only the test uses the stripped copy; an affix with visible characters keeps its own spaces.
  return util::StripSpaces(affix).empty() ? std::u16string() : affix;
}

}  // namespace

DimTextStyle SelectDimTextStyle(int textStyle, const TJGdata& JG) {
  if (exchange::IsPredefinedTextType(textStyle)) return StyleOf(JG, textStyle);
  const int mjs = JG.CurMjs;
  if (mjs == 0) return DimTextStyle{0, JG.CurMjsW, JG.CurMjsH, JG.CurMjsD, JG.CurMjsC};
  if (!exchange::IsPredefinedTextType(mjs)) return StyleOf(JG, 1);
  return StyleOf(JG, mjs);
}

std::u16string MakeDimText(double length, const DimOptions& options) {
  const int precision = std::clamp(options.Precision, 0, kMaxPrecision);
  double v = length;
  // Converting before rounding makes Precision count decimals of a metre: 1234.5 becomes 1.2345,
  // then is rounded.
  if (options.UnitMetre) v = length / 1000.0;
  const double r = util::RoundDigits(precision, options.Rounding, v);
  std::u16string s =
      options.Grouping ? util::FormatFixedGrouped(precision, r) : util::FormatFixed(precision, r);
  if (!options.ShowZeros) s = util::TrimFractionZeros(s);
  if (options.FullWidth) s = util::ToFullWidth(s);
  // Affixes and unit join after the full-width step, so they keep their own character width.
  s = AffixOrNone(options.Prefix) + s;
  if (options.AddUnit) s += options.UnitMetre ? u"ｍ" : u"mm";
  s += AffixOrNone(options.Suffix);
  return s;
}

double DimTextAngle(double j) {
  double theta = util::NormalizeAngle(j);
  // Opposite directions share one axis, so 200 becomes 20; an axis leaning past upright is then
  // flipped, 135 to 315.
  if (theta >= 180.0) theta -= 180.0;
  if (theta > util::kUprightAxisLimit) theta += 180.0;
  return theta;
}

DimTextPlacement PlaceDimText(double ax, double ay, double bx, double by,
                              const std::u16string& text, double w, double d, double s, double j,
                              DrawingLength textGap) {
  const double theta = DimTextAngle(j);
  const double width = util::TextWidthEstimate(text, w, d);
  double ox = 0.0;
  double oy = 0.0;
  // The offset starts at the text's left end, half its width back from the middle. Width is paper
  // mm and needs s; textGap is already in drawing units and must not be scaled again.
  util::RotatePoint(-width * s / 2.0, textGap.Units(), 0.0, 0.0, theta, ox, oy);
  DimTextPlacement p;
  p.Tx = static_cast<double>((static_cast<long double>(ax) + bx) / 2 + ox);
  p.Ty = static_cast<double>((static_cast<long double>(ay) + by) / 2 + oy);
  const long double rad = theta * kPi / 180;
  // V carries direction only, with a fixed length of 10.
  p.Vx = static_cast<double>(10 * std::cos(rad));
  p.Vy = static_cast<double>(10 * std::sin(rad));
  return p;
}
