#pragma once
// Where each value stands in the settings file qv41.dat, counted from 0, for tests that build or
// read that file line by line.

#include <cstddef>

namespace testsupport::settings {

constexpr std::size_t kLeft = 0;  ///< the dialog's position
constexpr std::size_t kTop = 1;
constexpr std::size_t kComboBox1 = 2;  ///< start marker
constexpr std::size_t kComboBox2 = 3;  ///< end marker
constexpr std::size_t kComboBox3 = 4;  ///< text type of the value
constexpr std::size_t kComboBox4 = 5;  ///< precision
constexpr std::size_t kComboBox5 = 6;  ///< rounding
constexpr std::size_t kEdit1 = 7;      ///< end point marker scale
constexpr std::size_t kEdit2 = 8;      ///< prefix of the value
constexpr std::size_t kEdit3 = 9;      ///< suffix of the value
constexpr std::size_t kEdit4 = 10;
constexpr std::size_t kEdit5 = 11;        ///< gap between measured point and extension line
constexpr std::size_t kEdit6 = 12;        ///< extension line overshoot
constexpr std::size_t kEdit7 = 13;        ///< arrow length
constexpr std::size_t kEdit8 = 14;        ///< arrow angle
constexpr std::size_t kEdit9 = 15;        ///< overshoot of reversed arrows
constexpr std::size_t kRadioGroup1 = 16;  ///< trailing zeros
constexpr std::size_t kRadioGroup2 = 17;  ///< unit
constexpr std::size_t kCheckBox1 = 18;    ///< thousands separators
constexpr std::size_t kCheckBox2 = 19;    ///< unit appended
constexpr std::size_t kCheckBox3 = 20;    ///< full-width value
constexpr std::size_t kCheckBox4 = 21;    ///< value as a figure
// The chain drawn last: the layer group, scale and axis angle it was stored in, its two outer
// ends, and a point on its dimension line. A file shorter than kLayerGroup + 1 lines has no chain.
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

}  // namespace testsupport::settings
