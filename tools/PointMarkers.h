#pragma once
// The host's point markers ("pt x y scale angle code") as shapes.

#include "tools/SvgCanvas.h"

namespace hostsim {

/// Draws marker code at q, turned by angle degrees, its size scaled by bai. mm is the number
/// of drawing units per paper millimetre. Codes the host does not know are drawn as a dot.
void DrawPointMarker(SvgCanvas& canvas, Point q, double bai, double angle, int code, double mm,
                     const std::string& colour, double strokeWidth);

}  // namespace hostsim
