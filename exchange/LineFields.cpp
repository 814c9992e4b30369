#include "exchange/LineFields.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace exchange {

namespace {

// The characters that interrupt a field while splitting: TAB, blank, double quote, equals sign.
constexpr std::uint64_t kSplitChars = (std::uint64_t{1} << u'\t') | (std::uint64_t{1} << u' ') |
                                      (std::uint64_t{1} << u'"') | (std::uint64_t{1} << u'=');

// Position of the first character at or after i that interrupts a field, or len.
std::size_t FindSplitChar(const char16_t* text, std::size_t i, std::size_t len) {
#if defined(__SSE2__)
  // Eight units at a time: fields of numbers are some fifteen units long.
  const __m128i blank = _mm_set1_epi16(u' ');
  const __m128i tab = _mm_set1_epi16(u'\t');
  const __m128i quote = _mm_set1_epi16(u'"');
  const __m128i equals = _mm_set1_epi16(u'=');
  for (; i + 8 <= len; i += 8) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(units, blank), _mm_cmpeq_epi16(units, tab)),
                     _mm_or_si128(_mm_cmpeq_epi16(units, quote), _mm_cmpeq_epi16(units, equals)));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
    if (mask != 0) return i + static_cast<unsigned>(__builtin_ctz(mask)) / 2;
  }
#endif
  for (; i < len; ++i) {
    const char16_t c = text[i];
    if (c < 64 && ((kSplitChars >> c) & 1u) != 0) return i;
  }
  return len;
}

}  // namespace

void LineFields::Split(const char16_t* text, std::size_t len) {
  if (Fields.empty()) Fields.resize(8);
  int cur = 0;
  Fields[0] = Field();
  bool open = false;  // the current field has a character
  RestInFirst = false;
  std::size_t i = 0;
  while (i < len) {
    const char16_t c = text[i];
    if (c == u' ' || c == u'\t') {
      if (open) {
        // The rest of an over-long line is dropped.
        if (cur + 1 >= kMaxLineFields) break;
        ++cur;
        if (static_cast<std::size_t>(cur) >= Fields.size()) Fields.resize(Fields.size() * 2);
        Fields[static_cast<std::size_t>(cur)] = Field();
        open = false;
      }
      ++i;
      continue;
    }
    Field& current = Fields[static_cast<std::size_t>(cur)];
    if (c == u'"') {
      const Field rest(text + i + 1, len - i - 1);
      if (open) {
        Joined.assign(current.data(), current.size());
        Joined.append(rest.data(), rest.size());
        current = Joined;
      } else {
        current = rest;
      }
      RestInFirst = cur == 0;
      break;
    }
    // A run of ordinary characters is the field; an equals sign is kept and ends the splitting.
    std::size_t j = FindSplitChar(text, i, len);
    const bool equals = j < len && text[j] == u'=';
    if (equals) j = len;
    current = Field(text + i, j - i);
    open = true;
    if (equals) {
      RestInFirst = cur == 0;
      break;
    }
    i = j;
  }
  Count = cur + 1;
}

}  // namespace exchange
