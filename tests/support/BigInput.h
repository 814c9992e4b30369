#pragma once
// Inputs far beyond any buffer a reader could have, made by a loop rather than kept as fixtures
// so that they cost no time to make either.

#include <cstddef>
#include <cstdint>
#include <string>

namespace testsupport {

#ifdef _WIN32
// Under Wine a table with the 50 MB line took 6 to 8 s, against 1 s with a tenth of it; the
// tenth is still far beyond any buffer a reader could have, and the full size runs natively.
constexpr std::size_t kBigLine = 5u << 20;
#else
constexpr std::size_t kBigLine = 50u << 20;
#endif

/// `size` bytes of every value, the same for the same seed.
inline std::string Noise(std::size_t size, std::uint32_t seed) {
  std::string bytes(size, '\0');
  std::uint32_t state = seed;
  for (char& c : bytes) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 23);
  }
  return bytes;
}

/// The text as a UTF-16 little-endian file with its byte order mark; units are taken as they
/// are, lone surrogates included.
inline std::string Utf16Le(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

}  // namespace testsupport
