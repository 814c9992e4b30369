#pragma once
// What the host would draw for the entities of an exchange object's store.

#include <vector>

#include "tools/SvgCanvas.h"

class TJGdata;

namespace hostsim {

/// Drawing units per paper millimetre of the picture: the scale of the current layer group.
/// Entities of other layer groups are brought to it, as the host shows them on one paper.
double PictureScale(const TJGdata& jg);

/// Draws every stored entity in arrival order, each in a group or element whose class names
/// its kind: "line", "circle", "arc", "text", "point", "marker", "dim", "block", "solid".
/// Entities whose arrival position is marked in deleted are left out.
void DrawStore(SvgCanvas& canvas, TJGdata& jg, const std::vector<bool>& deleted = {});

}  // namespace hostsim
