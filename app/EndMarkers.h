#pragma once
// The markers at the two ends of the added dimension: line arrows drawn as two strokes, or the
// host's point markers. When both would not fit between the ends they are reversed: they point
// inward from outside, and the dimension line is prolonged beyond each end.

#include "app/DimOptions.h"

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
  double start = 0.0;
  double end = 0.0;
};
MarkerAngles EndMarkerAngles(double ax, double ay, double bx, double by, bool reversed);

/// Emits the group of one end at (qx, qy): the prolongation when reversed, then the marker, each
/// entity preceded by S_Attr(4). options.RevOver must already be a drawing length; ArrowLen is
/// paper mm and is scaled by s here; MarkScale goes to the host unscaled.
void EmitEndMarker(TJGdata& JG, double qx, double qy, double angle, int kind, bool reversed,
                   const DimOptions& options, double s);
