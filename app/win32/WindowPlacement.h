#pragma once
// Keeping a restored window position visible: a position saved on a monitor that has since been
// unplugged (or on a larger desktop) would put the dialog where nobody can reach it.

#include <vector>

namespace win {

struct ScreenRect {
  int Left, Top, Right, Bottom;
};

struct ScreenPoint {
  int X, Y;
};

/// Top-left corner for a window of the given size wanted at `wanted`. When the window's title bar
/// (its top `titleHeight` pixels) would meet the work area of some monitor, `wanted` is kept
/// exactly. Otherwise the window goes to the nearest position that lies wholly inside one work
/// area (its top-left corner inside, when the window is larger than the area). No work areas:
/// `wanted` unchanged.
ScreenPoint VisiblePosition(ScreenPoint wanted, int width, int height, int titleHeight,
                            const std::vector<ScreenRect>& workAreas);

/// The work areas of all monitors now attached (desktop minus task bars).
std::vector<ScreenRect> MonitorWorkAreas();

}  // namespace win
