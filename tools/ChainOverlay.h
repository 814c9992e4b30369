#pragma once
// The chain of dimensions remembered in qv41.dat, drawn faintly over a picture: where the next
// run of the tool will continue.

#include <string>

#include "tools/SvgCanvas.h"

namespace hostsim {

struct StoredChain {
  double psc = 1.0;  ///< scale the points are stored in
  double pjk = 0.0;  ///< axis angle of the chain, degrees
  Point P1, P2;      ///< the chain's outer ends (measured points)
  Point P3;          ///< a point on its dimension line
};

/// Reads the chain's lines of the settings file, by the names the tool itself reads them by.
/// False, with the reason in error, when the file cannot be read or holds no chain (it ends
/// before the chain's layer group), as the tool itself would find.
bool ReadStoredChain(const std::string& datFile, StoredChain& chain, std::string& error);

/// Draws the chain faintly in a group of class "chain": its dimension line between the feet
/// of its two ends, the two ends and the point on the line. mm: drawing units per paper mm of
/// the picture, to which the stored points are brought from their own scale.
void DrawStoredChain(SvgCanvas& canvas, const StoredChain& chain, double mm);

}  // namespace hostsim
