#pragma once
// Lengths in drawing units, kept apart from the dialog's paper millimetres.

#include "app/DimOptions.h"

/// A length in drawing units of the layer group it is drawn in. The dialog's distances are paper
/// millimetres (DimOptions); FromPaper is the way from those, so that a paper length cannot be
/// passed where a drawing length belongs, nor the other way round.
class DrawingLength {
 public:
  constexpr DrawingLength() = default;
  constexpr explicit DrawingLength(double units) : units_(units) {}
  /// paperMm paper millimetres in a layer group of scale s.
  static constexpr DrawingLength FromPaper(double paperMm, double s) {
    return DrawingLength(paperMm * s);
  }
  constexpr double Units() const { return units_; }

 private:
  double units_ = 0.0;
};

/// The dialog's four distances as drawing lengths in a layer group's scale.
struct DrawingDistances {
  DrawingLength TextGap;   ///< text above the dimension line
  DrawingLength PointGap;  ///< gap between a measured point and its extension line
  DrawingLength ExtOver;   ///< extension line beyond the dimension line
  DrawingLength RevOver;   ///< dimension line prolonged beyond a reversed marker
};

/// The distances of options in a layer group of scale s.
constexpr DrawingDistances DistancesAt(const DimOptions& options, double s) {
  return DrawingDistances{
      DrawingLength::FromPaper(options.TextGap, s), DrawingLength::FromPaper(options.PointGap, s),
      DrawingLength::FromPaper(options.ExtOver, s), DrawingLength::FromPaper(options.RevOver, s)};
}
