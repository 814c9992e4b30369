#pragma once
// Splitting one line of the host's exchange file into fields, and telling its tag. Knows nothing
// of what the records mean: the reader's record families (Reader*.cpp) ask it for fields.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/EntityCodes.h"
#include "util/NumberText.h"

namespace exchange {

using Field = std::u16string_view;

/// The fields of the line being read. Fields are views of that line (valid while it is), except
/// the one field a quote joins from two pieces of it. Kept between lines so its vectors are reused.
struct LineFields {
  std::vector<Field> Fields;
  int Count = 0;
  /// The one field a quote joins from two pieces of the line.
  std::u16string Joined;
  /// The splitting stopped inside the first field: it took the rest of its line.
  bool RestInFirst = false;

  /// Splits len units at text. A blank or TAB ends a non-empty field; a quote ends the splitting
  /// (and is dropped); an equals sign ends it after being kept. After that the rest of the line is
  /// one Fields.
  void Split(const char16_t* text, std::size_t len);

  /// The first field: the record's tag, or the first number of a bare line.
  Field Tag() const { return Fields[0]; }
  /// Field k, or an empty text when the line has no such Fields.
  Field operator[](int k) const {
    return k < Count ? Fields[static_cast<std::size_t>(k)] : Field();
  }
  /// Field k read as a number; 0 when missing or unreadable.
  double Num(int k) const {
    const Field f = (*this)[k];
    return util::TextToFloat(f.data(), f.size());
  }
  /// Field k read as a whole number; 0 when missing or unreadable.
  int Int(int k) const { return ToInt((*this)[k]); }

  static int ToInt(Field f) { return util::TextToInt(f.data(), f.size()); }
};

// Tags are two to four characters: compared inline, as most lines of a big file are tried
// against many of them.
template <std::size_t N>
bool StartsWith(Field f0, const char16_t (&tag)[N]) {
  if (f0.size() < N - 1) return false;
  for (std::size_t k = 0; k + 1 < N; ++k) {
    if (f0[k] != tag[k]) return false;
  }
  return true;
}

template <std::size_t N>
bool Is(Field f0, const char16_t (&tag)[N]) {
  return f0.size() == N - 1 && StartsWith(f0, tag);
}

/// One hexadecimal digit behind a tag; anything else, or nothing, is 0.
inline int HexDigitAt(Field f0, std::size_t pos) {
  if (pos >= f0.size()) return 0;
  const char16_t c = f0[pos];
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return 0;
}

}  // namespace exchange
