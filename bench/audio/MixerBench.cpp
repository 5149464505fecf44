// The audio callback's cost per 512-frame period, at the buffer's own rate and at rates that
// widen the interpolation kernel, and in the period in which a new buffer takes over (the old
// one is rendered beside it for the crossfade). Compare with the period's length (10.7 ms at
// 48 kHz). BM_MakeMixer is what every opening of an output pays for its mixer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "audio/Mixer.h"
#include "audio/SoundBuffer.h"

namespace vexa {
namespace {

std::vector<std::uint8_t> someSamples() {
  std::vector<std::uint8_t> samples(16368);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::uint8_t>(i * 7);
  return samples;
}

void BM_RenderPeriod(benchmark::State& bench) {
  Mixer mixer(48000, 2);
  SoundBuffer buffer(mixer, BufferDesc{BufferDesc::kToneBuffer, 16368},
                     WaveFormat::pcm8Mono(48000));
  buffer.writeBuffer(someSamples());
  buffer.setFrequency(static_cast<std::int32_t>(bench.range(0)));
  buffer.play();
  std::vector<float> out(512 * 2);
  for (auto _ : bench) {
    mixer.render(out.data(), 512);
    benchmark::DoNotOptimize(out.data());
  }
  bench.SetItemsProcessed(bench.iterations() * 512);
}
BENCHMARK(BM_RenderPeriod)->Arg(48000)->Arg(48480)->Arg(96000)->Arg(200000);

// The same period with every motion running: the gain swinging at its fastest (the
// modulation bar at 100), the rate wobbling by 1 % and gliding, so the rate moves every frame.
void BM_RenderMovingPeriod(benchmark::State& bench) {
  Mixer mixer(48000, 2);
  SoundBuffer buffer(mixer, BufferDesc{BufferDesc::kToneBuffer, 16368},
                     WaveFormat::pcm8Mono(48000));
  buffer.play();
  buffer.setGainSwing(Swing{-1.0, 1.0, 200.0, 1.0, true});
  if (bench.range(0) != 0) {
    buffer.setRateSwing(Swing{0.99, 1.01, 0.1, 1.0, false});
    buffer.setGlide(Glide{9600.0, 96000.0, 3600.0, 0.0});
  }
  buffer.writeBuffer(someSamples());
  std::vector<float> out(512 * 2);
  for (auto _ : bench) {
    mixer.render(out.data(), 512);
    benchmark::DoNotOptimize(out.data());
  }
  bench.SetItemsProcessed(bench.iterations() * 512);
}
BENCHMARK(BM_RenderMovingPeriod)->ArgName("rate_moves")->Arg(0)->Arg(1);

// Each period starts with a new buffer taking over from a sounding one (the making of the
// buffer, UI-thread work, is not timed).
void BM_RenderCrossfadePeriod(benchmark::State& bench) {
  Mixer mixer(48000, 2);
  const std::vector<std::uint8_t> samples = someSamples();
  const BufferDesc desc{BufferDesc::kToneBuffer, 16368};
  std::unique_ptr<SoundBuffer> buffer;
  std::vector<float> out(512 * 2);
  for (auto _ : bench) {
    bench.PauseTiming();
    auto next = std::make_unique<SoundBuffer>(mixer, desc, WaveFormat::pcm8Mono(48000));
    next->writeBuffer(samples);
    next->play();
    buffer = std::move(next);
    bench.ResumeTiming();
    mixer.render(out.data(), 512);
    benchmark::DoNotOptimize(out.data());
  }
  bench.SetItemsProcessed(bench.iterations() * 512);
}
BENCHMARK(BM_RenderCrossfadePeriod);

void BM_MakeMixer(benchmark::State& bench) {
  for (auto _ : bench) {
    Mixer mixer(48000, 2);
    benchmark::DoNotOptimize(&mixer);
  }
}
BENCHMARK(BM_MakeMixer);

void BM_WriteBuffer(benchmark::State& bench) {
  Mixer mixer(48000, 2);
  const auto size = static_cast<std::int32_t>(bench.range(0));
  SoundBuffer buffer(mixer, BufferDesc{BufferDesc::kToneBuffer, size}, WaveFormat::pcm8Mono(48000));
  std::vector<std::uint8_t> samples(static_cast<std::size_t>(size), 200);
  for (auto _ : bench) buffer.writeBuffer(samples);
  bench.SetItemsProcessed(bench.iterations() * size);
}
BENCHMARK(BM_WriteBuffer)->Arg(32768);

}  // namespace
}  // namespace vexa
