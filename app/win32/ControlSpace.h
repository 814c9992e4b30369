#pragma once
// Each control paints only in its own space. The table gives a label only its top-left corner,
// and a font wider than the designer's must not let it paint over the controls beside or below
// it; and a few of the table's controls overlap their neighbour by a pixel.

#include <windows.h>

#include <string>
#include <vector>

namespace win {

/// The size a label wanting `wanted` (its text's size) may take with its top-left corner at
/// `place` without reaching into any of `others` (its siblings' rectangles) or out of `bounds`.
SIZE LabelSpace(POINT place, SIZE wanted, const std::vector<RECT>& others, const RECT& bounds);

/// A font like `font` but narrower, so that `text` on one line is at most `width` pixels wide;
/// null when `font` fits already or no narrower font helps. The caller deletes it.
HFONT NarrowFontToFit(HFONT font, const std::u16string& text, int width);

/// Where two children of `parent` overlap (neither holding the other), the one made first gives
/// the common part to the later one, which starts there: its window region leaves it out, so
/// repainting it never covers the later one's edge.
void GiveWayToLaterSiblings(HWND parent);

}  // namespace win
