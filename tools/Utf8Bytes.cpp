#include "tools/Utf8Bytes.h"

namespace hostsim {

namespace {

/// The length of the UTF-8 sequence at bytes[k] when it is a valid one (no overlong forms, no
/// surrogates, nothing above U+10FFFF); 0 when it is not.
std::size_t Utf8SequenceLength(const std::string& bytes, std::size_t k) {
  const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char b = at(k);
  if (b < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (k + length > bytes.size() || at(k + 1) < low || at(k + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (at(k + i) < 0x80 || at(k + i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

bool IsUtf8(const std::string& bytes) {
  for (std::size_t k = 0; k < bytes.size();) {
    const std::size_t length = Utf8SequenceLength(bytes, k);
    if (length == 0) return false;
    k += length;
  }
  return true;
}

}  // namespace hostsim
