// Decoding a text file's bytes into lines: byte-order marks, the ANSI code page, UTF-8 and UTF-16,
// CR LF / CR / LF line breaks. Each line goes to the caller as soon as it is decoded, from one
// buffer that is reused, so a file of many lines costs no allocation per line.
//
// Neither code page 932 nor UTF-8 uses the bytes of CR and LF inside a multi-byte character, so
// the bytes are split into lines first. The bytes below 0x80 are the same characters in both
// encodings, so a line is widened unit by unit up to its first byte of 0x80 or more, and only the
// rest of such a line goes through the converter. Most lines of a host's file are pure ASCII.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "util/PlatformDetail.h"
#include "util/Text.h"

namespace util::detail {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

#if defined(__SSE2__)
// Bytes looked at per step of the line scan.
constexpr std::size_t kStep = 16;
#else
constexpr std::size_t kStep = 1;
#endif

// The bytes of a file, cut into lines and widened.
class LineScanner {
 public:
  LineScanner(const char* bytes, std::size_t size)
      : data_(reinterpret_cast<const unsigned char*>(bytes)), size_(size), wide_(256) {}

  /// Scans the line starting at pos: widens its bytes into Wide(), returns its length, and sets
  /// firstHigh to the position (within the line) of its first byte >= 0x80, or kNone.
  std::size_t Scan(std::size_t pos, std::size_t& firstHigh) {
    std::size_t length = 0;
    firstHigh = kNone;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    while (pos + length + kStep <= size_) {
      if (length + kStep > wide_.size()) wide_.resize(wide_.size() * 2);
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data_ + pos + length));
      char16_t* out = wide_.data() + length;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(block, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(block, zero));
      const unsigned breaks = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf))));
      unsigned high = static_cast<unsigned>(_mm_movemask_epi8(block));
      if (breaks != 0) {
        const unsigned at = static_cast<unsigned>(__builtin_ctz(breaks));
        high &= (1u << at) - 1;
        if (high != 0 && firstHigh == kNone)
          firstHigh = length + static_cast<unsigned>(__builtin_ctz(high));
        return length + at;
      }
      if (high != 0 && firstHigh == kNone)
        firstHigh = length + static_cast<unsigned>(__builtin_ctz(high));
      length += kStep;
    }
#endif
    // The last bytes of the file (or every byte without SSE2), one at a time.
    for (; pos + length < size_; ++length) {
      const unsigned char byte = data_[pos + length];
      if (byte == '\r' || byte == '\n') break;
      if (length >= wide_.size()) wide_.resize(wide_.size() * 2);
      wide_[length] = byte;
      if (byte >= 0x80 && firstHigh == kNone) firstHigh = length;
    }
    return length;
  }

  const char16_t* Wide() const { return wide_.data(); }

 private:
  const unsigned char* data_;
  std::size_t size_;
  std::vector<char16_t> wide_;
};

// Splits decoded text at CR LF, lone CR and lone LF; a final break adds no empty line.
void SplitLines(const std::u16string& text, const TextLineSink& onLine) {
  std::size_t start = 0;
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size; ++i) {
    const char16_t unit = text[i];
    if (unit != u'\r' && unit != u'\n') continue;
    onLine(text.data() + start, i - start);
    if (unit == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < size) onLine(text.data() + start, size - start);
}

std::u16string DecodeUtf16(const char* bytes, std::size_t start, std::size_t size, bool bigEndian) {
  std::u16string text;
  text.reserve((size - start) / 2 + 1);
  std::size_t i = start;
  for (; i + 1 < size; i += 2) {
    const unsigned char first = static_cast<unsigned char>(bytes[i]);
    const unsigned char second = static_cast<unsigned char>(bytes[i + 1]);
    text.push_back(bigEndian ? static_cast<char16_t>(first << 8 | second)
                             : static_cast<char16_t>(second << 8 | first));
  }
  // A byte left over is half a unit: it stands for something that cannot be read.
  if (i < size) text.push_back(0xFFFD);
  return text;
}

}  // namespace

std::size_t DecodeByteLines(const char* bytes, std::size_t size, bool atEnd, bool utf8,
                            const TextLineSink& onLine) {
  LineScanner scanner(bytes, size);
  std::u16string converted;
  std::size_t pos = 0;
  while (pos < size) {
    std::size_t firstHigh = kNone;
    const std::size_t length = scanner.Scan(pos, firstHigh);
    const std::size_t end = pos + length;
    // A line whose break has not arrived yet, or whose CR may be the first half of a CR LF,
    // waits for the bytes behind it.
    if (!atEnd && (end == size || (bytes[end] == '\r' && end + 1 == size))) break;
    if (firstHigh == kNone) {
      onLine(scanner.Wide(), length);
    } else {
      converted.assign(scanner.Wide(), firstHigh);
      const char* rest = bytes + pos + firstHigh;
      if (utf8) {
        AppendFromUtf8(rest, length - firstHigh, converted);
      } else {
        AppendAnsi(rest, length - firstHigh, converted);
      }
      onLine(converted.data(), converted.size());
    }
    pos = end;
    // A final line break adds no empty line.
    if (pos < size && bytes[pos] == '\r' && pos + 1 < size && bytes[pos + 1] == '\n') ++pos;
    ++pos;
  }
  return pos < size ? pos : size;
}

void DecodeUtf16Lines(const char* bytes, std::size_t size, bool bigEndian,
                      const TextLineSink& onLine) {
  SplitLines(DecodeUtf16(bytes, 0, size, bigEndian), onLine);
}

}  // namespace util::detail
