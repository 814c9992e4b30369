#include "tools/SvgCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "util/Geometry.h"
#include "util/Text.h"
#include "util/Tolerances.h"
#include "util/ValueFormat.h"

namespace hostsim {

namespace {

constexpr double kPi = static_cast<double>(util::kPi);
/// Longest piece of an elliptic arc written as one SVG arc command: well below 180 degrees, so
/// that the large-arc flag is always 0 and never ambiguous.
constexpr double kArcPieceDeg = 120.0;
/// Step between the sample points that give an arc its extent.
constexpr double kExtentStepDeg = 5.0;

Point EllipsePoint(Point centre, double r, double flat, double tilt, double angleDeg) {
  double t = angleDeg * kPi / 180.0;
  double lx = r * std::cos(t), ly = flat * r * std::sin(t);
  double k = tilt * kPi / 180.0;
  return {centre.X + lx * std::cos(k) - ly * std::sin(k),
          centre.Y + lx * std::sin(k) + ly * std::cos(k)};
}

std::string Pair(Point p) { return SvgNumber(p.X) + "," + SvgNumber(-p.Y); }

}  // namespace

std::string SvgNumber(double value) {
  // printf would write "nan" or "inf" here, which no SVG attribute accepts as a number.
  if (!std::isfinite(value)) return "0";
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string s = text;
  // The four decimals put a point in the text, so stripping zeros cannot eat into the whole part:
  // "100.0000" becomes "100." and then "100".
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  // Reached by -0.00001, which prints as "-0.0000", and by negating a y of zero.
  if (s == "-0") s = "0";
  return s;
}

std::string SvgColour(int rgb) {
  char text[8];
  // Red sits in the low byte, so 255 gives "#ff0000". The masks hold each part to two digits,
  // which with "#" and the terminator exactly fill text.
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF,
                (rgb >> 16) & 0xFF);
  return text;
}

std::string XmlEscape(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and get
      // dropped. Line breaks are dropped too.
      default:
        // Control characters other than TAB are not allowed in XML 1.0 documents at all.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
    }
  }
  return out;
}

void SvgCanvas::Include(Point p) {
  if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return;
  if (!hasExtent_) {
    minX_ = maxX_ = p.X;
    minY_ = maxY_ = p.Y;
    hasExtent_ = true;
    return;
  }
  minX_ = std::min(minX_, p.X);
  maxX_ = std::max(maxX_, p.X);
  minY_ = std::min(minY_, p.Y);
  maxY_ = std::max(maxY_, p.Y);
}

void SvgCanvas::BeginGroup(const std::string& cls, const std::string& attributes) {
  body_ += std::string(static_cast<std::size_t>(depth_) * 2 + 2, ' ') + "<g class=\"" + cls + "\"" +
           (attributes.empty() ? "" : " " + attributes) + ">\n";
  ++depth_;
}

void SvgCanvas::EndGroup() {
  if (depth_ == 0) return;
  --depth_;
  body_ += std::string(static_cast<std::size_t>(depth_) * 2 + 2, ' ') + "</g>\n";
}

void SvgCanvas::Element(const std::string& name, const std::string& cls,
                        const std::string& attributes, const Style& style) {
  std::string e = std::string(static_cast<std::size_t>(depth_) * 2 + 2, ' ') + "<" + name;
  if (!cls.empty()) e += " class=\"" + cls + "\"";
  e += " " + attributes;
  e += " stroke=\"" + style.Stroke + "\" fill=\"" + style.Fill + "\"";
  if (style.Stroke != "none") {
    e += " stroke-width=\"" + SvgNumber(style.StrokeWidth) + "\"";
    if (!style.Dash.empty()) e += " stroke-dasharray=\"" + style.Dash + "\"";
  }
  if (style.Opacity < 1.0) e += " opacity=\"" + SvgNumber(style.Opacity) + "\"";
  body_ += e + "/>\n";
}

void SvgCanvas::Line(const std::string& cls, Point a, Point b, const Style& style) {
  Include(a);
  Include(b);
  Element("line", cls,
          "x1=\"" + SvgNumber(a.X) + "\" y1=\"" + SvgNumber(-a.Y) + "\" x2=\"" + SvgNumber(b.X) +
              "\" y2=\"" + SvgNumber(-b.Y) + "\"",
          style);
}

void SvgCanvas::Polyline(const std::string& cls, const std::vector<Point>& points,
                         const Style& style) {
  std::string list;
  for (Point p : points) {
    Include(p);
    list += (list.empty() ? "" : " ") + Pair(p);
  }
  Element("polyline", cls, "points=\"" + list + "\"", style);
}

void SvgCanvas::Polygon(const std::string& cls, const std::vector<Point>& points,
                        const Style& style) {
  std::string list;
  for (Point p : points) {
    Include(p);
    list += (list.empty() ? "" : " ") + Pair(p);
  }
  Element("polygon", cls, "points=\"" + list + "\"", style);
}

void SvgCanvas::Circle(const std::string& cls, Point centre, double radius, const Style& style) {
  Include({centre.X - radius, centre.Y - radius});
  Include({centre.X + radius, centre.Y + radius});
  Element("circle", cls,
          "cx=\"" + SvgNumber(centre.X) + "\" cy=\"" + SvgNumber(-centre.Y) + "\" r=\"" +
              SvgNumber(radius) + "\"",
          style);
}

// Returns path data and adds the arc to the extent. With moveFirst false the path begins with "L",
// joining the arc by a straight line to whatever the caller has already written.
std::string SvgCanvas::ArcPath(Point centre, double r, double flat, double tilt, double start,
                               double sweep, bool moveFirst) {
  std::string d = (moveFirst ? "M" : "L") + Pair(EllipsePoint(centre, r, flat, tilt, start));
  // A sweep of 200 makes two pieces of 100, and 360 makes three of 120. A full turn needs the
  // split, since SVG omits an arc whose ends coincide.
  int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / kArcPieceDeg)));
  // SVG's y axis points down: a turn that is counter-clockwise in the drawing is a turn in the
  // negative direction there (sweep flag 0), and the tilt turns the other way round.
  int sweepFlag = (flat * sweep > 0.0) ? 0 : 1;
  for (int i = 1; i <= pieces; ++i) {
    Point end = EllipsePoint(centre, r, flat, tilt, start + sweep * i / pieces);
    // Radii are written without sign. The mirroring of a negative flat is carried by the end
    // points and by sweepFlag, which tests flat * sweep for that reason.
    d += " A" + SvgNumber(r) + "," + SvgNumber(std::fabs(flat) * r) + " " + SvgNumber(-tilt) +
         " 0," + std::to_string(sweepFlag) + " " + Pair(end);
  }
  // A sweep of 90 gives 18 steps. At 5 degrees or less apart, the samples miss a true extreme by
  // at most about 0.1% of the larger semi-axis.
  int samples = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / kExtentStepDeg)));
  for (int i = 0; i <= samples; ++i) {
    Include(EllipsePoint(centre, r, flat, tilt, start + sweep * i / samples));
  }
  return d;
}

void SvgCanvas::EllipseArc(const std::string& cls, Point centre, double r, double flat, double tilt,
                           double start, double sweep, ArcClosure closure, const Style& style) {
  std::string d;
  // A slice runs centre, arc start, arc, and Z back to the centre. A full turn leaves out the
  // centre, which would otherwise show as a radial seam.
  if (closure == ArcClosure::Pie && std::fabs(sweep) < 360.0) {
    Include(centre);
    d = "M" + Pair(centre) + " " + ArcPath(centre, r, flat, tilt, start, sweep, false) + " Z";
  } else {
    d = ArcPath(centre, r, flat, tilt, start, sweep, true);
    if (closure == ArcClosure::Pie) d += " Z";
  }
  Element("path", cls, "d=\"" + d + "\"", style);
}

void SvgCanvas::RingSector(const std::string& cls, Point centre, double r, double ri, double flat,
                           double tilt, double start, double sweep, const Style& style) {
  std::string d;
  // A full ring is two closed outlines, and the even-odd rule keeps the inner one hollow although
  // both run the same way. A partial ring is one outline: for 0 to 90 degrees, the outer arc goes
  // forward, a line leads inward at 90, the inner arc returns to 0, and Z draws the last edge.
  if (std::fabs(sweep) >= 360.0) {
    d = ArcPath(centre, r, flat, tilt, start, sweep, true) + " Z " +
        ArcPath(centre, ri, flat, tilt, start, sweep, true) + " Z";
  } else {
    d = ArcPath(centre, r, flat, tilt, start, sweep, true) + " " +
        ArcPath(centre, ri, flat, tilt, start + sweep, -sweep, false) + " Z";
  }
  Element("path", cls, "d=\"" + d + "\" fill-rule=\"evenodd\"", style);
}

namespace {

/// The height of a corner label, in pixels of the picture.
constexpr double kCornerLabelPixels = 14.0;
/// Japanese fonts a Linux machine has, behind the host's font when it is named.
constexpr char kFallbackFonts[] = "IPAGothic, 'IPAexGothic', sans-serif";

/// The extent the host lays a text out to: a width per character (half for a half-width one)
/// and a gap between characters, none after the last. The estimate counts a gap after every
/// character, so the last one's is taken off again.
double LaidOutWidth(const std::u16string& text, double width, double spacing) {
  if (text.empty()) return 0.0;
  std::size_t lastLength = 1;
  if (text.size() >= 2 && util::SurrogateKind(text.substr(text.size() - 1)) == 2 &&
      util::SurrogateKind(text.substr(text.size() - 2, 1)) == 1) {
    lastLength = 2;
  }
  const std::u16string last = text.substr(text.size() - lastLength);
  const double lastGap =
      util::TextWidthEstimate(last, width, spacing) - util::TextWidthEstimate(last, width, 0.0);
  return util::TextWidthEstimate(text, width, spacing) - lastGap;
}

}  // namespace

void SvgCanvas::Text(const std::string& cls, Point anchor, double angle, const std::u16string& text,
                     const TextStyle& style) {
  double width = LaidOutWidth(text, style.Width, style.Spacing);
  int code = (style.BaseCode >= 0 && style.BaseCode <= 8) ? style.BaseCode : 0;
  // The base point's column (left, centre, right) and row (bottom, middle, top) in the text's
  // own frame give the offset of the lower-left corner, where SVG starts the text.
  double dx = -(code % 3) * width / 2.0;
  double dy = -(code / 3) * style.Height / 2.0;
  double a = angle * kPi / 180.0;
  auto corner = [&](double u, double v) {
    return Point{anchor.X + u * std::cos(a) - v * std::sin(a),
                 anchor.Y + u * std::sin(a) + v * std::cos(a)};
  };
  Point origin = corner(dx, dy);
  Include(origin);
  Include(corner(dx + width, dy));
  Include(corner(dx, dy + style.Height));
  Include(corner(dx + width, dy + style.Height));

  std::u16string font = style.Font;
  if (font.size() >= 2 && font.front() == u'<' && font.back() == u'>') {
    font = font.substr(1, font.size() - 2);
  }
  std::string family = kFallbackFonts;
  if (!font.empty()) family = "'" + XmlEscape(util::ToUtf8(font)) + "', " + family;

  std::string e = std::string(static_cast<std::size_t>(depth_) * 2 + 2, ' ') + "<text";
  if (!cls.empty()) e += " class=\"" + cls + "\"";
  e += " x=\"" + SvgNumber(origin.X) + "\" y=\"" + SvgNumber(-origin.Y) + "\"";
  if (std::fabs(angle) > util::kUnturnedTextDeg) {
    e += " transform=\"rotate(" + SvgNumber(-angle) + " " + SvgNumber(origin.X) + " " +
         SvgNumber(-origin.Y) + ")\"";
  }
  e += " font-size=\"" + SvgNumber(style.Height) + "\" font-family=\"" + family + "\"";
  if (width > 0.0) {
    e += " textLength=\"" + SvgNumber(width) + "\" lengthAdjust=\"spacingAndGlyphs\"";
  }
  e += " fill=\"" + style.Colour + "\" xml:space=\"preserve\">";
  e += XmlEscape(util::ToUtf8(text)) + "</text>\n";
  body_ += e;
}

std::string SvgCanvas::Document(double pixelWidth, double margin) const {
  double x0 = -100.0, y0 = -100.0, x1 = 100.0, y1 = 100.0;
  if (hasExtent_) {
    x0 = minX_ - margin;
    x1 = maxX_ + margin;
    y0 = minY_ - margin;
    y1 = maxY_ + margin;
  }
  double w = std::max(x1 - x0, util::kSmallestViewMm), h = std::max(y1 - y0, util::kSmallestViewMm);
  double pixelHeight = std::max(1.0, std::round(pixelWidth * h / w));
  std::string viewBox =
      SvgNumber(x0) + " " + SvgNumber(-y1) + " " + SvgNumber(w) + " " + SvgNumber(h);
  std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  doc += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + SvgNumber(pixelWidth) +
         "\" height=\"" + SvgNumber(pixelHeight) + "\" viewBox=\"" + viewBox + "\">\n";
  doc += "  <rect class=\"paper\" x=\"" + SvgNumber(x0) + "\" y=\"" + SvgNumber(-y1) +
         "\" width=\"" + SvgNumber(w) + "\" height=\"" + SvgNumber(h) + "\" fill=\"#ffffff\"/>\n";
  doc += body_;
  if (!cornerLabel_.empty()) {
    const double size = kCornerLabelPixels * w / pixelWidth;
    doc += "  <text class=\"corner-label\" x=\"" + SvgNumber(x0 + size / 2) + "\" y=\"" +
           SvgNumber(-y1 + size * 1.5) + "\" font-size=\"" + SvgNumber(size) + "\" font-family=\"" +
           kFallbackFonts + "\" fill=\"#000000\">" + XmlEscape(util::ToUtf8(cornerLabel_)) +
           "</text>\n";
  }
  doc += "</svg>\n";
  return doc;
}

}  // namespace hostsim
