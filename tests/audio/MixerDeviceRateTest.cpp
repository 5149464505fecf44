// Outputs that do not run at 48000 Hz: real hardware often runs at 44100. At every device rate
// the tone keeps its exact pitch, and the images of the buffer's own sample rate, which a
// poor interpolator leaves in the output at r - f and r + f (r the playback rate, folded into
// the device's band), stay as far down as at 48000: below -80 dB there, where linear
// interpolation leaves them at -37 dB.
#include <gtest/gtest.h>

#include <cmath>

#include "Rendering.h"
#include "SignalAnalysis.h"
#include "audio/Mixer.h"
#include "audio/SoundBuffer.h"

namespace vexa::mixer_device_rate_tests {
namespace {

constexpr int kOwnRate = 48000;
// Whole cycles in one second of buffer at 48000: an odd count spreads the 8-bit rounding
// error thinly instead of onto a few lines. The pitch is read from the zero crossings of a
// low tone; the images are loudest for a high one.
constexpr int kPitchTone = 1001;
constexpr int kImageTone = 5001;
constexpr double kImageFloorDb = -80.0;

// Where a frequency lands in the band of an output at `deviceRate`.
double folded(double frequency, int deviceRate) {
  return std::abs(frequency - deviceRate * std::round(frequency / deviceRate));
}

// One second of the tone of `cycles` cycles a second, played at `playbackRate` through a mixer
// at `deviceRate`.
std::vector<float> listen(int deviceRate, std::int32_t playbackRate, int cycles) {
  Mixer mixer(deviceRate, 1);
  SoundBuffer buffer(mixer, BufferDesc{BufferDesc::kToneBuffer, kOwnRate},
                     WaveFormat::pcm8Mono(kOwnRate));
  buffer.writeBuffer(test::sineBytes(kOwnRate, cycles, 1.0));
  buffer.setFrequency(playbackRate);
  buffer.play();
  return test::renderFrames(mixer, deviceRate);
}

struct RateCase {
  int deviceRate;
  std::int32_t playbackRate;  // the buffer's own rate, or raised by 1 % as wobbulation does
};

class MixerDeviceRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(MixerDeviceRate, KeepsThePitchAndTheImagesAsLowAsAt48000) {
  const auto [deviceRate, playbackRate] = GetParam();
  const double scale = static_cast<double>(playbackRate) / kOwnRate;
  EXPECT_NEAR(test::measureFrequency(listen(deviceRate, playbackRate, kPitchTone), deviceRate),
              kPitchTone * scale, 0.01);

  const auto out = listen(deviceRate, playbackRate, kImageTone);
  const double tone = kImageTone * scale;
  double image = 0.0;
  for (const double at : {playbackRate - tone, playbackRate + tone}) {
    image = std::max(image, test::amplitudeAt(out, deviceRate, folded(at, deviceRate)));
  }
  const double imageDb = test::toDb(image / test::amplitudeAt(out, deviceRate, tone));
  RecordProperty("image_db", std::to_string(imageDb));
  EXPECT_LT(imageDb, kImageFloorDb);
}

INSTANTIATE_TEST_SUITE_P(Table, MixerDeviceRate,
                         // At 48000 the images of the buffer's own rate fall onto the tone
                         // itself; the raised rate moves them apart.
                         ::testing::Values(RateCase{48000, 48480}, RateCase{44100, 48000},
                                           RateCase{44100, 48480}, RateCase{96000, 48000},
                                           RateCase{96000, 48480}, RateCase{22050, 48000},
                                           RateCase{22050, 48480}),
                         [](const ::testing::TestParamInfo<RateCase>& info) {
                           return "At" + std::to_string(info.param.deviceRate) + "Playing" +
                                  std::to_string(info.param.playbackRate);
                         });

}  // namespace
}  // namespace vexa::mixer_device_rate_tests
