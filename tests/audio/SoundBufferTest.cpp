// The requests a buffer takes and refuses, and what a refusal leaves.
#include "audio/SoundBuffer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "audio/Mixer.h"

namespace vexa::sound_buffer_tests {
namespace {

// Checks the requests a buffer accepts and refuses by reading its state back through the getters,
// without rendering except in the last test. The parameterised tests first set a known non-default
// value, then make one request from a table, so a refusal shows as that value left in place. Tests
// that need other formats or a second buffer build their own mixer.
class SoundBufferRequests : public ::testing::Test {
 protected:
  // Must stay declared before buffer_, whose initialiser uses it; members are also destroyed in
  // reverse order, so the buffer goes first.
  Mixer mixer_{48000, 1};
  SoundBuffer buffer_{mixer_, BufferDesc{BufferDesc::kToneBuffer, 1000},
                      WaveFormat::pcm8Mono(22050)};
};

TEST_F(SoundBufferRequests, NewBufferIsStoppedAtFullVolumeAndItsOwnRate) {
  EXPECT_FALSE(buffer_.isPlaying());
  EXPECT_EQ(buffer_.getVolume(), 0);
  EXPECT_EQ(buffer_.getFrequency(), 22050);
  EXPECT_EQ(buffer_.byteCount(), 1000);
  EXPECT_EQ(buffer_.format(), WaveFormat::pcm8Mono(22050));
}

// rateAfter is what getFrequency reports once the request has been made on a buffer already set to
// 30000.
struct RateCase {
  std::int32_t request;
  AudioResult result;
  std::int32_t rateAfter;
};

class PlaybackRate : public SoundBufferRequests, public ::testing::WithParamInterface<RateCase> {};

TEST_P(PlaybackRate, AcceptsOneTo200000AndZeroRestores) {
  // Differs from the format's own 22050, so a request of 0 that restores the rate can be told from
  // one that changes nothing.
  ASSERT_EQ(buffer_.setFrequency(30000), AudioResult::Ok);
  EXPECT_EQ(buffer_.setFrequency(GetParam().request), GetParam().result);
  EXPECT_EQ(buffer_.getFrequency(), GetParam().rateAfter);
}

// Both limits are tried with their neighbours outside: 200000 passes, 200001 leaves 30000. 96000
// passes although the mixer runs at 48000.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaybackRate,
    ::testing::Values(RateCase{0, AudioResult::Ok, 22050}, RateCase{1, AudioResult::Ok, 1},
                      RateCase{200000, AudioResult::Ok, 200000},
                      RateCase{96000, AudioResult::Ok, 96000},
                      RateCase{200001, AudioResult::InvalidParam, 30000},
                      RateCase{-1, AudioResult::InvalidParam, 30000},
                      RateCase{INT32_MIN, AudioResult::InvalidParam, 30000}));

struct VolumeCase {
  std::int32_t request;
  AudioResult result;
  std::int32_t volumeAfter;
};

class Volume : public SoundBufferRequests, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(Volume, AcceptsSilenceToFullScale) {
  // Neither the initial 0 nor a limit, so a refused 1 or -10001 must read back as -2000, not as a
  // clamped value.
  ASSERT_EQ(buffer_.setVolume(-2000), AudioResult::Ok);
  EXPECT_EQ(buffer_.setVolume(GetParam().request), GetParam().result);
  EXPECT_EQ(buffer_.getVolume(), GetParam().volumeAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, Volume,
                         ::testing::Values(VolumeCase{0, AudioResult::Ok, 0},
                                           VolumeCase{-10000, AudioResult::Ok, -10000},
                                           VolumeCase{-1000, AudioResult::Ok, -1000},
                                           VolumeCase{1, AudioResult::InvalidParam, -2000},
                                           VolumeCase{-10001, AudioResult::InvalidParam, -2000}));

TEST(SoundBufferGain, TenToTheVolumeOver2000AndSilenceAtTheBottom) {
  EXPECT_FLOAT_EQ(SoundBuffer::gainFor(0), 1.0f);
  EXPECT_NEAR(SoundBuffer::gainFor(-2000), 0.1f, 1e-7);
  // -1000 / 2000 is -0.5, and 10 to the -0.5 is about 0.3162.
  EXPECT_NEAR(SoundBuffer::gainFor(-1000), 0.316227766f, 1e-7);
  // The formula alone would give 0.00001 here, so the comparison is exact: the lowest volume is
  // true silence.
  EXPECT_EQ(SoundBuffer::gainFor(-10000), 0.0f);
}

TEST_F(SoundBufferRequests, WriteMustCoverTheWholeBuffer) {
  EXPECT_EQ(buffer_.writeBuffer(std::vector<std::uint8_t>(1000, 200)), AudioResult::Ok);
  EXPECT_EQ(buffer_.writeBuffer(std::vector<std::uint8_t>(999, 200)), AudioResult::InvalidParam);
  EXPECT_EQ(buffer_.writeBuffer(std::vector<std::uint8_t>(1001, 200)), AudioResult::InvalidParam);
}

TEST(SoundBufferCreation, RefusesWhatNoBufferCanBe) {
  Mixer mixer(48000, 1);
  // A valid size, so the refusals below that use it come from the format alone.
  const BufferDesc desc{BufferDesc::kToneBuffer, 100};
  WaveFormat stereo = WaveFormat::pcm8Mono(48000);
  stereo.channels = 2;
  EXPECT_THROW(SoundBuffer(mixer, BufferDesc{BufferDesc::kToneBuffer, 0},
                           WaveFormat::pcm8Mono(48000)),
               std::invalid_argument);
  EXPECT_THROW(SoundBuffer(mixer, desc, stereo), std::invalid_argument);
  EXPECT_THROW(SoundBuffer(mixer, desc, WaveFormat::pcm8Mono(0)), std::invalid_argument);
  EXPECT_THROW(SoundBuffer(mixer, desc, WaveFormat{}), std::invalid_argument);
}

TEST(SoundBufferOwnership, OnlyTheNewestBufferReachesTheOutput) {
  Mixer mixer(48000, 1);
  const BufferDesc desc{BufferDesc::kToneBuffer, 480};
  auto first = std::make_unique<SoundBuffer>(mixer, desc, WaveFormat::pcm8Mono(48000));
  // 255 plays as (255 - 128) / 128, about 0.992, far from the 0.5 expected at the end, so this
  // buffer would be noticed if it still sounded.
  first->writeBuffer(std::vector<std::uint8_t>(480, 255));
  first->play();
  SoundBuffer second(mixer, desc, WaveFormat::pcm8Mono(48000));
  // The replaced buffer's requests no longer reach the output, and releasing it does not
  // silence its successor.
  first->play();
  first.reset();
  second.writeBuffer(std::vector<std::uint8_t>(480, 192));
  second.play();
  std::vector<float> out(512);
  // Ten periods are 5120 frames, about 107 ms; only the last frame is checked, when the level has
  // settled at (192 - 128) / 128 = 0.5.
  for (int i = 0; i < 10; ++i) mixer.render(out.data(), 512);
  EXPECT_NEAR(out.back(), 0.5f, 1e-3);
}

}  // namespace
}  // namespace vexa::sound_buffer_tests
