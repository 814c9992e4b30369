// What the machine itself costs, for reading the other figures: memory the process has not
// touched before must be handed to it page by page by the system (and here by the virtual
// machine's host), and a program that builds a store of 100 MB pays for that however little it
// computes.
#include <benchmark/benchmark.h>
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace {

// Fresh memory straight from the system (returned after every round, so that no allocator can
// hand the same pages out again), one write in every 4 KB page.
void BM_FreshMemory(benchmark::State& state) {
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
  for (auto _ : state) {
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
      state.SkipWithError("no memory");
      break;
    }
    char* bytesAt = static_cast<char*>(block);
    for (std::size_t k = 0; k < bytes; k += 4096) bytesAt[k] = static_cast<char>(k);
    benchmark::DoNotOptimize(bytesAt);
    benchmark::ClobberMemory();
    munmap(block, bytes);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_FreshMemory)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
