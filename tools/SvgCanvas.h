#pragma once
// An SVG picture in drawing coordinates (y pointing up). Shapes are collected with their extent;
// the document's view box is the extent of everything drawn plus a margin, with y turned to
// SVG's downward axis on output, so texts and arcs keep their reading direction.

#include <string>
#include <vector>

namespace hostsim {

struct Point {
  double X = 0.0, Y = 0.0;
};

struct Style {
  std::string Stroke = "none";  ///< "#rrggbb" or "none"
  std::string Fill = "none";
  double StrokeWidth = 0.0;  ///< drawing units
  std::string Dash;          ///< stroke-dasharray in drawing units; empty for a solid line
  double Opacity = 1.0;
};

struct TextStyle {
  double Height = 0.0;   ///< character height, drawing units
  double Width = 0.0;    ///< character width of a full-width character, drawing units
  double Spacing = 0.0;  ///< gap between characters, drawing units
  int BaseCode = 0;      ///< base point: 0 lower-left … 8 upper-right, row by row
  std::string Colour = "#000000";
  std::u16string Font;  ///< the host's font name, angle brackets included
};

/// How an elliptic arc is closed.
enum class ArcClosure { Open, Pie };

class SvgCanvas {
 public:
  /// Opens a group; shapes go into the innermost open group. attributes are written as given.
  void BeginGroup(const std::string& cls, const std::string& attributes = "");
  void EndGroup();

  void Line(const std::string& cls, Point a, Point b, const Style& style);
  void Polyline(const std::string& cls, const std::vector<Point>& points, const Style& style);
  void Polygon(const std::string& cls, const std::vector<Point>& points, const Style& style);
  void Circle(const std::string& cls, Point centre, double radius, const Style& style);
  /// Arc of an ellipse with semi-axes r and |flat|·r, the first tilted by tilt degrees, from the
  /// parametric angle start through sweep degrees (counter-clockwise for positive flat and sweep).
  void EllipseArc(const std::string& cls, Point centre, double r, double flat, double tilt,
                  double start, double sweep, ArcClosure closure, const Style& style);
  /// A ring sector between two such ellipses (inner semi-axis ri), filled even-odd.
  void RingSector(const std::string& cls, Point centre, double r, double ri, double flat,
                  double tilt, double start, double sweep, const Style& style);
  /// Text at its base point, reading in the direction angle (degrees), laid out to the width
  /// the host gives it.
  void Text(const std::string& cls, Point anchor, double angle, const std::u16string& text,
            const TextStyle& style);

  /// A short note in the picture's upper-left corner, a few pixels tall whatever the extent,
  /// as the host shows one over its drawing (未実行).
  void CornerLabel(const std::u16string& text) { cornerLabel_ = text; }

  /// Makes the extent include p without drawing anything.
  void Include(Point p);
  bool Empty() const { return !hasExtent_; }

  /// The whole document, pixelWidth wide; margin is added around the extent (drawing units).
  std::string Document(double pixelWidth, double margin) const;

 private:
  std::string ArcPath(Point centre, double r, double flat, double tilt, double start, double sweep,
                      bool moveFirst);
  void Element(const std::string& name, const std::string& cls, const std::string& attributes,
               const Style& style);

  std::string body_;
  std::u16string cornerLabel_;
  int depth_ = 0;
  bool hasExtent_ = false;
  double minX_ = 0.0, minY_ = 0.0, maxX_ = 0.0, maxY_ = 0.0;
};

/// A number as SVG takes it: at most four decimals, no trailing zeros, never "-0".
std::string SvgNumber(double value);
/// A display colour of the host (red + 256 green + 65536 blue) as "#rrggbb".
std::string SvgColour(int rgb);
/// Escapes &, <, >, " and ' and drops characters XML 1.0 cannot hold.
std::string XmlEscape(const std::string& utf8);

}  // namespace hostsim
