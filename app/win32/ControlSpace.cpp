#include "app/win32/ControlSpace.h"

#include <algorithm>

#include "app/win32/WinHelpers.h"

namespace win {

namespace {

bool Overlap(LONG firstStart, LONG firstEnd, LONG secondStart, LONG secondEnd) {
  return firstStart < secondEnd && secondStart < firstEnd;
}

}  // namespace

SIZE LabelSpace(POINT place, SIZE wanted, const std::vector<RECT>& others, const RECT& bounds) {
  LONG width = std::max<LONG>(0, std::min(wanted.cx, bounds.right - place.x));
  LONG height = std::max<LONG>(0, std::min(wanted.cy, bounds.bottom - place.y));
  // First what stands to the right on the label's lines, then what stands below the part that
  // is left: a label is read from its start, so it gives way at its end and its bottom.
  for (const RECT& other : others) {
    if (other.left > place.x && Overlap(place.y, place.y + height, other.top, other.bottom))
      width = std::min(width, other.left - place.x);
  }
  for (const RECT& other : others) {
    if (other.top > place.y && Overlap(place.x, place.x + width, other.left, other.right))
      height = std::min(height, other.top - place.y);
  }
  return SIZE{width, height};
}

HFONT NarrowFontToFit(HFONT font, const std::u16string& text, int width) {
  const LONG full = MeasureText(font, text).cx;
  if (full <= width) return nullptr;
  LOGFONTW shape{};
  if (!GetObjectW(font, sizeof(shape), &shape)) return nullptr;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // The average character width scales the whole text; a step or two more covers rounding.
  for (LONG average = metrics.tmAveCharWidth * width / full; average > 0; --average) {
    shape.lfWidth = average;
    HFONT narrow = CreateFontIndirectW(&shape);
    if (!narrow) return nullptr;
    if (MeasureText(narrow, text).cx <= width) return narrow;
    DeleteObject(narrow);
    if (metrics.tmAveCharWidth - average > metrics.tmAveCharWidth / 4) break;  // unreadable
  }
  return nullptr;
}

void GiveWayToLaterSiblings(HWND parent) {
  std::vector<HWND> children;  // in the order they were made
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  for (size_t first = 0; first < children.size(); ++first) {
    const RECT own = RectInParent(children[first]);
    HRGN region = nullptr;
    for (size_t later = first + 1; later < children.size(); ++later) {
      const RECT other = RectInParent(children[later]);
      RECT common{};
      if (!IntersectRect(&common, &own, &other) || EqualRect(&common, &own) ||
          EqualRect(&common, &other)) {
        continue;
      }
      if (!region) region = CreateRectRgn(0, 0, own.right - own.left, own.bottom - own.top);
      OffsetRect(&common, -own.left, -own.top);
      HRGN cut = CreateRectRgnIndirect(&common);
      CombineRgn(region, region, cut, RGN_DIFF);
      DeleteObject(cut);
    }
    // The window keeps the region and deletes it with itself.
    if (region) SetWindowRgn(children[first], region, FALSE);
  }
}

}  // namespace win
