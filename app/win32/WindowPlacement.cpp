/*
 * Moves a window's corner only when its title bar would meet no work area. MonitorWorkAreas
 * gathers the rectangles through a callback. VisiblePosition picks among whatever list it is
 * given, without asking Windows itself.
 */
#include <windows.h>

#include "app/win32/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

#include "app/win32/LastResort.h"

namespace win {

namespace {

// The saved position comes from a file and may be any 32-bit value: sums are taken in 64 bits.
bool TitleBarMeets(ScreenPoint corner, int width, int titleHeight, const ScreenRect& area) {
  const std::int64_t left = corner.X, top = corner.Y;
  // The tests are strict: a title bar starting at X 1920 does not meet an area whose Right is
  // 1920.
  return left < area.Right && area.Left < left + width && top < area.Bottom &&
         area.Top < top + titleHeight;
}

// In an area from 0 to 1920, a window 480 wide has high 1440, so 3000 becomes 1440 and -50 becomes
// 0.
int ClampInto(int value, int low, int size, int areaSize) {
  // A window larger than the area keeps its left/top edge at the area's edge.
  const int high = low + std::max(0, areaSize - size);
  return std::min(std::max(value, low), high);
}

BOOL CALLBACK CollectWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  return CallbackGuard(callback::kMonitor, BOOL{FALSE}, [&]() -> BOOL {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(monitor, &info)) {
      const RECT& r = info.rcWork;
      reinterpret_cast<std::vector<ScreenRect>*>(data)->push_back(
          {r.left, r.top, r.right, r.bottom});
    }
    // Goes on even when a monitor could not be queried; that one is just left out.
    return TRUE;
  });
}

}  // namespace

ScreenPoint VisiblePosition(ScreenPoint wanted, int width, int height, int titleHeight,
                            const std::vector<ScreenRect>& workAreas) {
  for (const ScreenRect& area : workAreas) {
    if (TitleBarMeets(wanted, width, titleHeight, area)) return wanted;
  }
  ScreenPoint best = wanted;
  double bestDistance = 0;
  bool found = false;
  for (const ScreenRect& area : workAreas) {
    const ScreenPoint moved{ClampInto(wanted.X, area.Left, width, area.Right - area.Left),
                            ClampInto(wanted.Y, area.Top, height, area.Bottom - area.Top)};
    // Taken in double, because differences and squares of 32-bit values can overflow int.
    const double dx = static_cast<double>(moved.X) - wanted.X;
    const double dy = static_cast<double>(moved.Y) - wanted.Y;
    const double distance = dx * dx + dy * dy;
    // On equal distances the earlier area wins.
    if (!found || distance < bestDistance) {
      found = true;
      bestDistance = distance;
      best = moved;
    }
  }
  return best;
}

std::vector<ScreenRect> MonitorWorkAreas() {
  std::vector<ScreenRect> areas;
  EnumDisplayMonitors(nullptr, nullptr, CollectWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

}  // namespace win
