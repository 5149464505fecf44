// The generator's tone as heard: rendered from its mixer, and captured from the real output.
#include <gtest/gtest.h>

#include <memory>

#include "DiskCapture.h"
#include "OutputWait.h"
#include "Rendering.h"
#include "SignalAnalysis.h"
#include "audio/Mixer.h"
#include "engine/Generator.h"

namespace vexa {
namespace {

class GeneratorSound : public ::testing::Test {
 protected:
  GeneratorSound() {
    generator_.startUp([] { return SoundDevice::openOffline(48000, 1); });
    generator_.switchOnOff(1);
  }
  std::vector<float> capture() {
    return test::renderFrames(generator_.soundDevice().mixer(), 48000);
  }

  Generator generator_;
};

TEST_F(GeneratorSound, StartUpToneIs1000HzAtHalfScale) {
  const auto out = capture();
  EXPECT_NEAR(test::measureFrequency(out, 48000), 1000.0, 0.01);
  EXPECT_NEAR(test::peak(out), 0.5, 0.01);
}

TEST_F(GeneratorSound, AttenuationLowersTheLevelByItsDecibels) {
  const double full = test::rms(capture());
  const double expected[] = {0, -10, -20, -30};
  for (std::int16_t i = 1; i <= 3; ++i) {
    generator_.selectAttenuation(i);
    EXPECT_NEAR(test::toDb(test::rms(capture()) / full), expected[i], 0.05) << i;
  }
}

TEST_F(GeneratorSound, TwiceTheOwnRateDoublesThePitchAndZeroRestoresIt) {
  SoundBuffer& buffer = *generator_.soundBuffer();
  buffer.setFrequency(96000);
  EXPECT_NEAR(test::measureFrequency(capture(), 48000), 2000.0, 0.02);
  buffer.setFrequency(0);
  EXPECT_NEAR(test::measureFrequency(capture(), 48000), 1000.0, 0.01);
}

TEST_F(GeneratorSound, AnOutputReopenedAt44100StereoCarriesTheToneOn) {
  // A lost output comes back in another format: SoundDevice::reopen hands the mixer the rate
  // and channel count the new output offers, while nothing renders.
  generator_.selectAttenuation(1);
  SoundBuffer* buffer = generator_.soundBuffer();
  ASSERT_EQ(buffer->setFrequency(50000), AudioResult::Ok);
  Mixer& mixer = generator_.soundDevice().mixer();
  const double levelBefore = test::rms(capture());

  mixer.setOutputFormat(44100, 2);
  std::vector<float> frames(2 * 512);
  std::vector<float> left, right;
  for (int i = 0; i < 2 * 44100 / 512; ++i) {
    mixer.render(frames.data(), 512);
    for (int f = 0; f < 512; ++f) {
      left.push_back(frames[2 * f]);
      right.push_back(frames[2 * f + 1]);
    }
  }
  EXPECT_EQ(left, right) << "both channels carry the tone";
  EXPECT_NEAR(test::measureFrequency(left, 44100), 1000.0 * 50000 / 48000, 0.02) << "same rate";
  EXPECT_NEAR(test::toDb(test::rms(left) / levelBefore), 0.0, 0.05) << "same volume";
  EXPECT_EQ(generator_.soundBuffer(), buffer);
  EXPECT_TRUE(buffer->isPlaying());
  EXPECT_EQ(buffer->getVolume(), -1000);
  EXPECT_EQ(buffer->getFrequency(), 50000);
}

struct ShapeCase {
  std::int16_t shape;
  double frequency;
  double crestFactor;  // peak / rms of the ideal shape
};

class GeneratorShapes : public GeneratorSound, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(GeneratorShapes, EveryShapeSoundsAtTheSelectedFrequency) {
  generator_.selectShape(GetParam().shape);
  const auto out = capture();
  EXPECT_NEAR(test::measureFrequency(out, 48000), GetParam().frequency, 0.05);
  EXPECT_NEAR(test::peak(out) / test::rms(out), GetParam().crestFactor, 0.1);
}

// The square overshoots its ideal peak a little where the output filters it (the Gibbs
// ripple); the band-limited sawtooth is scaled so that its overshoot is full scale, which
// leaves it with about 1.15 times the ideal's crest factor.
INSTANTIATE_TEST_SUITE_P(Table, GeneratorShapes,
                         ::testing::Values(ShapeCase{0, 1000, std::sqrt(2.0)},
                                           ShapeCase{1, 1000, 1.1}, ShapeCase{2, 1000, 2.0},
                                           ShapeCase{3, 1000, std::sqrt(3.0)}));

TEST(GeneratorOutput, PlaysThroughTheRealDevicePath) {
  test::DiskCapture capture("generator-1000hz");
  auto generator = std::make_unique<Generator>();
  generator->startUp();
  const int rate = generator->soundDevice().outputRate();
  const Mixer& mixer = generator->soundDevice().mixer();
  const int channels = mixer.channels();
  ASSERT_TRUE(test::letOutputTake(mixer, 0.3));
  generator->switchOnOff(1);
  ASSERT_TRUE(test::letOutputTake(mixer, 0.7));
  generator->switchOnOff(0);
  ASSERT_TRUE(test::letOutputTake(mixer, 0.3));
  generator->unload();
  generator.reset();  // the device closes and the capture is complete

  const auto played = capture.read(channels);
  // Silent before ON and after OFF, the tone in between.
  const auto first = std::find_if(played.begin(), played.end(), [](float v) { return v != 0; });
  const auto last = std::find_if(played.rbegin(), played.rend(), [](float v) { return v != 0; });
  ASSERT_NE(first, played.end());
  EXPECT_GT(first - played.begin(), rate / 10) << "silent until switched on";
  EXPECT_GT(last - played.rbegin(), rate / 10) << "silent after switched off";
  // Half a second of the tone, from a twentieth of a second after it began, all sounding.
  const auto onset = static_cast<std::size_t>(first - played.begin());
  const std::size_t toneEnd = played.size() - static_cast<std::size_t>(last - played.rbegin());
  const std::size_t start = onset + static_cast<std::size_t>(rate / 20);
  ASSERT_GE(toneEnd, start + static_cast<std::size_t>(rate / 2))
      << "the tone sounded for " << toneEnd - onset << " frames at " << rate << " Hz";
  const std::span<const float> tone(played.data() + start, static_cast<std::size_t>(rate / 2));
  EXPECT_NEAR(test::measureFrequency(tone, rate), 1000.0, 0.05);
  EXPECT_NEAR(test::peak(tone), 0.5, 0.01);
}

// Closing the window while the tone sounds: the tone's release plays through the output
// before it closes, so the last cycle heard fades out instead of ending at full level.
TEST(GeneratorOutput, ClosingWhileTheToneSoundsFadesItOut) {
  test::DiskCapture capture("generator-close");
  auto generator = std::make_unique<Generator>();
  generator->startUp();
  const int rate = generator->soundDevice().outputRate();
  const Mixer& mixer = generator->soundDevice().mixer();
  const int channels = mixer.channels();
  generator->switchOnOff(1);
  ASSERT_TRUE(test::letOutputTake(mixer, 0.2));
  generator->unload();
  generator.reset();

  const auto played = capture.read(channels);
  const auto last = std::find_if(played.rbegin(), played.rend(), [](float v) { return v != 0; });
  ASSERT_NE(last, played.rend());
  const auto end = static_cast<std::size_t>(played.rend() - last);
  const std::size_t cycle = static_cast<std::size_t>(rate / 1000);
  ASSERT_GT(end, 4 * cycle);
  const std::span<const float> lastCycle(played.data() + end - cycle, cycle);
  const std::span<const float> steady(played.data() + end - 4 * cycle, cycle);
  EXPECT_NEAR(test::peak(steady), 0.5, 0.01) << "the tone before its release";
  EXPECT_LT(test::peak(lastCycle), 0.45) << "the last cycle heard";
}

}  // namespace
}  // namespace vexa
