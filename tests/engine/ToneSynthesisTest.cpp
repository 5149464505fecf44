// The sample count and sample values of a tone.
#include "engine/ToneSynthesis.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <vector>

#include "common/Rounding.h"

namespace vexa {
namespace {

struct CountCase {
  double frequency;
  std::int32_t rate;
  std::int32_t requested;
  std::int32_t count;
};

class SampleCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(SampleCount, WholeCyclesThatFitTheRequest) {
  const auto& c = GetParam();
  EXPECT_EQ(sampleCount(c.frequency, c.rate, c.requested), c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SampleCount,
    ::testing::Values(CountCase{1, 48000, 16384, 48000},      // one cycle, longer than asked
                      CountCase{440, 48000, 16384, 16364},    // n 109, 150 cycles
                      CountCase{1000, 48000, 16384, 16368},   // n 48, 341 cycles
                      CountCase{1000, 11025, 16384, 16416},   // n 11 rounded down from 11.025
                      CountCase{50, 48000, 4096, 3840},       // n 960, 4 cycles
                      CountCase{0.1f, 48000, 16384, 480000},  // the lowest selector frequency
                      CountCase{24000, 48000, 4096, 4096},    // two samples a cycle
                      CountCase{40000, 48000, 4096, 4915}));  // 1.2 rounds to one sample a cycle

TEST(SampleCountNoTone, NothingForNoFrequencyOrACycleShorterThanASample) {
  for (const double f : {0.0, -1.0, std::nan(""), -std::numeric_limits<double>::infinity(),
                         96000.0, 97000.0, 1e30}) {
    EXPECT_FALSE(sampleCount(f, 48000, 16384).has_value()) << f;
  }
}

struct ValueCase {
  float ampFactor;
  double x;
  float level;
  int sample;
};

class SampleValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(SampleValue, CentredOn128WithTiesToEven) {
  const auto& c = GetParam();
  EXPECT_EQ(sampleValue(c.ampFactor, c.x, c.level), c.sample);
}

INSTANTIATE_TEST_SUITE_P(Table, SampleValue,
                         ::testing::Values(ValueCase{1, 0, 1, 128}, ValueCase{1, 0, 0.5f, 128},
                                           ValueCase{1, 1, 1, 255}, ValueCase{1, -1, 1, 0},
                                           ValueCase{1, 1, 0.5f, 191}, ValueCase{1, -1, 0.5f, 64},
                                           ValueCase{1, 1, 0, 128}, ValueCase{1, -1, 0, 128},
                                           ValueCase{-1, 1, 1, 0}, ValueCase{0, 1, 1, 128},
                                           ValueCase{-0.4f, 1, 0.5f, 102}));

TEST(Waveform, EveryShapeStartsAtZeroAndRisesExceptTheSquare) {
  const double step = phaseStep(1000, 48000);  // 48 samples a cycle
  for (const std::int16_t shape : {0, 2, 3}) {
    EXPECT_EQ(waveformValue(shape, 0, step), 0.0) << shape;
    EXPECT_GT(waveformValue(shape, 1, step), 0.0) << shape;
  }
  EXPECT_EQ(waveformValue(1, 0, step), 1.0) << "the square's first sample is the positive extreme";
}

TEST(Waveform, SawtoothRisesThroughTheCycleThenFallsAtOnce) {
  const double step = phaseStep(1000, 48000);
  double previous = waveformValue(2, 0, step);
  int falls = 0;
  for (int i = 1; i < 48 * 3; ++i) {
    const double x = waveformValue(2, i, step);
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
  const double step = phaseStep(1000, 48000);
  const double expected[] = {0.0, 1.0, 0.0, -1.0};  // at 0, 1/4, 1/2, 3/4 of the cycle
  for (int q = 0; q < 4; ++q) EXPECT_NEAR(waveformValue(3, q * 12, step), expected[q], 1e-12) << q;
  for (int i = 0; i < 48; ++i) {
    EXPECT_NEAR(waveformValue(3, i, step), -waveformValue(3, i + 24, step), 1e-12) << i;
  }
}

TEST(Waveform, SquareFollowsTheSignOfTheSine) {
  const double step = phaseStep(440, 22050);
  for (int i = 0; i < 2000; ++i) {
    const double s = std::sin(i * step);
    EXPECT_EQ(waveformValue(1, i, step), s < 0 ? -1.0 : 1.0) << i;
  }
}

// The fast synthesizer against the plain formula: every sample identical, including after the
// cached waveform is reused with a new factor and replaced by a new tone.
struct ToneCase {
  float frequency;
  std::int32_t rate;
  std::int32_t requested;
  std::int16_t shape;
};

class SynthesizerBitExact : public ::testing::TestWithParam<ToneCase> {};

TEST_P(SynthesizerBitExact, MatchesTheFormula) {
  const auto& c = GetParam();
  const std::int32_t count = sampleCount(c.frequency, c.rate, c.requested).value();
  const double step = c.frequency * 6.28318530717958 / c.rate;
  ToneSynthesizer synthesizer;
  std::vector<std::uint8_t> samples(static_cast<std::size_t>(count));
  for (const float level : {1.0f, 0.5f, 0.37f, 0.0f}) {
    for (const float ampFactor : {1.0f, -1.0f, 0.2f, -0.6000001f, 0.0f}) {
      synthesizer.fill(samples, c.frequency, c.rate, c.shape, ampFactor, level);
      for (std::int32_t i = 0; i < count; ++i) {
        const double x = waveformValue(c.shape, i, step);
        const auto expected = static_cast<std::uint8_t>(
            roundHalfEven((static_cast<double>(ampFactor) * x * level + 1.0) * 127.5));
        ASSERT_EQ(samples[static_cast<std::size_t>(i)], expected)
            << "i " << i << " level " << level << " factor " << ampFactor;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SynthesizerBitExact,
                         ::testing::Values(ToneCase{1000, 48000, 16384, 0},
                                           ToneCase{440, 48000, 32768, 0},
                                           ToneCase{31.347f, 11025, 4096, 0},
                                           ToneCase{9999.9f, 22050, 8192, 1},
                                           ToneCase{123.4f, 24000, 16384, 2},
                                           ToneCase{2205.9f, 48000, 32768, 3},
                                           ToneCase{0.1f, 11025, 4096, 0}));

// The samples do not depend on the floating-point rounding mode, which a library loaded into
// the process may leave changed: the same tone is rebuilt from its kept waveform in each mode.
class SynthesizerRoundingMode : public ::testing::TestWithParam<int> {};

TEST_P(SynthesizerRoundingMode, SameSamplesAsRoundingToNearest) {
  ToneSynthesizer synthesizer;
  std::vector<std::uint8_t> toNearest(960), inMode(960);  // 20 cycles of 1 kHz at 48 kHz
  synthesizer.fill(toNearest, 1000.0, 48000, 0, 1.0f, 0.5f);
  ASSERT_EQ(std::fesetround(GetParam()), 0);
  synthesizer.fill(inMode, 1000.0, 48000, 0, 1.0f, 0.5f);
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(inMode, toNearest);
}

INSTANTIATE_TEST_SUITE_P(Modes, SynthesizerRoundingMode,
                         ::testing::Values(FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO));

}  // namespace
}  // namespace vexa
