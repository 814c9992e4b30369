#pragma once
// What the added-dimension computation needs from the dialog and from the chain.
// TForm1::RunGaibuProc copies its controls into DimOptions, keeps the chain in a ChainState and
// calls AddDimension (app/AddedDimension.h); everything after that depends on these values and JG
// only.

#include <string>

/// The dialog's values as the computation reads them. Numbers come from the edit boxes through
/// TextToFloat (so an unreadable entry is 0); kinds and indices are the controls' item indices.
/// Lengths are paper millimetres here; the computation turns them into drawing lengths.
struct DimOptions {
  int StartKind = 0;       ///< marker at the start end: 0 line arrow, 1..11 point marker code
  int EndKind = 0;         ///< marker at the far end, same kinds
  double MarkScale = 1.0;  ///< scale of point markers, passed to the host as entered
  double ArrowLen = 3.0;   ///< length of each line-arrow stroke
  double ArrowAng = 15.0;  ///< degrees between a stroke and the dimension line
  int TextStyle = 0;       ///< 0 the host's current text type, 1..10 that text type
  std::u16string Prefix;   ///< before the value; all blanks/control characters count as none
  std::u16string Suffix;   ///< after the value and unit; same rule
  int Precision = 0;       ///< number of decimals, 0..8
  int Rounding = 2;        ///< 0 truncate, 1 raise (from 0.1 unit), 2 half up
  bool ShowZeros = false;  ///< keep trailing zeros of the fraction
  bool UnitMetre = false;  ///< value in metres instead of millimetres
  bool Grouping = false;   ///< "," between groups of three integer digits
  bool AddUnit = false;    ///< append "ｍ" or "mm"
  bool FullWidth = false;  ///< number in full-width characters
  bool DimObject = false;  ///< line and text as one dimension object of the host
  double TextGap = 0.5;    ///< text above the dimension line
  double PointGap = 2.0;   ///< gap between a measured point and its extension line
  double ExtOver = 2.0;    ///< extension line beyond the dimension line
  double RevOver = 2.0;    ///< dimension line prolonged beyond a reversed marker
};

/// The chain of dimensions drawn so far: its two outer ends (measured points) and a point on its
/// dimension line, in drawing coordinates of the scale psc, extended last under axis angle pjk.
/// plg is the layer group of the last run (-1: no chain yet); the computation does not use it.
struct ChainState {
  int plg = -1;
  double psc = 1.0;
  double pjk = 0.0;
  double p1x = 0.0, p1y = 0.0;
  double p2x = 0.0, p2y = 0.0;
  double p3x = 0.0, p3y = 0.0;
};
