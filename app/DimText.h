#pragma once
// The value text of the added dimension: which text type it uses, what it says, and where it
// stands so that it reads upright above the dimension line.

#include <string>

#include "app/DimOptions.h"
#include "app/DrawingLength.h"

class TJGdata;

/// A text type as S_Mjs takes it: number 0..10 (0 the free type), width, height and spacing in
/// paper mm, and colour number.
struct DimTextStyle {
  int Mjs = 1;
  double W = 0.0;
  double H = 0.0;
  double D = 0.0;
  int C = 0;
};

/// Anchor T and direction vector V of the value text, drawing coordinates.
struct DimTextPlacement {
  double Tx = 0.0, Ty = 0.0;
  double Vx = 0.0, Vy = 0.0;
};

/// textStyle 1..10 takes that text type of JG; 0 the host's current one (its free size when
/// CurMjs is 0, type 1 when CurMjs names no type). Any other textStyle counts as 0.
DimTextStyle SelectDimTextStyle(int textStyle, const TJGdata& JG);

/// The value text for a dimension line of the given length (drawing units): metres, rounding,
/// decimals, zeros, separators, full width, then prefix, unit and suffix as the options say. A
/// prefix or suffix of nothing but blanks and control characters adds nothing.
std::u16string MakeDimText(double length, const DimOptions& options);

/// Centres the text over the dimension line AB, textGap towards the reader's
/// upper side, turned so that it never reads upside down for the axis angle j. w and d are the
/// text type's width and spacing (paper mm), s the layer group's scale.
DimTextPlacement PlaceDimText(double ax, double ay, double bx, double by,
                              const std::u16string& text, double w, double d, double s, double j,
                              DrawingLength textGap);

/// The reading direction of the value text for axis angle j, degrees in [0, 90] or (270, 360).
double DimTextAngle(double j);
