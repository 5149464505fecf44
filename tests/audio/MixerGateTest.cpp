// The output gate as heard: its edges lie on a grid of whole ticks counted in output frames,
// at the fastest and the slowest chop, while its pattern changes and across a new buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "Rendering.h"
#include "SignalAnalysis.h"
#include "audio/Mixer.h"
#include "audio/SoundBuffer.h"

namespace vexa {
namespace {

constexpr std::uint8_t kHalfMark = 0b000111;  // a mark share of 50 %: three ticks of six
constexpr int kMinSilence = 100;              // frames; shorter than any closed gate

// The tick of a chop at `pulsesPerSecond`: a cycle of six ticks, in whole milliseconds.
double tickSecondsFor(int pulsesPerSecond) {
  return std::round(1000.0 / pulsesPerSecond / kGateTicksPerCycle) / 1000.0;
}

class MixerGate : public ::testing::Test {
 protected:
  void open(int deviceRate) {
    mixer_ = std::make_unique<Mixer>(deviceRate, 1);
    playTone();
    test::renderFrames(*mixer_, 0);  // past the first ramp
  }
  // 1000 Hz at half scale, a whole number of cycles.
  void playTone() {
    auto next = std::make_unique<SoundBuffer>(*mixer_, BufferDesc{BufferDesc::kToneBuffer, 16368},
                                              WaveFormat::pcm8Mono(48000));
    next->writeBuffer(test::sineBytes(16368, 341, 0.5));
    next->play();
    buffer_ = std::move(next);
  }
  // Renders `frames` frames in periods of `period`, after none of which anything changes.
  std::vector<float> render(int frames, int period = 512) {
    std::vector<float> out(static_cast<std::size_t>(frames));
    for (int done = 0; done < frames; done += period) {
      mixer_->render(out.data() + done, std::min(period, frames - done));
    }
    return out;
  }
  int framesOf(double seconds) const {
    return static_cast<int>(std::lround(seconds * mixer_->deviceRate()));
  }

  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<SoundBuffer> buffer_;
};

struct ChopCase {
  int pulsesPerSecond;
  int deviceRate;
};

class MixerGateGrid : public MixerGate, public ::testing::WithParamInterface<ChopCase> {};

TEST_P(MixerGateGrid, RisingEdgesLieOnTheGridOfTheCycle) {
  const ChopCase& c = GetParam();
  open(c.deviceRate);
  const double tick = tickSecondsFor(c.pulsesPerSecond);
  const double cycle = kGateTicksPerCycle * tick;
  ASSERT_EQ(buffer_->setGate({kHalfMark, tick}), AudioResult::Ok);
  // A second, or three cycles where the slowest chop fits fewer in it.
  const auto out = render(framesOf(std::max(1.0, 3 * cycle + tick)));

  const auto edges = test::onsets(out, kMinSilence);
  ASSERT_GE(edges.size(), 3u);
  const double spreadMs = test::gridSpread(edges, cycle * c.deviceRate) * 1000.0 / c.deviceRate;
  RecordProperty("edge_spread_ms", std::to_string(spreadMs));
  EXPECT_LT(spreadMs, 1.0);
  // The first cycle began with the first frame rendered after the gate was set.
  EXPECT_NEAR(edges[0], cycle * c.deviceRate, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Table, MixerGateGrid,
                         ::testing::Values(ChopCase{17, 48000}, ChopCase{1, 48000},
                                           ChopCase{17, 44100}, ChopCase{1, 44100}),
                         [](const ::testing::TestParamInfo<ChopCase>& info) {
                           return std::to_string(info.param.pulsesPerSecond) + "PerSecondAt" +
                                  std::to_string(info.param.deviceRate);
                         });

TEST_F(MixerGate, OpensAndClosesWithoutAClickAtAnyVolume) {
  open(48000);
  for (const std::int32_t volume : {kVolumeFull, -3000}) {
    buffer_->clearGate();
    ASSERT_EQ(buffer_->setVolume(volume), AudioResult::Ok);
    test::StepMeter meter(*mixer_);
    meter.largestStep(4800);
    const double steady = meter.largestStep(4800);
    buffer_->setGate({kHalfMark, tickSecondsFor(17)});
    EXPECT_LE(meter.largestStep(48000), 1.5 * steady) << volume;
  }
}

TEST_F(MixerGate, ANewPatternKeepsTheGridAndSoDoesANewBuffer) {
  // A knob dragged while chop runs, then a tone rebuilt into a new buffer: the gate opens only
  // where a tick of the grid it began with begins.
  open(48000);
  const double tick = tickSecondsFor(17);
  const int tickFrames = framesOf(tick);
  buffer_->setGate({kHalfMark, tick});
  // Each new mask arrives within a silent tick (the 22nd, the 40th, the 59th) that the new
  // mask would let sound: the gate waits for the next tick to open.
  std::vector<float> out = render(21 * tickFrames + 100);
  for (const std::uint8_t mask : {0b011111, 0b000001, 0b011111}) {
    buffer_->setGate({mask, tick});
    const auto part = render(9001);
    out.insert(out.end(), part.begin(), part.end());
  }
  playTone();
  const auto rest = render(20000);
  out.insert(out.end(), rest.begin(), rest.end());

  const auto edges = test::onsets(out, kMinSilence);
  ASSERT_GE(edges.size(), 12u);
  for (const double edge : edges) {
    const double ticks = edge / tickFrames;
    EXPECT_NEAR(ticks, std::round(ticks), 1.0 / tickFrames) << "edge at frame " << edge;
  }
}

TEST_F(MixerGate, ANewTickLengthGoesOnFromThePlaceInTheCycle) {
  // One tick of six sounds, 10 ms each; periods of 10 ms. After 9 ticks (3 into the second
  // cycle) the ticks become 20 ms: the cycle's 3 remaining ticks take 60 ms, so the next
  // cycle begins at 150 ms, and the one after at 270 ms.
  open(48000);
  constexpr int kPeriod = 480;
  buffer_->setGate({0b000001, 0.010});
  std::vector<float> out = render(9 * kPeriod, kPeriod);
  buffer_->setGate({0b000001, 0.020});
  const auto rest = render(20 * kPeriod, kPeriod);
  out.insert(out.end(), rest.begin(), rest.end());

  const auto edges = test::onsets(out, kMinSilence);
  ASSERT_EQ(edges.size(), 3u);
  EXPECT_NEAR(edges[0], framesOf(0.060), 1.0);
  EXPECT_NEAR(edges[1], framesOf(0.150), 1.0);
  EXPECT_NEAR(edges[2], framesOf(0.270), 1.0);
}

TEST_F(MixerGate, AnOutputInAnotherFormatKeepsTheTicksInSecondsAndThePlaceInTheCycle) {
  // 10 ms ticks, one of six sounding; after 90 ms (3 ticks into the second cycle) the output
  // is reopened at 44100 Hz stereo: the next cycle begins 30 ms later, then every 60 ms.
  open(48000);
  buffer_->setGate({0b000001, 0.010});
  render(framesOf(0.090), 480);
  mixer_->setOutputFormat(44100, 2);
  std::vector<float> stereo(2 * 44100 / 4);
  for (std::size_t done = 0; done < stereo.size(); done += 2 * 441) {
    mixer_->render(stereo.data() + done, 441);
  }
  std::vector<float> left(stereo.size() / 2);
  for (std::size_t f = 0; f < left.size(); ++f) left[f] = stereo[2 * f];

  const auto edges = test::onsets(left, kMinSilence);
  ASSERT_EQ(edges.size(), 4u);
  for (std::size_t i = 0; i < edges.size(); ++i) {
    EXPECT_NEAR(edges[i], 0.030 * 44100 + i * 0.060 * 44100, 1.0) << i;
  }
}

TEST_F(MixerGate, AGateSetAnewStartsItsCycleThere) {
  // Ticks 1 and 2 of each six sound: the first edge comes one tick after the gate is set,
  // whenever that is, also after a gate ended before.
  open(48000);
  const double tick = 0.010;
  for (const int before : {7000, 12345}) {
    buffer_->clearGate();
    const auto ungated = render(before);
    EXPECT_EQ(test::onsets(ungated, kMinSilence).size(), 0u) << "no gate: the tone sounds on";
    buffer_->setGate({0b000110, tick});
    const auto gated = render(framesOf(2 * kGateTicksPerCycle * tick));
    const auto edges = test::onsets(gated, kMinSilence);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_NEAR(edges[0], framesOf(tick), 1.0);
    EXPECT_NEAR(edges[1], framesOf(7 * tick), 1.0);
  }
}

struct RefusedGate {
  GatePattern pattern;
};

class MixerGateRefusal : public MixerGate, public ::testing::WithParamInterface<RefusedGate> {};

TEST_P(MixerGateRefusal, IsRefusedAndChangesNothing) {
  open(48000);
  EXPECT_EQ(buffer_->setGate(GetParam().pattern), AudioResult::InvalidParam);
  EXPECT_EQ(test::onsets(render(48000), kMinSilence).size(), 0u) << "still ungated";
}

INSTANTIATE_TEST_SUITE_P(
    Table, MixerGateRefusal,
    ::testing::Values(RefusedGate{{0b1000000, 0.01}}, RefusedGate{{0xFF, 0.01}},
                      RefusedGate{{kHalfMark, 0.0}}, RefusedGate{{kHalfMark, 0.0009}},
                      RefusedGate{{kHalfMark, 10.001}}, RefusedGate{{kHalfMark, -0.01}},
                      RefusedGate{{kHalfMark, std::numeric_limits<double>::quiet_NaN()}},
                      RefusedGate{{kHalfMark, std::numeric_limits<double>::infinity()}}));

}  // namespace
}  // namespace vexa
