// What the mixer plays, measured on its output: pitch, level, volume, rate and the quality of
// the interpolation.
#include <gtest/gtest.h>

#include <string>

#include "Rendering.h"
#include "SignalAnalysis.h"
#include "audio/Mixer.h"
#include "audio/SoundBuffer.h"

namespace vexa {
namespace {

using test::renderFrames;
using test::sineBytes;

constexpr int kDeviceRate = 48000;

class MixerSound : public ::testing::Test {
 protected:
  // 341 cycles of 1000 Hz in 16368 samples at 48000 Hz: a seamless loop.
  SoundBuffer& play1000Hz(double peak) {
    buffer_ = std::make_unique<SoundBuffer>(mixer_, BufferDesc{BufferDesc::kToneBuffer, 16368},
                                            WaveFormat::pcm8Mono(48000));
    EXPECT_EQ(buffer_->writeBuffer(sineBytes(16368, 341, peak)), AudioResult::Ok);
    buffer_->play();
    return *buffer_;
  }
  std::vector<float> capture(int frames = 48000) { return renderFrames(mixer_, frames); }

  Mixer mixer_{kDeviceRate, 2};
  std::unique_ptr<SoundBuffer> buffer_;
};

TEST_F(MixerSound, PlaysTheBufferAtItsOwnRate) {
  play1000Hz(0.5);
  const auto out = capture();
  EXPECT_NEAR(test::measureFrequency(out, kDeviceRate), 1000.0, 0.01);
  EXPECT_NEAR(test::peak(out), 0.5, 0.01);
}

TEST_F(MixerSound, StoppedAndNewBuffersAreSilent) {
  SoundBuffer& buffer = play1000Hz(1.0);
  buffer.stop();
  EXPECT_EQ(test::peak(capture(4096)), 0.0);
  buffer.play();
  EXPECT_GT(test::peak(capture(4096)), 0.9);
  {
    SoundBuffer replacement(mixer_, BufferDesc{BufferDesc::kToneBuffer, 100},
                            WaveFormat::pcm8Mono(48000));
    EXPECT_GT(test::peak(capture(4096)), 0.9) << "the old one sounds until the new one's samples";
    replacement.writeBuffer(sineBytes(100, 2, 1.0));
    EXPECT_EQ(test::peak(capture(4096)), 0.0) << "a new buffer starts stopped and takes over";
  }
  play1000Hz(1.0);
  EXPECT_GT(test::peak(capture(4096)), 0.9);
  std::make_unique<SoundBuffer>(mixer_, BufferDesc{BufferDesc::kToneBuffer, 100},
                                WaveFormat::pcm8Mono(48000))
      .reset();
  EXPECT_EQ(test::peak(capture(4096)), 0.0) << "a new buffer released unwritten takes over silent";
}

TEST_F(MixerSound, VolumeIsTenToTheVOver2000) {
  SoundBuffer& buffer = play1000Hz(1.0);
  const double full = test::rms(capture());
  for (const int volume : {-1000, -2000, -3000}) {
    ASSERT_EQ(buffer.setVolume(volume), AudioResult::Ok);
    EXPECT_NEAR(test::toDb(test::rms(capture()) / full), volume / 100.0, 0.05) << volume;
  }
  ASSERT_EQ(buffer.setVolume(kVolumeSilent), AudioResult::Ok);
  EXPECT_EQ(test::peak(capture()), 0.0);
}

TEST_F(MixerSound, PlaybackRateScalesThePitchAndZeroRestoresIt) {
  SoundBuffer& buffer = play1000Hz(0.5);
  ASSERT_EQ(buffer.setFrequency(96000), AudioResult::Ok);
  EXPECT_NEAR(test::measureFrequency(capture(), kDeviceRate), 2000.0, 0.02);
  ASSERT_EQ(buffer.setFrequency(48480), AudioResult::Ok);
  EXPECT_NEAR(test::measureFrequency(capture(), kDeviceRate), 1010.0, 0.02);
  ASSERT_EQ(buffer.setFrequency(0), AudioResult::Ok);
  EXPECT_EQ(buffer.getFrequency(), 48000);
  EXPECT_NEAR(test::measureFrequency(capture(), kDeviceRate), 1000.0, 0.01);
}

TEST_F(MixerSound, RewritingKeepsThePlayPosition) {
  // A rewrite with the same samples must not restart the loop: the output stays one
  // continuous sine, so the fit leaves only quantisation noise.
  SoundBuffer& buffer = play1000Hz(1.0);
  capture(0);  // past the start of playback
  std::vector<float> out;
  for (int i = 0; i < 40; ++i) {
    buffer.writeBuffer(sineBytes(16368, 341, 1.0));
    const auto part = renderFrames(mixer_, 1024, 0);
    out.insert(out.end(), part.begin(), part.end());
  }
  EXPECT_LT(test::thdPlusNoiseDb(out, kDeviceRate, 1000.0), -40.0);
}

TEST_F(MixerSound, AtNoVolumeTheBufferPlaysOnStoppedItHoldsItsPlace) {
  // A second mixer plays the same tone without a break; its output is the reference.
  Mixer referenceMixer(kDeviceRate, 1);
  SoundBuffer reference(referenceMixer, BufferDesc{BufferDesc::kToneBuffer, 16368},
                        WaveFormat::pcm8Mono(48000));
  reference.writeBuffer(sineBytes(16368, 341, 1.0));
  reference.play();
  SoundBuffer& buffer = play1000Hz(1.0);
  std::vector<float> heard, expected;
  auto periods = [&](int count) {
    std::vector<float> period(2 * 512), single(512);
    for (int i = 0; i < count; ++i) {
      mixer_.render(period.data(), 512);
      referenceMixer.render(single.data(), 512);
      for (int f = 0; f < 512; ++f) heard.push_back(period[static_cast<std::size_t>(2 * f)]);
      expected.insert(expected.end(), single.begin(), single.end());
    }
  };
  auto lastPeriodMatches = [&](std::size_t lag) {
    for (std::size_t i = heard.size() - 512; i < heard.size(); ++i) {
      if (std::abs(heard[i] - expected[i - lag]) > 1e-6f) return false;
    }
    return true;
  };
  periods(8);
  buffer.setVolume(kVolumeSilent);
  periods(7);
  buffer.setVolume(kVolumeFull);
  periods(2);
  EXPECT_TRUE(lastPeriodMatches(0)) << "silenced by its volume, the tone went on";

  // Stopped, it moves on through the 64 frames of its fade and then holds its place for the
  // rest of 7 periods: 3520 frames, a third of a cycle off the whole cycles.
  buffer.stop();
  periods(7);
  buffer.play();
  periods(2);
  EXPECT_FALSE(lastPeriodMatches(0));
  EXPECT_TRUE(lastPeriodMatches(7 * 512 - 64)) << "stopped, it held its place";
}

TEST_F(MixerSound, ToneAboveTheDeviceNyquistIsFilteredNotFolded) {
  // 14999 whole cycles in 48000 samples played at twice their rate: 29998 Hz, above the
  // device's 24000 Hz Nyquist frequency. Folded back it would sound at 18002 Hz. (An odd
  // cycle count spreads the 8-bit rounding error thinly instead of onto a few lines.)
  buffer_ = std::make_unique<SoundBuffer>(mixer_, BufferDesc{BufferDesc::kToneBuffer, 48000},
                                          WaveFormat::pcm8Mono(48000));
  buffer_->writeBuffer(sineBytes(48000, 14999, 1.0));
  buffer_->play();
  const auto reference = capture();
  buffer_->setFrequency(96000);
  const auto out = capture();
  const double fullScale = test::amplitudeAt(reference, kDeviceRate, 14999.0);
  const double aliasDb = test::toDb(test::amplitudeAt(out, kDeviceRate, 18002.0) / fullScale);
  const double residualDb = test::toDb(test::rms(out) / test::rms(reference));
  RecordProperty("alias_db", std::to_string(aliasDb));
  RecordProperty("residual_db", std::to_string(residualDb));
  EXPECT_LT(aliasDb, -50.0);
  EXPECT_LT(residualDb, -50.0);
}

TEST_F(MixerSound, SlightlyRaisedRateKeepsTheToneClean) {
  SoundBuffer& buffer = play1000Hz(1.0);
  const double ownRate = test::thdPlusNoiseDb(capture(), kDeviceRate, 1000.0);
  buffer.setFrequency(48480);
  const double raised = test::thdPlusNoiseDb(capture(), kDeviceRate, 1010.0);
  RecordProperty("thdn_own_db", std::to_string(ownRate));
  RecordProperty("thdn_raised_db", std::to_string(raised));
  EXPECT_LT(ownRate, -40.0);
  EXPECT_NEAR(raised, ownRate, 1.0);
}

// Each channel of the device gets the whole tone: its pitch and its level, and the same
// values as the first channel (two silent channels would agree with each other too).
class MixerChannels : public ::testing::TestWithParam<int> {};

TEST_P(MixerChannels, EveryOutputChannelCarriesTheTone) {
  Mixer mixer(kDeviceRate, GetParam());
  SoundBuffer buffer(mixer, BufferDesc{BufferDesc::kToneBuffer, 16368},
                     WaveFormat::pcm8Mono(48000));
  ASSERT_EQ(buffer.writeBuffer(sineBytes(16368, 341, 0.5)), AudioResult::Ok);
  buffer.play();
  const auto channels = test::renderChannels(mixer, 48000);
  ASSERT_EQ(channels.size(), static_cast<std::size_t>(GetParam()));
  for (std::size_t c = 0; c < channels.size(); ++c) {
    EXPECT_NEAR(test::measureFrequency(channels[c], kDeviceRate), 1000.0, 0.01) << "channel " << c;
    EXPECT_NEAR(test::peak(channels[c]), 0.5, 0.01) << "channel " << c;
    EXPECT_EQ(channels[c], channels.front()) << "channel " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(MonoStereoAndSurround, MixerChannels, ::testing::Values(1, 2, 6),
                         [](const auto& info) { return std::to_string(info.param) + "Channels"; });

}  // namespace
}  // namespace vexa
