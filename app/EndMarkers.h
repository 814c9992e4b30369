#pragma once
// The markers at the two ends of the added dimension: line arrows drawn as two strokes, or the
// host's point markers. When both would not fit between the ends they are reversed: they point
// inward from outside, and the dimension line is prolonged beyond each end.

#include "app/DimOptions.h"
#include "app/DrawingLength.h"

class TJGdata;

/// Marker kind 0 is drawn as two strokes; 1..11 are point markers with that code.
constexpr int kLineArrow = 0;

/// The length a marker of this kind takes along the dimension line, as a drawing length for the
/// layer group's scale s. Point markers are scaled by MarkScale, line arrows are not. Kinds
/// outside 0..11 take no room.
double MarkerFootprint(int kind, const DimOptions& options, double s);

/// Whether the markers are reversed on a dimension line of the given length: only when the two
/// footprints together are strictly longer.
bool MarkersReversed(const DimOptions& options, double s, double length);

/// Marker directions in degrees [0, 360) at the start end A and the far end B: outward through
/// each end, or inward when reversed.
struct MarkerAngles {
  double Start = 0.0;
  double End = 0.0;
};
MarkerAngles EndMarkerAngles(double ax, double ay, double bx, double by, bool reversed);

/// One straight piece of a marker, drawing coordinates.
struct MarkerStroke {
  double X1 = 0.0, Y1 = 0.0, X2 = 0.0, Y2 = 0.0;
};

/// What the group of one end draws: the prolongation (when reversed), then either the strokes
/// of a line arrow or one point marker of the host at (x, y).
struct EndMarkerShape {
  bool Prolonged = false;
  MarkerStroke Prolongation;
  int StrokeCount = 0;  ///< 2 for a line arrow, 0 for a point marker
  MarkerStroke Strokes[2];
  double X = 0.0, Y = 0.0;  ///< the end itself: where a point marker stands
  double Scale = 1.0;       ///< point marker scale, as entered
  double Angle = 0.0;
  int Code = 0;  ///< point marker code (the kind)
};

/// The group of one end at (qx, qy), prolonged by revOver when reversed. The options' ArrowLen
/// is paper mm and is scaled by s here; MarkScale goes to the host unscaled.
EndMarkerShape ShapeEndMarker(double qx, double qy, double angle, int kind, bool reversed,
                              const DimOptions& options, DrawingLength revOver, double s);

/// Whether every coordinate of the shape is a finite number.
bool ShapeIsFinite(const EndMarkerShape& shape);

/// Emits the shape, each entity preceded by S_Attr(4).
void EmitEndMarker(TJGdata& JG, const EndMarkerShape& shape);

/// ShapeEndMarker, then EmitEndMarker.
void EmitEndMarker(TJGdata& JG, double qx, double qy, double angle, int kind, bool reversed,
                   const DimOptions& options, DrawingLength revOver, double s);
