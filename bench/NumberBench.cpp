// Per-call cost of the number texts that every record of the exchange file goes through.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "util/NumberText.h"
#include "util/Text.h"

namespace {

// The fixed seed gives both benchmarks the same values. The length is a power of two so that the
// loops can wrap their index with & 4095 (4096 becomes 0); length and mask must change together.
std::vector<double> Values() {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> d(-50000.0, 50000.0);
  std::vector<double> v(4096);
  for (double& x : v) x = d(rng);
  return v;
}

void BM_FloatToText(benchmark::State& state) {
  const std::vector<double> values = Values();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(util::FloatToText(values[i++ & 4095]));
  }
}
BENCHMARK(BM_FloatToText);

void BM_TextToFloat(benchmark::State& state) {
  std::vector<std::u16string> texts;
  // The texts are made ahead of the loop so that only parsing is timed.
  for (double x : Values()) texts.push_back(util::FloatToText(x));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(util::TextToFloat(texts[i++ & 4095]));
  }
}
BENCHMARK(BM_TextToFloat);

}  // namespace
