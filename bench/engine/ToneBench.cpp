// The cost of rebuilding the tone. A new level rebuilds it with the same samples (the level is
// the output's gain), so BM_GenerateTone measures that; BM_GenerateNewTone builds a new tone every time, a sine of
// another frequency. BM_PlainSineLoop is the per-sample formula written plainly (sin, scale,
// round, store) over the same count, the yardstick both are compared with.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "common/Rounding.h"
#include "engine/Generator.h"

namespace vexa {
namespace {

// 750 Hz is 64 samples a cycle at 48000 Hz: the requested length is filled exactly.
constexpr float kFrequency = 750.0f;

void BM_GenerateTone(benchmark::State& bench) {
  Generator generator;
  generator.startUp([] { return SoundDevice::openOffline(48000, 1); });
  generator.selectBufferLength(3);
  generator.enterFrequency(kFrequency);
  if (generator.state().bufferDesc.bufferBytes != bench.range(0)) {
    bench.SkipWithError("unexpected count");
  }
  bool other = false;
  for (auto _ : bench) {
    generator.levelChanged(other ? 49 : 50);
    other = !other;
  }
  bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}
BENCHMARK(BM_GenerateTone)->Arg(32768);

void BM_GenerateNewTone(benchmark::State& bench) {
  Generator generator;
  generator.startUp([] { return SoundDevice::openOffline(48000, 1); });
  generator.selectBufferLength(3);
  // 997 Hz and 997.1 Hz: loops that share no divisor with their cycles, so every sample of
  // each is a phase of its own.
  bool other = false;
  for (auto _ : bench) {
    generator.enterFrequency(other ? 997.1f : 997.0f);
    other = !other;
  }
  bench.SetItemsProcessed(bench.iterations() * generator.state().bufferDesc.bufferBytes);
}
BENCHMARK(BM_GenerateNewTone)->Arg(32768);

void BM_PlainSineLoop(benchmark::State& bench) {
  const auto count = static_cast<std::size_t>(bench.range(0));
  std::vector<std::uint8_t> samples(count);
  const double step = kFrequency * 6.28318530717958 / 48000;
  const float level = 0.5f;
  float factor = 1.0f;
  for (auto _ : bench) {
    factor = factor > -1.0f ? factor - 0.002f : 1.0f;
    for (std::size_t i = 0; i < count; ++i) {
      const double x = std::sin(static_cast<double>(i) * step);
      samples[i] = static_cast<std::uint8_t>(
          roundHalfEven((static_cast<double>(factor) * x * level + 1.0) * 127.5));
    }
    benchmark::DoNotOptimize(samples.data());
  }
  bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}
BENCHMARK(BM_PlainSineLoop)->Arg(32768);

}  // namespace
}  // namespace vexa
