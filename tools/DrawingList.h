#pragma once
// What the host would draw, as text: one line per entity, so that a test can expect geometry
// and attributes rather than the bytes of an exchange file. The form:
//
//   <kind> <group>:<layer> c<colour> t<line type> w<width> <geometry…> ["<text>]
//
// kinds line, circle, arc, text, point, marker, dim, block, solid; group and layer one hex digit
// each; numbers in drawing units and degrees, rounded to kListDecimals places with a point,
// never an exponent, trailing zeros dropped ("1000", "0.5", "-2.25"). A text comes last, after
// a double quote, to the end of the line, as the host's own records carry it.

#include <string>
#include <vector>

class TJGdata;

namespace hostsim {

/// Decimal places of the list's numbers: finer than any drawing needs, and coarse enough that
/// the last bits in which two C runtimes' sines and cosines differ never show.
constexpr int kListDecimals = 6;

/// A number as the list writes it.
std::string ListNumber(double value);

/// The stored entities in arrival order, one line each; those marked in deleted are left out.
std::vector<std::string> DrawingList(const TJGdata& jg, const std::vector<bool>& deleted = {});

/// The list of the drawing that files make (read as hostsim render reads them: a host's file,
/// its answer with "hd" acted on, …). False, with the reason in error, when a file cannot be
/// read. shown receives what the host would have shown besides (messages, 未実行).
bool ListDrawing(const std::vector<std::string>& files, std::vector<std::string>& list,
                 std::string& error, std::vector<std::string>* shown = nullptr);

}  // namespace hostsim
