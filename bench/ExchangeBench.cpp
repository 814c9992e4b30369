// Reading, re-emitting and writing a large selection with the exchange library.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include "bench/BenchFiles.h"
#include "exchange/JwwGaibu.h"

namespace {

// A path that stat cannot examine counts as 0 bytes, so a missing file shows as zero throughput
// instead of stopping the benchmark.
std::int64_t FileBytes(const std::u16string& path) {
  struct stat st {};
  return stat(util::ToUtf8(path).c_str(), &st) == 0 ? st.st_size : 0;
}

void BM_OpenTempFile(benchmark::State& state) {
  const bool utf8 = state.range(0) != 0;
  const std::u16string path = bench::HostFile(bench::LargeStoreSize(), -1, utf8);
  int entities = 0;
  for (auto _ : state) {
    // A new TJGdata per round puts construction and destruction inside the timing and keeps a
    // round from starting on a filled store; entities lives outside the loop because jg does not.
    TJGdata jg;
    jg.OpenTempFile(path);
    entities = jg.EntN;
    benchmark::DoNotOptimize(entities);
  }
  state.SetBytesProcessed(state.iterations() * FileBytes(path));
  state.counters["entities"] = entities;
  state.SetLabel(utf8 ? "utf8" : "cp932");
}
BENCHMARK(BM_OpenTempFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Re-emission of the whole store; the store is read once outside the timing.
template <bool kBlocks>
void BM_Reemit(benchmark::State& state) {
  // A first argument of 0 selects LargeStoreSize(), while Args({200000, 100}) asks for 200000
  // entities with 100 polylines.
  const int entities =
      state.range(0) > 0 ? static_cast<int>(state.range(0)) : bench::LargeStoreSize();
  const int polylines = static_cast<int>(state.range(1));
  TJGdata jg;
  jg.OpenTempFile(bench::HostFile(entities, polylines, false));
  int lines = 0;
  for (auto _ : state) {
    jg.S_Init();
    if (kBlocks) {
      jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    } else {
      jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    }
    lines = jg.t_MemN;
    benchmark::DoNotOptimize(lines);
    // StopJwwGaibu runs after every round with its cost kept out of the figure, whereas S_Init at
    // the top of the loop is timed.
    state.PauseTiming();
    jg.StopJwwGaibu();
    state.ResumeTiming();
  }
  state.counters["entities"] = jg.EntN;
  state.counters["lines"] = lines;
}
BENCHMARK_TEMPLATE(BM_Reemit, false)->Args({0, -1})->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Reemit, true)->Args({0, -1})->Unit(benchmark::kMillisecond);
// Linear in the store: 10,000 polylines must cost about what 100 do in a store of the same size.
BENCHMARK_TEMPLATE(BM_Reemit, true)
    ->Args({200000, 100})
    ->Args({200000, 10000})
    ->Unit(benchmark::kMillisecond);

// Polyline blocks whose numbers are far larger than their count, built by hand as a tool may
// build them (the additions, or the field set directly). Arg 0: one segment numbered
// 2,000,000,000; arg 1: 100,000 polylines of one segment, numbered 20,000 apart.
void BM_ReemitSparsePolylines(benchmark::State& state) {
  const bool many = state.range(0) != 0;
  const int polylines = many ? 100000 : 1;
  const int step = many ? 20000 : 2000000000;
  TJGdata jg;
  for (int p = 1; p <= polylines; ++p) {
    jg.A_Line(p, 0, p + 1, 0);
    jg.EntLine[static_cast<std::size_t>(jg.EntLineN - 1)].CrvNo = p * step;
  }
  int lines = 0;
  for (auto _ : state) {
    jg.S_Init();
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    lines = jg.t_MemN;
    benchmark::DoNotOptimize(lines);
    state.PauseTiming();
    jg.StopJwwGaibu();
    state.ResumeTiming();
  }
  state.counters["polylines"] = polylines;
  state.counters["largest"] = static_cast<double>(polylines) * step;
  state.counters["lines"] = lines;
}
BENCHMARK(BM_ReemitSparsePolylines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SaveTempFile(benchmark::State& state) {
  TJGdata jg;
  jg.OpenTempFile(bench::HostFile(bench::LargeStoreSize(), -1, false));
  // The output is emitted once, ahead of the loop, so that only SaveTempFile is timed.
  jg.S_Init();
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
  const std::u16string out = util::FromUtf8(bench::BenchDataDir() + "/saved.txt");
  for (auto _ : state) {
    benchmark::DoNotOptimize(jg.SaveTempFile(out));
  }
  // The size comes from the written file, so it has to be read before RemoveFile.
  state.SetBytesProcessed(state.iterations() * FileBytes(out));
  util::RemoveFile(out);
}
BENCHMARK(BM_SaveTempFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
