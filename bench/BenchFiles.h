#pragma once
// Generated input files shared by the benchmark suites, made once per size and encoding under
// build/bench-data (or $QV42_BENCH_DATA) and reused by later runs.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/HostFileGenerator.h"
#include "util/Platform.h"
#include "util/Text.h"

namespace bench {

/// Entities of the large store: 1,000,000 unless QV42_BENCH_ENTITIES says otherwise (the brief
/// run in the test command uses a small store so that the suites cannot rot).
inline int LargeStoreSize() {
  const char* env = std::getenv("QV42_BENCH_ENTITIES");
  return env ? std::max(100, std::atoi(env)) : 1000000;
}

inline std::string BenchDataDir() {
  const char* env = std::getenv("QV42_BENCH_DATA");
  std::string dir = env ? env : "bench-data";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir;
}

/// Path of a generated host file of the given size, polyline count and encoding.
inline std::u16string HostFile(int entities, int polylines, bool utf8) {
  std::string name = BenchDataDir() + "/host-" + std::to_string(entities) + "-" +
                     std::to_string(polylines) + (utf8 ? "-utf8" : "-cp932") + ".txt";
  std::u16string path = util::FromUtf8(name);
  if (!util::FileIsPresent(path)) {
    HostFileMix mix;
    mix.entities = entities;
    mix.polylines = polylines;
    WriteHostFile(path, mix, utf8);
  }
  return path;
}

}  // namespace bench
