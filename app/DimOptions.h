#pragma once
// What the added-dimension computation needs from the dialog and from the chain.
// TForm1::RunGaibuProc reads its controls into DimOptions (OptionsFromControls), keeps the chain
// in a ChainState and calls AddDimension (app/AddedDimension.h); everything after that depends on
// these values and JG only.

#include <string>

struct TForm1Controls;

/// The dialog's values as the computation reads them. Numbers come from the edit boxes through
/// TextToFloat (so an unreadable entry is 0); kinds and indices are the controls' item indices.
/// Lengths are paper millimetres here (DistancesAt in DrawingLength.h gives them as drawing
/// lengths; MarkerFootprint and the markers scale ArrowLen themselves). The
/// members start empty (zero, false, no text): the dialog's defaults are its controls' designed
/// values, which DesignedOptions() reads.
struct DimOptions {
  int StartKind{};        ///< marker at the start end: 0 line arrow, 1..11 point marker code
  int EndKind{};          ///< marker at the far end, same kinds
  double MarkScale{};     ///< scale of point markers, passed to the host as entered
  double ArrowLen{};      ///< length of each line-arrow stroke
  double ArrowAng{};      ///< degrees between a stroke and the dimension line
  int TextStyle{};        ///< 0 the host's current text type, 1..10 that text type
  std::u16string Prefix;  ///< before the value; all blanks/control characters count as none
  std::u16string Suffix;  ///< after the value and unit; same rule
  int Precision{};        ///< number of decimals, 0..8
  int Rounding{};         ///< 0 truncate, 1 raise (from 0.1 unit), 2 half up
  bool ShowZeros{};       ///< keep trailing zeros of the fraction
  bool UnitMetre{};       ///< value in metres instead of millimetres
  bool Grouping{};        ///< "," between groups of three integer digits
  bool AddUnit{};         ///< append "ｍ" or "mm"
  bool FullWidth{};       ///< number in full-width characters
  bool DimObject{};       ///< line and text as one dimension object of the host
  double TextGap{};       ///< text above the dimension line
  double PointGap{};      ///< gap between a measured point and its extension line
  double ExtOver{};       ///< extension line beyond the dimension line
  double RevOver{};       ///< dimension line prolonged beyond a reversed marker
};

/// The options the dialog's controls hold, as RunGaibuProc hands them to the computation.
DimOptions OptionsFromControls(const TForm1Controls& controls);
/// The options of a dialog left as designed (ComboBox3 then selects no text type: -1).
DimOptions DesignedOptions();

/// The chain of dimensions drawn so far: its two outer ends (measured points) and a point on its
/// dimension line, in drawing coordinates of the scale psc, extended last under axis angle pjk.
/// plg is the layer group of the last run; the computation does not use it. A default ChainState
/// is the state before qv41.dat is read: no chain.
struct ChainState {
  static constexpr int kNoChain = -1;  ///< plg until a chain is read

  int plg = kNoChain;
  double psc = 1.0;
  double pjk = 0.0;
  double p1x = 0.0, p1y = 0.0;  ///< one outer end of the chain
  double p2x = 0.0, p2y = 0.0;  ///< the other outer end
  double p3x = 0.0, p3y = 0.0;  ///< a point on the chain's dimension line

  bool HasChain() const { return plg != kNoChain; }
  /// No chain read: the layer group, scale and axis angle of a default ChainState, the points of
  /// this one (a short settings file keeps the points it does not reach).
  ChainState WithoutFrame() const {
    const ChainState none;
    ChainState unread = *this;
    unread.plg = none.plg;
    unread.psc = none.psc;
    unread.pjk = none.pjk;
    return unread;
  }
};
