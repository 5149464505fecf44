// The effects keep time on the output's clock, rendered from the generator's own mixer with the
// window's display refresh held back: nothing calls it unless a case says so. The
// sweep glides along the straight line from start to end and ends on time; wobbulation swings
// along its triangle inside the band shown; amplitude modulation follows its envelope at the
// speed of the bar. The sweep starts without a gap even when the audio thread renders in the
// middle of the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "Rendering.h"
#include "SignalAnalysis.h"
#include "audio/Mixer.h"
#include "engine/Generator.h"

namespace vexa::effects_in_time_tests {
namespace {

constexpr int kRate = 48000;

// `seconds` of output, with the control thread's doings after each period.
std::vector<float> render(Mixer& mixer, double seconds,
                          const std::function<void()>& everyPeriod = {}) {
  return test::renderExactly(mixer, static_cast<int>(std::lround(seconds * kRate)), everyPeriod);
}

std::vector<test::Cycle> cycles(const std::vector<float>& signal) {
  return test::cycles(signal, kRate);
}
using test::cents;
using test::Cycle;

class EffectsInTime : public ::testing::Test {
 protected:
  EffectsInTime() {
    generator_.startUp([] { return SoundDevice::openOffline(kRate, 1); });
    generator_.switchOnOff(1);
    render(mixer(), 0.05);
  }
  Mixer& mixer() { return generator_.soundDevice().mixer(); }

  Generator generator_;
};

// --- the sweep ---

// 100 to 1000 Hz over 10 s (the duration box counts ten-thousandths of a second).
constexpr std::int64_t kTenSeconds = 100000;
double sweepLine(double t) { return 100.0 + 90.0 * t; }

struct RefreshPace {
  const char* name;
  int periodsPerRefresh;  // 0: the display never refreshes until the end is checked
};

void PrintTo(const RefreshPace& p, std::ostream* os) { *os << p.name; }

class SweepGlide : public EffectsInTime, public ::testing::WithParamInterface<RefreshPace> {};

TEST_P(SweepGlide, FollowsTheStraightLineWhateverTheRefreshDoes) {
  generator_.startSweep(100.0f, 1000.0f, kTenSeconds);
  int periods = 0;
  const auto signal = render(mixer(), 10.0, [&] {
    const int every = GetParam().periodsPerRefresh;
    if (every > 0 && ++periods % every == 0) generator_.refresh();
  });
  double worst = 0.0;
  for (const Cycle& c : cycles(signal)) {
    if (c.start < 0.010 || c.end > 9.999) continue;
    worst = std::max(worst, std::abs(cents(c.frequency(), sweepLine(c.middle()))));
  }
  EXPECT_LE(worst, 5.0) << "cents from the straight glide";
  EXPECT_TRUE(generator_.sweep().running());
}

INSTANTIATE_TEST_SUITE_P(Refreshes, SweepGlide,
                         ::testing::Values(RefreshPace{"HeldBack", 0}, RefreshPace{"OnTime", 3},
                                           RefreshPace{"Late", 131}),
                         [](const auto& info) { return std::string(info.param.name); });

// At the lowest sample rate, from the lowest pitch to the highest it carries: 20 Hz plays at
// 88 samples a second, 5000 Hz near the top of the band.
TEST_F(EffectsInTime, AtTheLowestRateTheSweepFollowsTheLineAcrossTheWholeBand) {
  generator_.selectSampleRate(0);
  generator_.startSweep(20.0f, 5000.0f, 50000);
  const auto signal = render(mixer(), 5.0);
  // Near the top of the band a cycle lasts 12 frames, and the 8-bit samples' rounding moves
  // each zero crossing by up to a fiftieth of a frame: the pitch is read over four cycles.
  const auto heard = cycles(signal);
  double worst = 0.0;
  for (std::size_t i = 0; i + 4 <= heard.size(); ++i) {
    const Cycle four{heard[i].start, heard[i + 3].end};
    if (four.start < 0.010 || four.end > 4.999) continue;
    worst = std::max(worst,
                     std::abs(cents(4.0 * four.frequency(), 20.0 + 996.0 * four.middle())));
  }
  EXPECT_LE(worst, 5.0) << "cents from the straight glide";
}

TEST_F(EffectsInTime, TheSweepEndsWhenItsDurationHasPassedOnTheOutputAndOnTheEndFrequency) {
  generator_.startSweep(100.0f, 1000.0f, 10000);  // one second
  for (int r = 0; r < 30; ++r) generator_.refresh();
  EXPECT_EQ(generator_.sweep().fields().ticksDone, 0) << "refreshes without time move nothing";

  render(mixer(), 0.95);
  generator_.refresh();
  EXPECT_TRUE(generator_.sweep().running());
  EXPECT_EQ(generator_.sweep().fields().ticksDone, 9);

  // Past its end the glide holds the end frequency until the next refresh ends the sweep.
  const auto held = render(mixer(), 0.2);
  const std::vector<float> lastPart(held.end() - 4800, held.end());
  const auto heldCycles = cycles(lastPart);
  ASSERT_FALSE(heldCycles.empty());
  EXPECT_NEAR(heldCycles.back().frequency(), 1000.0, 0.05);

  generator_.refresh();
  EXPECT_FALSE(generator_.sweep().running());
  EXPECT_EQ(generator_.state().frequency, 1000.0f);
  EXPECT_EQ(generator_.view().frequency, 1000.0);
  const auto after = render(mixer(), 0.2);
  const std::vector<float> settled(after.begin() + 4800, after.end());
  const auto endCycles = cycles(settled);
  ASSERT_FALSE(endCycles.empty());
  EXPECT_NEAR(1.0 / ((endCycles.back().end - endCycles.front().start) / endCycles.size()), 1000.0,
              0.01);
}

// A sweep's end is said once, with the frequency reached: when it runs out, or when End Sweep
// stops it on the way; nothing is said while it runs, nor when nothing was sweeping, nor when the
// hand on the rate bar takes over (the bar speaks for itself).
struct SweepEndCase {
  const char* name;
  double seconds;  // of output, the display refreshing every 0.1 s, before `end`
  std::function<void(Generator&)> end;
  OneShots expected;
};

void PrintTo(const SweepEndCase& c, std::ostream* os) { *os << c.name; }

class SweepEndSaid : public EffectsInTime, public ::testing::WithParamInterface<SweepEndCase> {};

TEST_P(SweepEndSaid, OnceWithTheFrequencyReached) {
  const SweepEndCase& c = GetParam();
  generator_.startSweep(200.0f, 1000.0f, 40000);  // 200 Hz a second for four seconds
  generator_.takeOneShots();
  int periods = 0;
  OneShots duringSweep;
  render(mixer(), c.seconds, [&] {
    if (++periods % 10 != 0) return;
    generator_.refresh();
    for (OneShot& o : generator_.takeOneShots()) duringSweep.push_back(std::move(o));
  });
  EXPECT_EQ(duringSweep, OneShots{}) << "nothing said before the end";
  c.end(generator_);
  EXPECT_EQ(generator_.takeOneShots(), c.expected);
  EXPECT_FALSE(generator_.sweep().running());
  render(mixer(), 0.3, [&] { generator_.refresh(); });
  EXPECT_EQ(generator_.takeOneShots(), OneShots{}) << "said once";
}

TEST_F(EffectsInTime, EndSweepWithNothingSweepingSaysNothing) {
  generator_.takeOneShots();
  generator_.endSweep();
  EXPECT_EQ(generator_.takeOneShots(), (OneShots{{OneShot::Kind::WriteSweepStart, "1000"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SweepEndSaid,
    ::testing::Values(
        SweepEndCase{"RunsOut", 3.9,
                     [](Generator& g) {
                       render(g.soundDevice().mixer(), 0.3);
                       g.refresh();  // the refresh that finds the end passed
                     },
                     {{OneShot::Kind::Announce, "Sweep ended at 1000.0 Hz"}}},
        SweepEndCase{"EndSweepHalfway", 2.0, [](Generator& g) { g.endSweep(); },
                     {{OneShot::Kind::Announce, "Sweep ended at 600.0 Hz"},
                      {OneShot::Kind::WriteSweepStart, "1000"}}},
        SweepEndCase{"HandOnTheRateBar", 2.0, [](Generator& g) { g.rateBarMoved(4800); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct StartCase {
  const char* name;
  std::int16_t bufferLength;  // 3: 32768 bytes hold 1000 Hz and 500 Hz alike; 2: a new buffer
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class SweepStart : public ::testing::TestWithParam<StartCase> {};

// The audio thread renders a period whenever the control thread hands it something, as a real
// output may at any moment of the control thread's work: the sweep's start stops wobbulation
// and brings a new buffer that waits for its samples, and whatever reaches the audio thread on
// the way sounds.
TEST_P(SweepStart, LeavesNoGapWhileTheAudioThreadRunsInTheMiddleOfIt) {
  Generator generator;
  generator.startUp([] { return SoundDevice::openOffline(kRate, 1); });
  Mixer& mixer = generator.soundDevice().mixer();
  std::vector<float> heard;
  const auto listen = [&] {
    const std::vector<float> period = test::renderExactly(mixer, 512);
    heard.insert(heard.end(), period.begin(), period.end());
  };
  mixer.setOnHandOver(listen);
  generator.switchOnOff(1);
  generator.wobbleDepthChanged(100);
  generator.wobbulationSwitched(true);
  generator.selectBufferLength(GetParam().bufferLength);
  heard.clear();
  for (int p = 0; p < 20; ++p) listen();

  generator.startSweep(100.0f, 1000.0f, kTenSeconds);
  for (int p = 0; p < 20; ++p) listen();
  mixer.setOnHandOver({});

  // A 100 Hz sine at half scale stays within 0.02 of 0 for about 6 frames at each crossing.
  int quietRun = 0;
  int longest = 0;
  for (const float x : heard) {
    quietRun = std::abs(x) < 0.02f ? quietRun + 1 : 0;
    longest = std::max(longest, quietRun);
  }
  EXPECT_LT(longest, 24) << "frames of silence at the sweep's start";
}

INSTANTIATE_TEST_SUITE_P(Buffers, SweepStart,
                         ::testing::Values(StartCase{"SameBuffer", 3}, StartCase{"NewBuffer", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- what moves ---

// The view says something moves while an effect that the display follows runs on the output's
// clock, and no longer once it stops; chop changes nothing shown and does not count.
struct MotionCase {
  const char* name;
  std::function<void(Generator&)> start;
  bool moves;
  std::function<void(Generator&)> stop;
};

void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }

void sweepOneSecond(Generator& g) { g.startSweep(200.0f, 400.0f, 10000); }

const MotionCase kMotions[] = {
    {"Wobbulation", [](Generator& g) { g.wobbulationSwitched(true); }, true,
     [](Generator& g) { g.wobbulationSwitched(false); }},
    {"Modulation", [](Generator& g) { g.modulationBarChanged(50); }, true,
     [](Generator& g) { g.modulationBarChanged(0); }},
    {"SweepRunsOut", sweepOneSecond, true,
     [](Generator& g) {
       render(g.soundDevice().mixer(), 1.0);
       g.refresh();
     }},
    {"EndSweep", sweepOneSecond, true, [](Generator& g) { g.endSweep(); }},
    {"Chop", [](Generator& g) { g.chopSwitched(true); }, false,
     [](Generator& g) { g.chopSwitched(false); }},
};

class Motion : public EffectsInTime, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(Motion, IsInTheViewWhileItRuns) {
  const MotionCase& c = GetParam();
  EXPECT_FALSE(generator_.view().moving) << "at rest";
  c.start(generator_);
  EXPECT_EQ(generator_.view().moving, c.moves);
  render(mixer(), 0.1);
  generator_.refresh();
  EXPECT_EQ(generator_.view().moving, c.moves) << "after a refresh";
  c.stop(generator_);
  EXPECT_FALSE(generator_.view().moving) << "stopped";
}

INSTANTIATE_TEST_SUITE_P(Effects, Motion, ::testing::ValuesIn(kMotions),
                         [](const auto& info) { return std::string(info.param.name); });

// --- wobbulation ---

// The ideal triangle of depth 100 (1 %) at 1000 Hz: from the centre rising, 1 % in 100 ms.
double wobbleLine(double t) {
  const double phase = std::fmod(t / 0.4 + 0.25, 1.0);  // 0 at the lowest point
  const double rise = phase < 0.5 ? 2.0 * phase : 2.0 - 2.0 * phase;
  return 1000.0 * (0.99 + 0.02 * rise);
}

class WobbleSwing : public EffectsInTime, public ::testing::WithParamInterface<RefreshPace> {};

TEST_P(WobbleSwing, FollowsTheTriangleInsideTheBandShown) {
  generator_.wobbleDepthChanged(100);
  ASSERT_EQ(generator_.view().wobbulation.lblFreqLow, "990.0");
  ASSERT_EQ(generator_.view().wobbulation.lblFreqHigh, "1010.0");
  generator_.wobbulationSwitched(true);
  int periods = 0;
  const auto signal = render(mixer(), 1.2, [&] {
    const int every = GetParam().periodsPerRefresh;
    if (every > 0 && ++periods % every == 0) {
      generator_.refresh();
      generator_.levelChanged(50);  // a rebuild re-centres the swing
    }
  });
  double worst = 0.0, lowest = 2000.0, highest = 0.0;
  for (const Cycle& c : cycles(signal)) {
    worst = std::max(worst, std::abs(cents(c.frequency(), wobbleLine(c.middle()))));
    lowest = std::min(lowest, c.frequency());
    highest = std::max(highest, c.frequency());
  }
  EXPECT_LE(worst, 1.0) << "cents from the ideal triangle";
  EXPECT_NEAR(highest, 1010.0, 0.2);
  EXPECT_NEAR(lowest, 990.0, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Refreshes, WobbleSwing,
                         ::testing::Values(RefreshPace{"HeldBack", 0},
                                           RefreshPace{"EveryPeriod", 1},
                                           RefreshPace{"Late", 37}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- amplitude modulation ---

struct EnvelopeCase {
  std::int16_t bar;
  double seconds;  // rendered: at least two whole periods
};

void PrintTo(const EnvelopeCase& c, std::ostream* os) { *os << "bar " << c.bar; }

class ModulationEnvelope : public EffectsInTime,
                           public ::testing::WithParamInterface<EnvelopeCase> {};

// The envelope that steps of 0.2 / (101 - bar) every millisecond make: from +1 falling, a
// triangle of period 20 ms x (101 - bar), here at level 0.5.
double envelopeLine(double t, std::int16_t bar) {
  const double period = 0.02 * (101 - bar);
  const double phase = std::fmod(t / period, 1.0);  // 0 at the top
  return 0.5 * (phase < 0.5 ? 1.0 - 4.0 * phase : -3.0 + 4.0 * phase);
}

TEST_P(ModulationEnvelope, FollowsTheTriangleOfTheBarsSpeedWithTheTimerHeldBack) {
  const EnvelopeCase& c = GetParam();
  generator_.modulationBarMoved(c.bar);
  const auto signal = render(mixer(), c.seconds);
  // The 1000 Hz carrier has 48 frames a cycle and, after the fixture's 50 whole cycles, starts
  // each one on a capture frame that is a multiple of 48: a cycle's signed amplitude is its
  // projection on the sine.
  constexpr int kCycle = 48;
  double worst = 0.0;
  double power = 0.0, error = 0.0;
  for (std::size_t start = 0; start + kCycle <= signal.size(); start += kCycle) {
    double along = 0.0, meant = 0.0;
    for (int n = 0; n < kCycle; ++n) {
      const double carrier = std::sin(2.0 * std::numbers::pi * n / kCycle);
      const double envelope = envelopeLine(static_cast<double>(start + n) / kRate, c.bar);
      along += signal[start + n] * carrier;
      meant += envelope;
      // Against the ideal AM tone with this envelope, frame by frame.
      const double ideal = envelope * carrier;
      power += ideal * ideal;
      error += (signal[start + n] - ideal) * (signal[start + n] - ideal);
    }
    worst = std::max(worst, std::abs(2.0 * along / kCycle - meant / kCycle));
  }
  EXPECT_LE(worst, 0.01) << "largest distance from the envelope, at level 0.5";
  EXPECT_LE(10.0 * std::log10(error / power), -40.0)
      << "dB of what differs from ideal AM (the 8-bit samples alone leave -43)";
}

INSTANTIATE_TEST_SUITE_P(Bars, ModulationEnvelope,
                         ::testing::Values(EnvelopeCase{1, 4.2}, EnvelopeCase{50, 2.1},
                                           EnvelopeCase{100, 0.5}));

TEST_F(EffectsInTime, ModulationRebuildsNothingAndTheRefreshOnlyRedraws) {
  generator_.modulationBarMoved(100);
  const auto samplesBefore = mixer().voiceSamples();
  const std::vector<float> before(samplesBefore.begin(), samplesBefore.end());
  const GeneratorView first = generator_.view();
  int traceMoves = 0;
  for (int r = 0; r < 50; ++r) {
    const GeneratorView shown = generator_.view();
    render(mixer(), 0.02);
    generator_.refresh();
    GeneratorView expected = shown;
    expected.trace.ampFactor = generator_.state().ampFactor;
    EXPECT_EQ(generator_.view(), expected) << "only the trace's factor follows the envelope";
    traceMoves += generator_.view().trace != shown.trace ? 1 : 0;
  }
  const auto samplesAfter = mixer().voiceSamples();
  EXPECT_EQ(std::vector<float>(samplesAfter.begin(), samplesAfter.end()), before);
  EXPECT_GE(traceMoves, 45) << "the trace follows the envelope on (almost) every refresh";
  EXPECT_EQ(generator_.view().wheels, first.wheels);
  EXPECT_GE(generator_.state().ampFactor, -1.0f);
  EXPECT_LE(generator_.state().ampFactor, 1.0f);
}

}  // namespace
}  // namespace vexa::effects_in_time_tests
