// The steady tone as heard, at frequencies that are not "round": at every sample rate and
// buffer length it sounds at the frequency shown, at its level, as clean as the ideal loop of
// 8-bit samples (the whole cycles of a sine at full scale, computed here), with nothing beside
// it that the ideal loop does not hold and its images far down. Rendered from the generator's
// own mixer at 48000 frames a second.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Rendering.h"
#include "SignalAnalysis.h"
#include "common/Rounding.h"
#include "engine/Generator.h"

namespace vexa::tone_fidelity_tests {
namespace {

constexpr int kDeviceRate = 48000;
constexpr std::int32_t kRates[] = {11025, 22050, 24000, 48000};
constexpr std::int32_t kLengths[] = {4096, 8192, 16384, 32768};

class TonePlayer {
 public:
  TonePlayer() {
    generator_.startUp([] { return SoundDevice::openOffline(kDeviceRate, 1); });
    generator_.switchOnOff(1);
  }
  // Sets the tone up as the window would; false when the generator refuses it.
  bool play(float frequency, int rateIndex, int lengthIndex, std::int16_t level = 50,
            std::int16_t shape = 0) {
    generator_.enterFrequency(1000.0f);  // a tone every rate carries, so no switch is refused
    generator_.selectSampleRate(static_cast<std::int16_t>(rateIndex));
    generator_.selectBufferLength(static_cast<std::int16_t>(lengthIndex));
    generator_.levelChanged(level);
    generator_.selectShape(shape);
    return generator_.enterFrequency(frequency);
  }
  std::vector<float> listen(int frames) {
    return test::renderFrames(generator_.soundDevice().mixer(), frames);
  }

 private:
  Generator generator_;
};

// The ideal loop for the tone at half level, played at its own rate for `seconds`, and the
// pitch that loop has.
struct IdealLoop {
  std::vector<float> frames;
  double pitch = 0.0;
};

IdealLoop idealLoop(float frequency, std::int32_t rate, std::int32_t length, double seconds) {
  const ToneLayout layout = *toneLayout(frequency, rate, length);
  IdealLoop ideal;
  ideal.pitch = static_cast<double>(layout.cycles) * rate / layout.count;
  const auto frames = static_cast<std::size_t>(seconds * rate);
  for (std::size_t i = 0; i < frames; ++i) {
    const auto at = static_cast<std::int64_t>(i % static_cast<std::size_t>(layout.count));
    const double turns = static_cast<double>(layout.cycles * at % layout.count) / layout.count;
    const double byte = roundHalfEven((std::sin(2.0 * std::numbers::pi * turns) + 1.0) * 127.5);
    ideal.frames.push_back(static_cast<float>(0.5 * (byte - 128.0) / 128.0));
  }
  return ideal;
}

// The largest of the lines n loops to either side of the tone (n = 1 to 3) that the signal's
// length resolves, relative to the tone, in dB; -200 when it resolves none. A seam in the loop
// puts its lines exactly there.
double besideTheTone(std::span<const float> signal, double sampleRate, double tone,
                     double loopRate) {
  const double seconds = static_cast<double>(signal.size()) / sampleRate;
  const double toneAmplitude = test::windowedAmplitude(signal, sampleRate, tone);
  double largest = -200.0;
  for (int n = 1; n <= 3; ++n) {
    const double away = n * loopRate;
    if (away < 8.0 / seconds || away > tone / 2.0) continue;
    for (const double at : {tone - away, tone + away}) {
      largest = std::max(
          largest, test::toDb(test::windowedAmplitude(signal, sampleRate, at) / toneAmplitude));
    }
  }
  return largest;
}

// A tone and the sample rate it is built at (an index into kRates).
struct ToneAt {
  float frequency;
  int rateIndex;
};

void PrintTo(const ToneAt& c, std::ostream* os) {
  *os << c.frequency << " Hz at " << kRates[c.rateIndex];
}

class ToneFidelity : public ::testing::TestWithParam<ToneAt> {};

TEST_P(ToneFidelity, EveryBufferLengthSoundsTheIdealLoopAtThePitchShown) {
  const ToneAt& c = GetParam();
  const std::int32_t rate = kRates[c.rateIndex];
  // Half a second, and at least eight cycles.
  const double seconds = std::max(0.5, 8.0 / c.frequency);
  for (int lengthIndex = 0; lengthIndex < 4; ++lengthIndex) {
    SCOPED_TRACE(::testing::Message() << kLengths[lengthIndex] << " bytes");
    TonePlayer player;
    ASSERT_TRUE(player.play(c.frequency, c.rateIndex, lengthIndex));
    const std::vector<float> heard =
        player.listen(static_cast<int>(std::lround(seconds * kDeviceRate)));
    const IdealLoop ideal = idealLoop(c.frequency, rate, kLengths[lengthIndex], seconds);

    const double pitch = test::measurePitch(heard, kDeviceRate, c.frequency);
    EXPECT_NEAR((pitch / c.frequency - 1.0) * 1e6, 0.0, 1.0) << "ppm; heard " << pitch;
    const double amplitude = test::amplitudeAt(heard, kDeviceRate, c.frequency);
    EXPECT_NEAR(test::toDb(amplitude / 0.5), 0.0, 0.1) << "level";
    const double thdN = test::thdPlusNoiseDb(heard, kDeviceRate, c.frequency);
    const double idealThdN = test::thdPlusNoiseDb(ideal.frames, rate, ideal.pitch);
    EXPECT_LE(thdN, idealThdN + 0.5) << "THD+N against the ideal loop's";

    const double loopRate =
        c.frequency / toneLayout(c.frequency, rate, kLengths[lengthIndex])->cycles;
    const double idealBeside = besideTheTone(ideal.frames, rate, ideal.pitch, loopRate);
    EXPECT_LE(besideTheTone(heard, kDeviceRate, c.frequency, loopRate),
              std::max(idealBeside + 1.0, -90.0))
        << "lines beside the tone";
    if (rate < kDeviceRate && rate - c.frequency < kDeviceRate / 2.0) {
      const double image = test::windowedAmplitude(heard, kDeviceRate, rate - c.frequency);
      EXPECT_LT(test::toDb(image / amplitude), -90.0) << "the image at " << rate - c.frequency;
    }
  }
}

std::vector<ToneAt> fidelityCases() {
  std::vector<ToneAt> cases;
  for (const float f : {7.7f, 440.0f, 997.0f, 3150.0f, 5000.1f, 9999.9f}) {
    for (int r = 0; r < 4; ++r) {
      if (carriesTone(kRates[r], f)) cases.push_back({f, r});
    }
  }
  // The highest tone of the lowest rate.
  cases.push_back({static_cast<float>(highestTone(11025)), 0});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, ToneFidelity, ::testing::ValuesIn(fidelityCases()));

TEST(ToneFidelityLowest, TheTenthOfAHertzSoundsAtItsPitch) {
  TonePlayer player;
  ASSERT_TRUE(player.play(0.1f, 3, 2));
  const std::vector<float> heard = player.listen(10 * kDeviceRate);  // one whole cycle
  EXPECT_NEAR((test::measurePitch(heard, kDeviceRate, 0.1f) / 0.1f - 1.0) * 1e6, 0.0, 1.0) << "ppm";
  EXPECT_NEAR(test::toDb(test::amplitudeAt(heard, kDeviceRate, 0.1f) / 0.5), 0.0, 0.1);
}

// The level is a gain on the full-scale samples: the quietest level is as clean as half level,
// and every level sounds as loud as the knob says.
class ToneLevel : public ::testing::TestWithParam<ToneAt> {};

TEST_P(ToneLevel, TheQuietestLevelIsAsCleanAsHalfLevel) {
  const ToneAt& c = GetParam();
  double halfThdN = 0.0;
  for (const std::int16_t knob : {50, 1, 100}) {
    SCOPED_TRACE(::testing::Message() << "level " << knob);
    TonePlayer player;
    ASSERT_TRUE(player.play(c.frequency, c.rateIndex, 0, knob));
    const std::vector<float> heard = player.listen(kDeviceRate / 2);
    EXPECT_NEAR(test::toDb(test::amplitudeAt(heard, kDeviceRate, c.frequency) / (knob / 100.0)),
                0.0, 0.1);
    const double thdN = test::thdPlusNoiseDb(heard, kDeviceRate, c.frequency);
    if (knob == 50) halfThdN = thdN;
    EXPECT_NEAR(thdN, halfThdN, 3.0) << "THD+N against half level's " << halfThdN;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ToneLevel,
                         ::testing::Values(ToneAt{997.0f, 3}, ToneAt{440.0f, 1},
                                           ToneAt{3150.0f, 0}));

// Every shape sounds at the pitch shown; the square, the sawtooth and the ramp hold nothing but
// harmonics:
// where a shape computed sample by sample would fold its harmonics above the rate's Nyquist
// frequency back to other pitches, nothing sounds above -55 dBc, nor above what the 8-bit sine
// itself has there (a tone of few samples a cycle, 3150 Hz at 11025, has its rounding errors
// on few lines, which fold as well).
class ToneShape : public ::testing::TestWithParam<ToneAt> {};

TEST_P(ToneShape, SoundsAtThePitchShownWithNothingButHarmonics) {
  const ToneAt& c = GetParam();
  const double rate = kRates[c.rateIndex];
  const double seconds = 0.5;
  const int firstAbove = static_cast<int>(rate / 2.0 / c.frequency) + 1;
  // dBc at each folded harmonic from firstAbove on, the sine's.
  std::vector<double> sineFolds(static_cast<std::size_t>(3 * firstAbove), 0.0);
  for (const std::int16_t shape : {0, 1, 2, 3}) {
    SCOPED_TRACE(::testing::Message() << "shape " << shape);
    TonePlayer player;
    ASSERT_TRUE(player.play(c.frequency, c.rateIndex, 1, 50, shape));
    const std::vector<float> heard = player.listen(static_cast<int>(seconds * kDeviceRate));
    EXPECT_NEAR((test::measurePitch(heard, kDeviceRate, c.frequency) / c.frequency - 1.0) * 1e6,
                0.0, 1.0)
        << "ppm";
    const double fundamental = test::windowedAmplitude(heard, kDeviceRate, c.frequency);
    for (int k = firstAbove; k < 4 * firstAbove; ++k) {
      const double folded = std::abs(std::remainder(k * c.frequency, rate));
      const double nearestHarmonic = std::round(folded / c.frequency) * c.frequency;
      if (std::abs(folded - nearestHarmonic) < 8.0 / seconds) continue;
      const double dBc =
          test::toDb(test::windowedAmplitude(heard, kDeviceRate, folded) / fundamental);
      double& sine = sineFolds[static_cast<std::size_t>(k - firstAbove)];
      if (shape == 0) {
        sine = dBc;
        continue;
      }
      EXPECT_LT(dBc, std::max(-55.0, sine + 3.0))
          << "harmonic " << k << " folded to " << folded << " Hz; the sine has " << sine;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ToneShape,
                         ::testing::Values(ToneAt{5000.0f, 3}, ToneAt{997.0f, 1},
                                           ToneAt{997.0f, 2},
                                           ToneAt{3150.0f, 0}, ToneAt{1234.5f, 2},
                                           ToneAt{5071.5f, 0}));

}  // namespace
}  // namespace vexa::tone_fidelity_tests
