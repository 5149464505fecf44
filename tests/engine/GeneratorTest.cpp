// Start-up, the tone rebuild and the output selectors, seen from the state, the buffer and
// the view the window shows.
#include "engine/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/Mixer.h"

namespace vexa::generator_tests {
namespace {

// Handed to startUp as a factory, so the device is opened during start-up, where a failure to open
// can be staged too.
std::unique_ptr<SoundDevice> offlineDevice() { return SoundDevice::openOffline(48000, 1); }

// GoogleTest builds a new fixture for each test, so generator_ arrives constructed but not
// started. A test calls startUp() before it reads the view or the buffer.
class GeneratorFixture : public ::testing::Test {
 protected:
  void startUp() { generator_.startUp(&offlineDevice); }
  const GeneratorState& state() const { return generator_.state(); }
  // Dereferences the generator's pointer, which is null after unload(), so use it only between
  // start-up and unload. Call it afresh after a change of tone, length or sample rate, which can
  // replace the buffer and leave an old reference behind.
  SoundBuffer& buffer() { return *generator_.soundBuffer(); }

  // Returns a copy, so a view taken before an event stays as it was and can be compared with the
  // one after.
  GeneratorView view() const { return generator_.view(); }

  Generator generator_;
};

TEST_F(GeneratorFixture, StartUpLeaves1000HzBuiltAndSilent) {
  startUp();
  EXPECT_EQ(state().frequency, 1000.0f);
  EXPECT_EQ(state().level, 0.5f);
  EXPECT_EQ(state().ampFactor, 1.0f);
  EXPECT_EQ(state().sampleRate, 48000);
  EXPECT_EQ(state().bufferLength, 16384);
  EXPECT_EQ(state().waveFormat, WaveFormat::pcm8Mono(48000));
  // 1000 Hz at 48000 samples per second takes 48 samples a period; 341 whole periods make 16368,
  // the most that fit in 16384.
  EXPECT_EQ(state().bufferDesc.bufferBytes, 16368);
  EXPECT_EQ(state().bufferDesc.flags, 162);
  EXPECT_EQ(buffer().byteCount(), 16368);
  EXPECT_FALSE(buffer().isPlaying());
  EXPECT_EQ(view().header, "Programmed by\r\nthe Vexa team");
  EXPECT_EQ(view().wheels, 1000.0f);
  EXPECT_EQ(view().frequency, 1000.0);
  EXPECT_EQ(view().period, 1.0);
  EXPECT_EQ(view().level, "50%");
  // The bar counts in tens of samples per second: 9600 and 480 stand for 96000 and 4800, twice and
  // a tenth of the sample rate.
  EXPECT_EQ(view().rateBar, (RateBarRange{9600, 480}));
  EXPECT_EQ(view().rateBarValue, 4800);
  // The groups are shape, sample rate, buffer length, attenuation and OFF/ON, in that order.
  EXPECT_EQ(view().choice, (std::array<int, 5>{0, 3, 2, 0, 0}));
  EXPECT_EQ(generator_.takeOneShots(), (OneShots{{OneShot::Kind::WriteSweepStart, "1000"}}))
      << "start-up writes the start box and refuses nothing";
}

TEST_F(GeneratorFixture, StartUpFailsWhenNoOutputOpens) {
  const auto noDevice = []() -> std::unique_ptr<SoundDevice> {
    throw SoundDeviceError("the default sound output could not be opened: none");
  };
  EXPECT_THROW(generator_.startUp(noDevice), SoundDeviceError);
}

TEST_F(GeneratorFixture, NoToneMeansNothingShownWrittenOrPlayed) {
  startUp();
  const SoundBuffer* before = &buffer();
  // Zero, a negative, NAN and three values beyond the wheels' 9999.9. NAN has its own case because
  // every ordered comparison with it is false, so a check that only asks "too low or too high"
  // would accept it.
  for (const float f : {0.0f, -5.0f, NAN, 30000.0f, 96000.0f, 200000.0f}) {
    const GeneratorView before = view();
    // Empties the queue of what start-up or the last round left, so the size checked below counts
    // this refusal alone.
    generator_.takeOneShots();
    EXPECT_FALSE(generator_.enterFrequency(f)) << f;
    EXPECT_EQ(view(), before) << f << ": nothing shown changes";
    const OneShots asked = generator_.takeOneShots();
    ASSERT_EQ(asked.size(), 1u) << f;
    EXPECT_EQ(asked[0].kind, OneShot::Kind::Refuse) << f;
    EXPECT_FALSE(asked[0].text.empty()) << f;
  }
  // Outside the loop, before is again the buffer's address, not the view of the same name inside
  // it.
  EXPECT_EQ(&buffer(), before);
  EXPECT_EQ(state().frequency, 1000.0f);
}

// The rate bar shows the rate in force, whatever set it last.
TEST_F(GeneratorFixture, TheRateBarFollowsTheRateInForce) {
  startUp();
  generator_.rateBarMoved(2400);
  ASSERT_EQ(buffer().getFrequency(), 24000);
  EXPECT_EQ(view().rateBarValue, 2400);

  generator_.selectBufferLength(0);  // a new buffer: back to its own rate
  EXPECT_EQ(buffer().getFrequency(), 48000);
  EXPECT_EQ(view().rateBarValue, 4800);

  generator_.rateBarMoved(3000);
  generator_.restoreOwnRate();
  EXPECT_EQ(view().rateBarValue, 4800);
}

// The shape does not enter the byte count, so the samples can change while the buffer stays.
// Volume, rate and playing state are read from the buffer itself, which shows that none was reset
// on the way; 5000 on the bar is 50000.
TEST_F(GeneratorFixture, SameCountKeepsTheBufferPlayingWithItsVolumeAndRate) {
  startUp();
  generator_.switchOnOff(1);
  generator_.selectAttenuation(1);
  generator_.rateBarMoved(5000);
  const SoundBuffer* before = &buffer();
  generator_.selectShape(1);  // same count, new samples
  EXPECT_EQ(&buffer(), before);
  EXPECT_TRUE(buffer().isPlaying());
  EXPECT_EQ(buffer().getVolume(), -1000);
  EXPECT_EQ(buffer().getFrequency(), 50000);
}

TEST_F(GeneratorFixture, NewCountReplacesTheBufferAtItsOwnRateAndTheChosenAttenuation) {
  startUp();
  generator_.selectAttenuation(2);
  generator_.rateBarMoved(5000);
  generator_.switchOnOff(1);
  const SoundBuffer* before = &buffer();
  generator_.enterFrequency(440.0f);
  EXPECT_NE(&buffer(), before);
  // A period is 109.09 samples; 150 of them make 16363.6, rounded to 16364.
  EXPECT_EQ(buffer().byteCount(), 16364);
  EXPECT_TRUE(buffer().isPlaying()) << "played at once while ON is on";
  EXPECT_EQ(buffer().getFrequency(), 48000);
  EXPECT_EQ(buffer().getVolume(), -2000) << "the attenuation shown applies to every new buffer";
}

TEST_F(GeneratorFixture, NewBufferStaysStoppedWhileOffIsOn) {
  startUp();
  generator_.selectBufferLength(3);
  EXPECT_EQ(buffer().byteCount(), 32736);
  EXPECT_FALSE(buffer().isPlaying());
}

TEST_F(GeneratorFixture, SampleRateChangeWithTheSameCountStillGetsANewBuffer) {
  // 4000 Hz fills 16380 bytes at 48000 and at 24000 samples per second; the old buffer
  // would keep the old rate and play the tone an octave off once its own rate is restored.
  startUp();
  generator_.enterFrequency(4000.0f);
  // 1365 periods of 12 samples here, 2730 periods of 6 at 24000. The test proves nothing unless
  // the two counts are equal, hence the assertion before the rate changes.
  ASSERT_EQ(buffer().byteCount(), 16380);
  generator_.selectSampleRate(2);
  EXPECT_EQ(buffer().byteCount(), 16380);
  EXPECT_EQ(buffer().format().samplesPerSec, 24000);
  EXPECT_EQ(buffer().getFrequency(), 24000);
}

// The last three are in tens of samples per second. All are plain integers, so a swapped maximum
// and minimum would still compile.
struct RateCase {
  std::int16_t index;
  std::int32_t rate, maximum, minimum, value;
};

class SampleRateSelector : public GeneratorFixture,
                           public ::testing::WithParamInterface<RateCase> {};

TEST_P(SampleRateSelector, SetsTheFormatAndReRangesTheRateBar) {
  startUp();
  generator_.selectSampleRate(GetParam().index);
  EXPECT_EQ(state().sampleRate, GetParam().rate);
  EXPECT_EQ(state().waveFormat, WaveFormat::pcm8Mono(GetParam().rate));
  EXPECT_EQ(view().rateBar, (RateBarRange{GetParam().maximum, GetParam().minimum}));
  EXPECT_EQ(view().rateBarValue, GetParam().value);
  EXPECT_EQ(view().choice[1], GetParam().index);
  EXPECT_EQ(buffer().format().samplesPerSec, GetParam().rate);
}

// For 11025 the top is 22050 / 10 = 2205, the bottom 1102.5 / 10 rounds to 110, and the value
// 1102.5 drops its half.
INSTANTIATE_TEST_SUITE_P(Table, SampleRateSelector,
                         ::testing::Values(RateCase{0, 11025, 2205, 110, 1102},
                                           RateCase{1, 22050, 4410, 220, 2205},
                                           RateCase{2, 24000, 4800, 240, 2400},
                                           RateCase{3, 48000, 9600, 480, 4800}));

TEST_F(GeneratorFixture, AttenuationSetsTheVolumeOnly) {
  startUp();
  const SoundBuffer* before = &buffer();
  const std::int32_t expected[] = {0, -1000, -2000, -3000};
  // Counts down so that the first pass leaves the start-up setting of 0 and the last returns to
  // it. The index is signed because the loop ends at -1.
  for (std::int16_t i = 3; i >= 0; --i) {
    GeneratorView shown = view();
    shown.choice[3] = i;
    generator_.selectAttenuation(i);
    EXPECT_EQ(buffer().getVolume(), expected[i]);
    EXPECT_EQ(view(), shown) << "nothing shown changes but the switch";
  }
  EXPECT_EQ(&buffer(), before);
}

// An index outside a switch group has no switch to light and no setting to apply.
TEST_F(GeneratorFixture, AnIndexOutsideItsGroupChangesAndShowsNothing) {
  startUp();
  // Moves the shape off 0, so that a bad index falling back to the first switch would show.
  generator_.selectShape(2);
  using Select = void (Generator::*)(std::int16_t);
  for (const Select select : {&Generator::selectShape, &Generator::selectSampleRate,
                              &Generator::selectBufferLength, &Generator::selectAttenuation,
                              &Generator::switchOnOff}) {
    for (const std::int16_t outside : {std::int16_t{4}, std::int16_t{-1}, std::int16_t{32767}}) {
      const GeneratorView shown = view();
      const GeneratorState before = state();
      (generator_.*select)(outside);
      EXPECT_EQ(view(), shown) << outside;
      EXPECT_EQ(state().shape, before.shape) << outside;
      EXPECT_EQ(state().sampleRate, before.sampleRate) << outside;
      EXPECT_EQ(state().bufferLength, before.bufferLength) << outside;
      EXPECT_EQ(state().attenuation, before.attenuation) << outside;
      EXPECT_EQ(buffer().getVolume(), 0) << outside;
      EXPECT_FALSE(buffer().isPlaying()) << outside;
    }
  }
}

TEST_F(GeneratorFixture, OnAndOffPlayStopAndLightTheLamp) {
  startUp();
  generator_.switchOnOff(1);
  EXPECT_TRUE(buffer().isPlaying());
  EXPECT_TRUE(view().on);
  generator_.switchOnOff(1);  // again: keeps playing, ON still shown
  EXPECT_TRUE(buffer().isPlaying());
  EXPECT_EQ(view().choice[4], 1);
  generator_.switchOnOff(0);
  EXPECT_FALSE(buffer().isPlaying());
  EXPECT_FALSE(view().on);
}

// Tries both ends of the knob. The caption gives the percentage and the state holds a fraction, so
// 100 becomes 1.0.
TEST_F(GeneratorFixture, LevelKnobScalesTheSamples) {
  startUp();
  generator_.levelChanged(0);
  EXPECT_EQ(view().level, "0%");
  generator_.levelChanged(100);
  EXPECT_EQ(state().level, 1.0f);
  EXPECT_EQ(view().level, "100%");
}

// exit() stops the buffer but keeps it, so buffer() can still be called afterwards. unload() lets
// it go, so the last check reads the pointer itself.
TEST_F(GeneratorFixture, UnloadReleasesAndExitStops) {
  startUp();
  generator_.switchOnOff(1);
  generator_.exit();
  EXPECT_FALSE(buffer().isPlaying());
  generator_.exit();  // stopping a stopped buffer is harmless
  generator_.unload();
  EXPECT_EQ(generator_.soundBuffer(), nullptr);
}

}  // namespace
}  // namespace vexa::generator_tests
