// How regular the chop's gate is on the real output path, with the UI thread busy: the tone
// is rewritten every millisecond (as amplitude modulation does) while the fastest chop (17
// pulses a second, 10 ms ticks, half the cycle sounding) gates it for a second. SDL's disk
// driver, paced like a sound card, records what the device plays; the counters give the
// spread of the rising edges around the regular grid that fits them best, in milliseconds
// (the disk driver's clock runs apart from the system's, so the grid is fitted, not given).
//
// SampleGate counts the gate in output frames (SoundBuffer::setGate); TimerVolume gates it as
// a UI timer switching the volume at each tick would, for comparison: its edges wait for the
// next device period.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

#include "DiskCapture.h"
#include "Rendering.h"
#include "SignalAnalysis.h"
#include "audio/Mixer.h"
#include "audio/SoundBuffer.h"
#include "audio/SoundDevice.h"

namespace vexa {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint8_t kHalfMark = 0b000111;
constexpr auto kTick = std::chrono::milliseconds(10);
constexpr auto kRun = std::chrono::seconds(1);
constexpr auto kRewriteEvery = std::chrono::milliseconds(1);

enum class Gating { SampleGate, TimerVolume };

// Keeps the UI thread busy until `until`: the tone rewritten every millisecond.
void rewriteUntil(SoundBuffer& buffer, const std::vector<std::uint8_t>& samples,
                  Clock::time_point until) {
  for (auto next = Clock::now(); next < until; next += kRewriteEvery) {
    buffer.writeBuffer(samples);
    std::this_thread::sleep_until(std::min(next + kRewriteEvery, until));
  }
}

void BM_GateEdgeSpread(benchmark::State& bench, Gating gating) {
  for (auto _ : bench) {
    test::DiskCapture capture(gating == Gating::SampleGate ? "gate-bench-samples"
                                                           : "gate-bench-timer");
    auto device = SoundDevice::openDefault();
    const int rate = device->outputRate();
    const int channels = device->mixer().channels();
    const std::vector<std::uint8_t> samples = test::sineBytes(16368, 341, 0.5);
    auto buffer = device->createSoundBuffer(BufferDesc{BufferDesc::kToneBuffer, 16368},
                                            WaveFormat::pcm8Mono(48000));
    buffer->writeBuffer(samples);
    buffer->play();

    const auto start = Clock::now();
    if (gating == Gating::SampleGate) {
      buffer->setGate({kHalfMark, std::chrono::duration<double>(kTick).count()});
      rewriteUntil(*buffer, samples, start + kRun);
    } else {
      for (int tick = 0; start + tick * kTick < start + kRun; ++tick) {
        const bool mark = (kHalfMark >> (tick % kGateTicksPerCycle)) & 1u;
        buffer->setVolume(mark ? kVolumeFull : kVolumeSilent);
        rewriteUntil(*buffer, samples, start + (tick + 1) * kTick);
      }
    }
    buffer.reset();
    device.reset();

    const auto played = capture.read(channels);
    const auto edges = test::gateEdges(played);
    bench.counters["edge_spread_ms"] = test::paceSpread(edges) * 1000.0 / rate;
    bench.counters["edges"] = static_cast<double>(edges.size());
  }
}
BENCHMARK_CAPTURE(BM_GateEdgeSpread, SampleGate, Gating::SampleGate)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GateEdgeSpread, TimerVolume, Gating::TimerVolume)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexa
