// The loop of a tone: how many samples, how many cycles, and what each sample holds.
#include "engine/ToneSynthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "audio/AudioFormat.h"
#include "common/Rounding.h"

namespace vexa {
namespace {

struct LayoutCase {
  double frequency;
  std::int32_t rate;
  std::int32_t requested;
  ToneLayout layout;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, WholeCyclesThatFitTheRequest) {
  const auto& c = GetParam();
  EXPECT_EQ(toneLayout(c.frequency, c.rate, c.requested), c.layout);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Layout,
    ::testing::Values(LayoutCase{1, 48000, 16384, {48000, 1}},       // one cycle, longer than asked
                      LayoutCase{440, 48000, 16384, {16364, 150}},   // n 109
                      LayoutCase{1000, 48000, 16384, {16368, 341}},  // n 48
                      LayoutCase{1000, 11025, 16384, {16416, 1489}},   // n 11 from 11.025
                      LayoutCase{50, 48000, 4096, {3840, 4}},          // n 960
                      LayoutCase{0.1f, 48000, 16384, {480000, 1}},     // the lowest selector tone
                      LayoutCase{24000, 48000, 4096, {4096, 2048}},    // two samples a cycle
                      LayoutCase{40000, 48000, 4096, {4915, 4096}}));  // 1.2 rounds to one

TEST(LayoutNoTone, NothingForNoFrequencyOrACycleShorterThanASample) {
  for (const double f : {0.0, -1.0, std::nan(""), -std::numeric_limits<double>::infinity(), 96000.0,
                         97000.0, 1e30}) {
    EXPECT_FALSE(toneLayout(f, 48000, 16384).has_value()) << f;
  }
}

TEST(PitchTrim, MakesUpTheLoopsOwnPitchToTheFrequencyAskedFor) {
  EXPECT_EQ(toneLayout(1000, 48000, 16384)->pitchTrim(1000, 48000), 1.0) << "48 samples a cycle";
  // 440 Hz: 150 cycles in 16364 samples sound 439.9941 Hz at 48000 a second.
  const ToneLayout layout = *toneLayout(440, 48000, 16384);
  EXPECT_NEAR(layout.pitchTrim(440, 48000) * 150 * 48000 / 16364, 440.0, 1e-9);
}

// The sample the loop must hold for a waveform value: full scale, ties to even.
int fullScale(double x) {
  return static_cast<int>(roundHalfEven((x + 1.0) * 127.5));
}

struct ToneCase {
  float frequency;
  std::int32_t rate;
  std::int32_t requested;
};

void PrintTo(const ToneCase& c, std::ostream* os) {
  *os << c.frequency << " Hz at " << c.rate << ", " << c.requested << " bytes";
}

std::vector<std::uint8_t> synthesize(const ToneCase& c, std::int16_t shape) {
  const ToneLayout layout = toneLayout(c.frequency, c.rate, c.requested).value();
  ToneSynthesizer synthesizer;
  const std::span<const std::uint8_t> samples = synthesizer.loop(layout, c.rate, shape);
  EXPECT_EQ(samples.size(), static_cast<std::size_t>(layout.count));
  return {samples.begin(), samples.end()};
}

// The cases cover loops whose cycles and count share a divisor and loops where they share none.
const auto kTones = ::testing::Values(ToneCase{1000, 48000, 16384}, ToneCase{440, 48000, 32768},
                                      ToneCase{997, 48000, 4096}, ToneCase{31.347f, 11025, 4096},
                                      ToneCase{5000.1f, 22050, 8192}, ToneCase{50, 24000, 4096},
                                      ToneCase{0.1f, 11025, 4096});

// The loop holds exactly its cycles, each sample the value of its own phase, cycles * i / count
// of a cycle in, at full scale: the sine as it stands, the square band-limited, so on the sine's
// side of 0 wherever the sine is clear of it, and half way up its rising jump at the start.
class SeamlessLoop : public ::testing::TestWithParam<ToneCase> {};

TEST_P(SeamlessLoop, EverySampleSitsAtItsPhaseOfTheWholeCycles) {
  const ToneCase& c = GetParam();
  const ToneLayout layout = *toneLayout(c.frequency, c.rate, c.requested);
  const std::vector<std::uint8_t> sine = synthesize(c, 0);
  const std::vector<std::uint8_t> square = synthesize(c, 1);
  for (std::int32_t i = 0; i < layout.count; ++i) {
    const double turns =
        static_cast<double>(static_cast<std::int64_t>(layout.cycles) * i % layout.count) /
        layout.count;
    const double x = std::sin(2.0 * std::numbers::pi * turns);
    const auto at = static_cast<std::size_t>(i);
    // A sample whose phase falls on a tie of the 8-bit steps may round either way.
    ASSERT_NEAR(sine[at], fullScale(x), 1) << i;
    if (std::abs(x) > 0.2) {
      ASSERT_EQ(square[at] > 128, x > 0) << i;
    }
  }
  EXPECT_EQ(sine[0], 128);
  EXPECT_EQ(square[0], 128) << "the square's first sample lies half way up its jump";
}

INSTANTIATE_TEST_SUITE_P(Table, SeamlessLoop, kTones);

// The sawtooth and the ramp hold the harmonics of the ideal shape up to the highest tone the
// rate carries and nothing else: against the Fourier series summed term by term.
class BandLimitedShape : public ::testing::TestWithParam<ToneCase> {};

TEST_P(BandLimitedShape, IsTheFourierSeriesUpToTheHighestTone) {
  const ToneCase& c = GetParam();
  const ToneLayout layout = *toneLayout(c.frequency, c.rate, c.requested);
  const double highest = highestTone(c.rate) / c.rate;
  // The fundamental at least: the loop of the highest tone may sound a hair above it.
  const int harmonics = std::max(1, static_cast<int>(highest * layout.count / layout.cycles));
  for (const std::int16_t shape : {2, 3}) {
    std::vector<double> x(static_cast<std::size_t>(layout.count));
    for (std::int32_t i = 0; i < layout.count; ++i) {
      const double phase =
          2.0 * std::numbers::pi *
          static_cast<double>(static_cast<std::int64_t>(layout.cycles) * i % layout.count) /
          layout.count;
      double sum = 0.0;
      for (int k = 1; k <= harmonics; ++k) {
        if (shape == 2) {
          sum += (k % 2 == 0 ? -2.0 : 2.0) / (std::numbers::pi * k) * std::sin(k * phase);
        } else if (k % 2 == 1) {
          sum += (k % 4 == 3 ? -8.0 : 8.0) / (std::numbers::pi * std::numbers::pi * k * k) *
                 std::sin(k * phase);
        }
      }
      x[static_cast<std::size_t>(i)] = sum;
    }
    const double largest = std::abs(*std::max_element(
        x.begin(), x.end(), [](double a, double b) { return std::abs(a) < std::abs(b); }));
    const std::vector<std::uint8_t> samples = synthesize(c, shape);
    for (std::size_t i = 0; i < x.size(); ++i) {
      ASSERT_NEAR(samples[i], fullScale(x[i] / largest), 1) << "shape " << shape << " at " << i;
    }
    EXPECT_EQ(*std::max_element(samples.begin(), samples.end()) -
                  *std::min_element(samples.begin(), samples.end()),
              255)
        << "full scale, shape " << shape;
  }
}

// Term by term costs cycles times harmonics: the lowest tone is left to the sound tests.
INSTANTIATE_TEST_SUITE_P(Table, BandLimitedShape,
                         ::testing::Values(ToneCase{1000, 48000, 16384}, ToneCase{997, 48000, 4096},
                                           ToneCase{5000, 48000, 4096},
                                           ToneCase{5000.1f, 22050, 8192},
                                           ToneCase{50, 24000, 4096},
                                           // the highest tone, whose loop sounds a hair above it
                                           ToneCase{5071.5f, 11025, 32768}));

TEST(Synthesizer, RebuildsWhenTheToneChangesAndOnlyThen) {
  ToneSynthesizer synthesizer;
  const ToneLayout a = *toneLayout(1000, 48000, 4096);
  const ToneLayout b = *toneLayout(997, 48000, 4096);
  const auto copy = [](std::span<const std::uint8_t> s) {
    return std::vector<std::uint8_t>(s.begin(), s.end());
  };
  const std::vector<std::uint8_t> first = copy(synthesizer.loop(a, 48000, 0));
  EXPECT_NE(copy(synthesizer.loop(b, 48000, 0)), first);
  EXPECT_EQ(copy(synthesizer.loop(a, 48000, 0)), first);
  EXPECT_NE(copy(synthesizer.loop(a, 48000, 1)), first) << "a new shape is a new tone";
}

// The ideal shapes the oscilloscope draws, at 48 steps a cycle.
double phaseOf(int i) {
  return i * kTwoPi / 48;
}

TEST(Waveform, EveryShapeStartsAtZeroAndRisesExceptTheSquare) {
  for (const std::int16_t shape : {0, 2, 3}) {
    EXPECT_EQ(waveformAt(shape, 0), 0.0) << shape;
    EXPECT_GT(waveformAt(shape, phaseOf(1)), 0.0) << shape;
  }
  EXPECT_EQ(waveformAt(1, 0), 1.0) << "the square starts at its positive extreme";
}

TEST(Waveform, SawtoothRisesThroughTheCycleThenFallsAtOnce) {
  double previous = waveformAt(2, 0);
  int falls = 0;
  for (int i = 1; i < 48 * 3; ++i) {
    const double x = waveformAt(2, phaseOf(i));
    ASSERT_GE(x, -1.0);
    ASSERT_LE(x, 1.0);
    if (x < previous) {
      ++falls;
      EXPECT_GT(previous - x, 1.9) << "falls back in one step, at " << i;
    } else {
      EXPECT_NEAR(x - previous, 2.0 / 48, 1e-9) << "rises linearly, at " << i;
    }
    previous = x;
  }
  EXPECT_EQ(falls, 3);
}

TEST(Waveform, RampIsASymmetricTriangleInPhaseWithTheSine) {
  const double expected[] = {0.0, 1.0, 0.0, -1.0};  // at 0, 1/4, 1/2, 3/4 of the cycle
  for (int q = 0; q < 4; ++q) EXPECT_NEAR(waveformAt(3, phaseOf(q * 12)), expected[q], 1e-12) << q;
  for (int i = 0; i < 48; ++i) {
    EXPECT_NEAR(waveformAt(3, phaseOf(i)), -waveformAt(3, phaseOf(i + 24)), 1e-12) << i;
  }
}

// The samples do not depend on the floating-point rounding mode, which a library loaded into
// the process may leave changed: each shape of a tone is built anew in each mode.
class SynthesizerRoundingMode : public ::testing::TestWithParam<int> {};

TEST_P(SynthesizerRoundingMode, SameSamplesAsRoundingToNearest) {
  const ToneCase tone{997, 48000, 4096};
  for (const std::int16_t shape : {0, 1, 2, 3}) {
    const std::vector<std::uint8_t> toNearest = synthesize(tone, shape);
    ASSERT_EQ(std::fesetround(GetParam()), 0);
    const std::vector<std::uint8_t> inMode = synthesize(tone, shape);
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(inMode, toNearest) << "shape " << shape;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, SynthesizerRoundingMode,
                         ::testing::Values(FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO));

}  // namespace
}  // namespace vexa
