#pragma once
// Deterministic generator of exchange files laid out as the host writes them, for benchmarks and
// the comparison script: the host's header records, then N selected entities with a realistic mix.

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct HostFileMix {
  int entities = 1000;  ///< entities in the store after reading (a polyline counts its segments)
  int polylines = -1;  ///< number of polylines; -1 lets the mix decide (one for every 400 entities)
  std::uint32_t seed = 42;
};

/// The lines of a host-written file (first line "hq").
std::vector<std::u16string> GenerateHostFile(const HostFileMix& mix);

/// Writes the lines in code page 932 (utf8 false) or UTF-8 with BOM; false when writing failed.
bool WriteHostFile(const std::u16string& path, const HostFileMix& mix, bool utf8);

}  // namespace bench
