// What the machine itself costs, for reading the other figures: memory the process has not
// touched before must be given to it page by page by the system, and a program that builds a
// store of 100 MB pays for that however little it computes.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

namespace {

// Fresh memory (freed to the system after every round), one write in every 4 KB page.
void BM_FreshMemory(benchmark::State& state) {
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
  for (auto _ : state) {
    std::unique_ptr<char[]> block(new char[bytes]);
    for (std::size_t k = 0; k < bytes; k += 4096) block[k] = static_cast<char>(k);
    benchmark::DoNotOptimize(block.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_FreshMemory)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
