/*
 * Index-based helpers over UTF-16 strings and a strict UTF-8 converter in both directions.
 * Positions and lengths count 16-bit units from 0, so a character outside the basic plane takes
 * two. Out-of-range positions are clamped or give an empty text instead of throwing. Both
 * conversion directions put U+FFFD in place of what they cannot represent and carry on, so neither
 * reports an error. No function keeps state between calls.
 */
#include "util/Text.h"

#include <charconv>

namespace util {

std::u16string BoolToText(bool value) { return value ? u"1" : u"0"; }

std::u16string IntToText(int value) {
  // The longest value, "-2147483648", takes 11 characters. to_chars writes no terminating zero, so
  // the end comes from result.ptr.
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::u16string(buffer, result.ptr);
}

int TextLength(const std::u16string& text) { return static_cast<int>(text.size()); }

std::u16string TextCharAt(const std::u16string& text, int i) {
  // Callers stay inside the text; outside it an empty text is safer than a read past the end.
  if (i < 0 || i >= TextLength(text)) return std::u16string();
  return std::u16string(1, text[i]);
}

int TextPos(const std::u16string& sub, const std::u16string& text) {
  // find would report an empty sub at position 0; here it counts as not found.
  if (sub.empty()) return -1;
  auto pos = text.find(sub);
  return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}

std::u16string TextTail(const std::u16string& text, int i) {
  if (i < 0) return text;
  // substr throws when the start lies beyond the end, so that case is answered first.
  if (i >= TextLength(text)) return std::u16string();
  return text.substr(i);
}

std::u16string TextMid(const std::u16string& text, int i, int n) {
  if (n <= 0) return std::u16string();
  // A negative start moves to 0 without shortening n: "abcd" with i = -2 and n = 3 gives "abc". An
  // n that reaches past the end is cut by substr.
  if (i < 0) i = 0;
  if (i >= TextLength(text)) return std::u16string();
  return text.substr(i, n);
}

std::u16string StripSpaces(const std::u16string& text) {
  std::u16string result;
  result.reserve(text.size());
  for (char16_t unit : text) {
    // Besides the ASCII and the ideographic space, this drops every control unit below 0x20, tabs
    // and line breaks included.
    if (unit != u' ' && unit != u'\u3000' && unit >= 0x20) result.push_back(unit);
  }
  return result;
}

std::u16string OneLineText(std::u16string text) {
  for (char16_t& unit : text) {
    // Units are replaced one for one, so the length stays the same and CR LF becomes two spaces.
    if (unit == u'\r' || unit == u'\n' || unit == u'\0') unit = u' ';
  }
  return text;
}

bool IsHalfWidthChar(const std::u16string& text) {
  // A comparison of whole texts, so a longer text that starts inside a range counts too;
  // callers pass one unit.
  return (text >= u" " && text <= u"~") || (text >= u"\uFF61" && text <= u"\uFF9F");
}

int SurrogateKind(const std::u16string& text) {
  // Only the first unit counts: 1 for a high surrogate, 2 for a low one, 0 for anything else.
  if (text.empty()) return 0;
  char16_t unit = text[0];
  if (unit >= 0xD800 && unit <= 0xDBFF) return 1;
  if (unit >= 0xDC00 && unit <= 0xDFFF) return 2;
  return 0;
}

namespace {

constexpr char16_t kReplacement = 0xFFFD;

void AppendCodePoint(char32_t cp, std::u16string& out) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give 0xD83D and the lower ten, 0x200, give
    // 0xDE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

}  // namespace

std::u16string FromUtf8(const std::string& utf8) {
  std::u16string out;
  // No byte yields more than one unit, so this reservation is always enough.
  out.reserve(utf8.size());
  AppendFromUtf8(utf8.data(), utf8.size(), out);
  return out;
}

void AppendFromUtf8(const char* utf8, std::size_t length, std::u16string& out) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8);
  const auto* end = p + length;
  while (p < end) {
    unsigned char lead = *p;
    if (lead < 0x80) {
      out.push_back(lead);
      ++p;
      continue;
    }
    // Length and the allowed range of the second byte, so that overlong forms, surrogates and
    // values above U+10FFFF are rejected at the earliest byte.
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      cp = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      cp = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }
    ++p;
    // Stray continuation bytes, 0xC0, 0xC1 and leads above 0xF4 match no branch and are replaced
    // singly.
    if (length == 0) {
      out.push_back(kReplacement);
      continue;
    }
    bool complete = true;
    for (int k = 1; k < length; ++k) {
      unsigned char lo = k == 1 ? low : 0x80, hi = k == 1 ? high : 0xBF;
      // E3 81 41 gives one U+FFFD and then "A", because p stays on the 41.
      if (p == end || *p < lo || *p > hi) {
        complete = false;
        break;
      }
      // Each continuation byte adds six bits: E3 81 82 goes 0x3, 0xC1, 0x3042.
      cp = (cp << 6) | (*p & 0x3F);
      ++p;
    }
    // A broken sequence becomes one replacement; the byte that broke it starts the next one.
    if (complete) {
      AppendCodePoint(cp, out);
    } else {
      out.push_back(kReplacement);
    }
  }
}

std::string ToUtf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      // A surrogate without its partner has no valid UTF-8 form, so it is written as EF BF BD and
      // does not survive a round trip.
      cp = kReplacement;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace util
