#pragma once
// Text primitives on UTF-16 code units. Positions and lengths count code units and start at 0.

#include <cstddef>
#include <string>

namespace util {

/// "1" for true, "0" for false.
std::u16string BoolToText(bool value);
/// Decimal digits with a leading "-" for negative numbers, no separators.
std::u16string IntToText(int value);
/// Number of code units.
int TextLength(const std::u16string& text);
/// The one-unit text at position i; callers pass 0 <= i < length.
std::u16string TextCharAt(const std::u16string& text, int i);
/// Position of the first occurrence of sub in text; -1 when absent or when sub is empty.
int TextPos(const std::u16string& sub, const std::u16string& text);
/// The part from position i to the end; empty when i >= length, the whole text when i < 0.
std::u16string TextTail(const std::u16string& text, int i);
/// At most n units from position i (negative i counts as 0); empty when n <= 0.
std::u16string TextMid(const std::u16string& text, int i, int n);
/// The text without U+0020, U+3000 and every unit below U+0020.
std::u16string StripSpaces(const std::u16string& text);
/// The text with every CR, LF and NUL replaced by a blank, so that it stays on one line of a
/// line-oriented file: it can neither end its line early nor start a line of its own.
std::u16string OneLineText(std::u16string text);
/// For a one-unit text: U+0020..U+007E or U+FF61..U+FF9F (ordinal comparison of the whole text).
bool IsHalfWidthChar(const std::u16string& text);
/// Of the first unit: 1 high surrogate, 2 low surrogate, 0 otherwise or for an empty text.
int SurrogateKind(const std::u16string& text);

/// UTF-8 <-> UTF-16 for literals, tests and the edges of the program (invalid input becomes
/// U+FFFD).
std::u16string FromUtf8(const std::string& utf8);
/// The same on length bytes at utf8, appended to out (for decoders that reuse one buffer).
void AppendFromUtf8(const char* utf8, std::size_t length, std::u16string& out);
std::string ToUtf8(const std::u16string& text);

}  // namespace util
