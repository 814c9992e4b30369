#pragma once
// qv41.dat, the settings file shared with the sibling tool qv41: 31 lines, one value each, known
// by position alone. TForm1::OpenDatFile and TForm1::SaveDatFile (SettingsFile.cpp) read and
// write it through one table, whose entry for a line says both how it is read and how it is
// written.

#include <cstddef>
#include <string>

/// Where each value stands in qv41.dat, counted from 0.
namespace datline {
constexpr std::size_t kLeft = 0;  ///< the dialog's position, screen pixels
constexpr std::size_t kTop = 1;
constexpr std::size_t kComboBox1 = 2;  ///< start marker
constexpr std::size_t kComboBox2 = 3;  ///< end marker
constexpr std::size_t kComboBox3 = 4;  ///< text type of the value
constexpr std::size_t kComboBox4 = 5;  ///< precision
constexpr std::size_t kComboBox5 = 6;  ///< rounding
// The edit texts in the order of the boxes' numbers, not in the order the dialog shows them.
constexpr std::size_t kEdit1 = 7;         ///< point marker scale
constexpr std::size_t kEdit2 = 8;         ///< prefix of the value
constexpr std::size_t kEdit3 = 9;         ///< suffix of the value
constexpr std::size_t kEdit4 = 10;        ///< distance of the value from the dimension line
constexpr std::size_t kEdit5 = 11;        ///< gap between measured point and extension line
constexpr std::size_t kEdit6 = 12;        ///< extension line overshoot
constexpr std::size_t kEdit7 = 13;        ///< arrow length
constexpr std::size_t kEdit8 = 14;        ///< arrow angle
constexpr std::size_t kEdit9 = 15;        ///< overshoot beside reversed markers
constexpr std::size_t kRadioGroup1 = 16;  ///< trailing zeros
constexpr std::size_t kRadioGroup2 = 17;  ///< unit
constexpr std::size_t kCheckBox1 = 18;    ///< thousands separators
constexpr std::size_t kCheckBox2 = 19;    ///< unit appended
constexpr std::size_t kCheckBox3 = 20;    ///< full-width value
constexpr std::size_t kCheckBox4 = 21;    ///< one dimension object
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
constexpr std::size_t kLineCount = 31;
}  // namespace datline

/// The text with every CR, LF and NUL turned into a blank, so that a value keeps to its line
/// and cannot shift the lines after it.
std::u16string DatLineValue(std::u16string text);
