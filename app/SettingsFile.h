#pragma once
// qv41.dat, the settings file shared with the sibling tool qv41: datline::kLineCount lines, one
// value each, known by position alone. TForm1::OpenDatFile and TForm1::SaveDatFile
// (SettingsFile.cpp) read and write it through one table, whose entry for a line says both how it
// is read and how it is written.

#include <algorithm>
#include <cstddef>
#include <string>

#include "app/ControlTable.h"

/// Where each value stands in qv41.dat, counted from 0. The dialog's controls hold the lines the
/// control table gives them; the others are these.
namespace datline {
constexpr std::size_t kLeft = 0;  ///< the dialog's position, screen pixels
constexpr std::size_t kTop = 1;
// The chain drawn last: the layer group, scale and axis angle it was stored in, its two outer
// ends, and a point on its dimension line. A file without line kLayerGroup holds no chain.
constexpr std::size_t kLayerGroup = 22;
constexpr std::size_t kScale = 23;
constexpr std::size_t kAxisAngle = 24;
constexpr std::size_t kChainEnd1X = 25;
constexpr std::size_t kChainEnd1Y = 26;
constexpr std::size_t kChainEnd2X = 27;
constexpr std::size_t kChainEnd2Y = 28;
constexpr std::size_t kDimLineX = 29;
constexpr std::size_t kDimLineY = 30;

/// Lines in the file: up to the last the chain or a control holds.
constexpr std::size_t CountLines() {
  std::size_t last = kDimLineY;
  for (const TInputControl& c : kInputControls) {
    if (c.SettingsLine >= 0) last = std::max(last, static_cast<std::size_t>(c.SettingsLine));
  }
  return last + 1;
}
constexpr std::size_t kLineCount = CountLines();

/// The line of an input control's value; kLineCount for a control without one.
constexpr std::size_t Of(TControlId control) {
  const TInputControl* row = InputControl(control);
  return row && row->SettingsLine >= 0 ? static_cast<std::size_t>(row->SettingsLine) : kLineCount;
}
}  // namespace datline

/// The text with every CR, LF and NUL turned into a blank, so that a value keeps to its line
/// and cannot shift the lines after it.
std::u16string DatLineValue(std::u16string text);
