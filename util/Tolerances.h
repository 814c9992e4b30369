#pragma once
// Every tolerance of the library and the tool, each with its unit and the reason for its value.
// Lengths are drawing millimetres, angles degrees.

namespace util {

/// Absolute tolerance of geometric equality (mm, or degrees for angles), compared against a
/// difference taken in extended precision. It is far above the noise of a double at drawing
/// sizes and far below anything a person draws, so it tells "the same" from "different" for
/// points, lengths, radii and scales typed or read from the host.
constexpr double kGeomEpsilon = 1e-10;

/// The same tolerance as the extended value nearest to 1e-10, for the entity commands' checks.
/// The two differ in their last bits: a double argument equal to the double nearest to 1e-10
/// lies a little above this one and counts as non-zero here, while kGeomEpsilon counts it as
/// zero. Each keeps the behaviour its callers were built and tested with.
constexpr long double kGeomEpsilonExtended = 1e-10L;

/// Vector components below this are treated as zero when taking a direction (mm): a direction
/// read from numbers that small is rounding noise, not a direction.
constexpr double kDirectionEpsilon = 1e-14;

/// Corners of a solid read from the host that lie closer than this on both axes are one corner
/// (mm). Corners the host means to be one are written with the same digits; the tolerance is far
/// below the geometric one so that the distinct corners of a tiny solid are never merged.
constexpr double kSolidCornerEpsilon = 1e-12;

/// A layer group's scale (a factor) at or below this is none a drawing can have: zero, negative
/// or unreadable. Far below any real scale (1:1000000 is 1e6) and at the geometric tolerance, so
/// that a scale is never mistaken for nothing.
constexpr double kSmallestScale = 1e-10;

/// A scale as the settings, the computation and hostsim take it: one at or below kSmallestScale
/// (or not a number) reads as 1, so a chain stored with it is placed at scale 1 by every reader.
constexpr double UsableScale(double scale) { return scale > kSmallestScale ? scale : 1.0; }

/// An axis angle (degrees) up to this still reads as 90 for a dimension text's direction: 90 up
/// to rounding noise keeps the text reading bottom-up instead of flipping it to 270.
constexpr double kUprightAxisLimit = 90.0000000001;

/// hostsim's drawing: a solid's swept angle (degrees) below this is none, which the host fills as
/// the whole ellipse or ring; far below any sweep a person draws, above the noise of a difference.
constexpr double kNoSweepDeg = 1e-9;

/// hostsim's drawing: a text turned by less than this (degrees) is drawn without a rotation, so
/// that the picture of an upright text stays plain; no eye sees the difference.
constexpr double kUnturnedTextDeg = 1e-9;

/// hostsim's drawing: the least width and height of a picture's view (drawing mm), so that a
/// drawing of a single point still has a view to scale by.
constexpr double kSmallestViewMm = 1e-6;

}  // namespace util
