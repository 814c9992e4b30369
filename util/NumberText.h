#pragma once
// Number <-> text conversions. The decimal point is always "." whatever the locale; these texts
// are part of the host's file format, digit for digit.

#include <cstddef>
#include <string>

namespace util {

/// Decimal (or "$"/"x"/"0x" hexadecimal) 32-bit integer, optional leading blanks and sign;
/// 0 for an empty or unreadable text or a value out of range.
int TextToInt(const std::u16string& text);
/// The same on length units at text, for readers that split a line without copying its fields.
int TextToInt(const char16_t* text, std::size_t length);
/// Decimal number read in extended precision and stored as a double; 0 for an empty or
/// unreadable text and for a value that overflows a double (never a non-finite result).
double TextToFloat(const std::u16string& text);
/// The same on length units at text.
double TextToFloat(const char16_t* text, std::size_t length);
/// Shortest general form with up to 15 significant digits ("100", "0.0001", "1E-5", "1.5E20").
/// A non-finite value is written "0".
std::u16string FloatToText(double value);
/// The same text appended to text (for writers that compose a line in one string).
void AppendFloatText(double value, std::u16string& text);
/// Room a buffer needs for WriteFloatText (more than the longest text: it is written in blocks).
constexpr std::size_t kFloatTextRoom = 64;
/// The same text written to out (room for kFloatTextRoom units); returns its length.
std::size_t WriteFloatText(double value, char16_t* out);

}  // namespace util
