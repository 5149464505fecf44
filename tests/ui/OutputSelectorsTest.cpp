// The output selectors as the user works them: real clicks on the switch keys and drags on the
// level knob, and what follows in the generator, the sound buffer, the read-outs and the sound.
#include <gtest/gtest.h>

#include <functional>

#include "SignalAnalysis.h"
#include "WindowFixture.h"
#include "WindowReadings.h"

namespace vexa::output_selectors_tests {
namespace {

using test::switchesOn;
using test::WindowFixture;
using Ints = std::vector<int>;

constexpr int kRate = 48000;
// Full scale of the 8-bit samples as the mixer hears them: 127.5 steps above the centre of 128.
constexpr double kSampleScale = 127.5 / 128.0;

std::string caseName(const char* name) { return name; }

// The read-outs of the steady 1000 Hz tone at level 0.5, which no selector but the level changes.
void expectReadOutsOf1000HzAtHalfLevel(const Form& f) {
  EXPECT_DOUBLE_EQ(f.LCDDisplay1->Value(), 1000.0);
  EXPECT_DOUBLE_EQ(f.LCDDisplay2->Value(), 1.0);
  EXPECT_EQ(f.lblVol->text(), "50%");
  EXPECT_EQ(f.txtSweep[0]->text(), "1000");
}

// --- Shape ---------------------------------------------------------------------------------

struct ShapeCase {
  const char* name;
  int index;
  double crestFactor;     // peak / rms as heard (a band-limited square and sawtooth overshoot)
  double minCorrelation;  // with the ideal wave; the others' shapes stay below it
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapeSwitch : public ::testing::TestWithParam<ShapeCase> {
 protected:
  WindowFixture w;
};

TEST_P(ShapeSwitch, RebuildsTheSameBufferWithTheChosenWave) {
  const ShapeCase& c = GetParam();
  const Form& f = w.form();
  WindowFixture::click(f.bttnOnOff[1]);
  WindowFixture::click(f.bttnShape[c.index]);

  EXPECT_EQ(w.state().shape, c.index);
  EXPECT_EQ(switchesOn(f.bttnShape), Ints{c.index});
  EXPECT_EQ(w.buffer().byteCount(), 16368) << "341 cycles of 48 samples, whatever the shape";
  EXPECT_TRUE(w.buffer().isPlaying());
  EXPECT_EQ(w.buffer().getVolume(), 0);
  EXPECT_EQ(w.buffer().format().samplesPerSec, kRate);
  expectReadOutsOf1000HzAtHalfLevel(f);

  // The first frames heard start at the buffer's position 4096 (the fixture lets 4096 settle).
  const auto heard = w.listen();
  EXPECT_NEAR(test::measureFrequency(heard, kRate), 1000.0, 0.05);
  EXPECT_NEAR(test::peak(heard) / test::rms(heard), c.crestFactor, 0.1);
  const auto ideal = test::idealFrames(static_cast<std::int16_t>(c.index), 48, 4096, heard.size());
  EXPECT_GT(test::correlation(heard, ideal), c.minCorrelation);
}

// A sine and a triangle correlate at 0.993, a sine and a square at 0.90, a sine and a sawtooth
// at 0.78, a square and a sawtooth at 0.87. At the output's own rate the square plays as it
// stands, full scale even on the two samples a cycle where the ideal is taken as 0 (0.979);
// the sawtooth holds only the harmonics the output carries, scaled so that their overshoot is
// full scale, which costs it a few hundredths and raises its crest factor.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeSwitch,
                         ::testing::Values(ShapeCase{"Sine", 0, std::sqrt(2.0), 0.9995},
                                           ShapeCase{"Square", 1, 1.1, 0.975},
                                           ShapeCase{"Sawtooth", 2, 2.0, 0.95},
                                           ShapeCase{"Ramp", 3, std::sqrt(3.0), 0.9995}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(ShapeSwitchSamples, SineSamplesAreHeardAsWritten) {
  WindowFixture w;
  WindowFixture::click(w.form().bttnOnOff[1]);
  WindowFixture::click(w.form().bttnShape[0]);
  const auto heard = w.listen(480);
  const auto ideal = test::idealFrames(0, 48, 4096, heard.size());
  for (std::size_t j = 0; j < heard.size(); ++j) {
    // Half of the 8-bit scale; within one step of the 8-bit samples.
    ASSERT_NEAR(heard[j], 0.5 * kSampleScale * ideal[j], 1.0 / 128) << "frame " << j;
  }
}

// --- Sample rate ---------------------------------------------------------------------------

struct SampleRateCase {
  const char* name;
  int index;
  std::int32_t rate;
  std::int32_t byteCount;  // whole cycles of 1000 Hz in about 16384 bytes
  int barMaximum, barMinimum, barValue;
};

void PrintTo(const SampleRateCase& c, std::ostream* os) { *os << c.name; }

class SampleRateSwitch : public ::testing::TestWithParam<SampleRateCase> {
 protected:
  WindowFixture w;
};

TEST_P(SampleRateSwitch, SetsTheFormatReRangesTheRateBarAndPlaysAtTheNewRate) {
  const SampleRateCase& c = GetParam();
  const Form& f = w.form();
  WindowFixture::click(f.bttnOnOff[1]);
  WindowFixture::click(f.bttnSamples[c.index]);

  EXPECT_EQ(w.state().sampleRate, c.rate);
  EXPECT_EQ(w.state().waveFormat.samplesPerSec, c.rate);
  EXPECT_EQ(w.state().waveFormat.avgBytesPerSec, c.rate);
  EXPECT_EQ(switchesOn(f.bttnSamples), Ints{c.index});
  EXPECT_EQ(f.HScroll1->maximum(), c.barMaximum);
  EXPECT_EQ(f.HScroll1->minimum(), c.barMinimum);
  EXPECT_EQ(f.HScroll1->value(), c.barValue);

  EXPECT_EQ(w.buffer().byteCount(), c.byteCount);
  EXPECT_EQ(w.buffer().format().samplesPerSec, c.rate);
  EXPECT_EQ(w.buffer().getFrequency(), c.rate) << "a new buffer plays at its own rate";
  EXPECT_TRUE(w.buffer().isPlaying());
  expectReadOutsOf1000HzAtHalfLevel(f);

  const auto heard = w.listen();
  EXPECT_NEAR(test::measureFrequency(heard, kRate), 1000.0, 0.05);
  EXPECT_NEAR(test::amplitudeAt(heard, kRate, 1000.0), 0.5 * kSampleScale, 0.01);
}

// 11025: the bar's value is 1102.5 rounded to the even 1102, and its minimum 110.25 -> 110.
INSTANTIATE_TEST_SUITE_P(
    Rates, SampleRateSwitch,
    ::testing::Values(SampleRateCase{"Rate11025", 0, 11025, 16416, 2205, 110, 1102},
                      SampleRateCase{"Rate22050", 1, 22050, 16405, 4410, 220, 2205},
                      SampleRateCase{"Rate24000", 2, 24000, 16368, 4800, 240, 2400},
                      SampleRateCase{"Rate48000", 3, 48000, 16368, 9600, 480, 4800}),
    [](const auto& info) { return caseName(info.param.name); });

// --- Buffer length -------------------------------------------------------------------------

struct BufferCase {
  const char* name;
  int index;
  std::int32_t length;
  std::int32_t byteCount;  // whole 48-sample cycles of 1000 Hz that fit the length
};

void PrintTo(const BufferCase& c, std::ostream* os) { *os << c.name; }

class BufferSwitch : public ::testing::TestWithParam<BufferCase> {
 protected:
  WindowFixture w;
};

TEST_P(BufferSwitch, HoldsTheWholeCyclesThatFitAndKeepsPlaying) {
  const BufferCase& c = GetParam();
  const Form& f = w.form();
  WindowFixture::click(f.bttnOnOff[1]);
  WindowFixture::click(f.bttnBuffer[c.index]);

  EXPECT_EQ(w.state().bufferLength, c.length);
  EXPECT_EQ(switchesOn(f.bttnBuffer), Ints{c.index});
  EXPECT_EQ(w.buffer().byteCount(), c.byteCount);
  EXPECT_EQ(w.state().bufferDesc.bufferBytes, c.byteCount);
  EXPECT_EQ(w.buffer().format().samplesPerSec, kRate);
  EXPECT_EQ(w.buffer().getFrequency(), kRate);
  EXPECT_TRUE(w.buffer().isPlaying()) << "a new buffer plays at once while ON is on";
  expectReadOutsOf1000HzAtHalfLevel(f);

  const auto heard = w.listen();
  EXPECT_NEAR(test::measureFrequency(heard, kRate), 1000.0, 0.05);
  EXPECT_NEAR(test::amplitudeAt(heard, kRate, 1000.0), 0.5 * kSampleScale, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Lengths, BufferSwitch,
                         ::testing::Values(BufferCase{"Bytes4096", 0, 4096, 4080},
                                           BufferCase{"Bytes8192", 1, 8192, 8160},
                                           BufferCase{"Bytes16384", 2, 16384, 16368},
                                           BufferCase{"Bytes32768", 3, 32768, 32736}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(BufferSwitchWhileOff, NewBufferStaysSilent) {
  WindowFixture w;
  WindowFixture::click(w.form().bttnBuffer[0]);
  EXPECT_EQ(w.buffer().byteCount(), 4080);
  EXPECT_FALSE(w.buffer().isPlaying());
  EXPECT_EQ(test::peak(w.listen(4800)), 0.0);
}

// --- Attenuation ---------------------------------------------------------------------------

struct AttenuationCase {
  const char* name;
  int index;
  std::int32_t volume;  // hundredths of a decibel
  double decibels;
};

void PrintTo(const AttenuationCase& c, std::ostream* os) { *os << c.name; }

class AttenuationSwitch : public ::testing::TestWithParam<AttenuationCase> {
 protected:
  WindowFixture w;
};

TEST_P(AttenuationSwitch, LowersTheLevelAndANewBufferKeepsIt) {
  const AttenuationCase& c = GetParam();
  const Form& f = w.form();
  WindowFixture::click(f.bttnOnOff[1]);
  const double full = test::rms(w.listen());

  WindowFixture::click(f.bttnDB[c.index]);
  EXPECT_EQ(switchesOn(f.bttnDB), Ints{c.index});
  EXPECT_EQ(w.buffer().getVolume(), c.volume);
  EXPECT_EQ(w.buffer().byteCount(), 16368) << "nothing is rebuilt";
  EXPECT_NEAR(test::toDb(test::rms(w.listen()) / full), c.decibels, 0.05);

  // A buffer length that changes the byte count makes a new buffer: it starts at the
  // attenuation that shows, not at full volume.
  WindowFixture::click(f.bttnBuffer[0]);
  ASSERT_EQ(w.buffer().byteCount(), 4080);
  EXPECT_EQ(w.buffer().getVolume(), c.volume);
  EXPECT_EQ(switchesOn(f.bttnDB), Ints{c.index});
  EXPECT_NEAR(test::toDb(test::rms(w.listen()) / full), c.decibels, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Steps, AttenuationSwitch,
                         ::testing::Values(AttenuationCase{"Db0", 0, 0, 0.0},
                                           AttenuationCase{"Minus10Db", 1, -1000, -10.0},
                                           AttenuationCase{"Minus20Db", 2, -2000, -20.0},
                                           AttenuationCase{"Minus30Db", 3, -3000, -30.0}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(AttenuationSwitchAndRate, NewBufferOfAnotherRateKeepsTheAttenuation) {
  WindowFixture w;
  WindowFixture::click(w.form().bttnDB[3]);
  WindowFixture::click(w.form().bttnSamples[0]);
  ASSERT_EQ(w.buffer().format().samplesPerSec, 11025);
  EXPECT_EQ(w.buffer().getVolume(), -3000);
}

// --- On and off ----------------------------------------------------------------------------

struct OnOffCase {
  const char* name;
  int index;
  bool playing;
};

void PrintTo(const OnOffCase& c, std::ostream* os) { *os << c.name; }

class OnOffSwitch : public ::testing::TestWithParam<OnOffCase> {
 protected:
  WindowFixture w;
};

TEST_P(OnOffSwitch, PlaysOrStopsAndShowsOneLamp) {
  const OnOffCase& c = GetParam();
  const Form& f = w.form();
  WindowFixture::click(f.bttnOnOff[c.index]);

  EXPECT_EQ(switchesOn(f.bttnOnOff), Ints{c.index});
  EXPECT_EQ(w.buffer().isPlaying(), c.playing);
  EXPECT_EQ(f.Image2[0]->isVisible(), c.playing) << "the lit lamp";
  EXPECT_EQ(f.Image2[1]->isVisible(), !c.playing) << "the unlit lamp";
  const auto heard = w.listen();
  if (c.playing) {
    EXPECT_NEAR(test::amplitudeAt(heard, kRate, 1000.0), 0.5 * kSampleScale, 0.01);
  } else {
    EXPECT_EQ(test::peak(heard), 0.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Switches, OnOffSwitch,
                         ::testing::Values(OnOffCase{"Off", 0, false}, OnOffCase{"On", 1, true}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(OnOffSwitchSequence, OnThenOffSilencesAndSwapsTheLamps) {
  WindowFixture w;
  const Form& f = w.form();
  WindowFixture::click(f.bttnOnOff[1]);
  ASSERT_GT(test::peak(w.listen(4800)), 0.4);
  WindowFixture::click(f.bttnOnOff[0]);
  EXPECT_EQ(switchesOn(f.bttnOnOff), Ints{0});
  EXPECT_FALSE(w.buffer().isPlaying());
  EXPECT_FALSE(f.Image2[0]->isVisible());
  EXPECT_TRUE(f.Image2[1]->isVisible());
  EXPECT_EQ(test::peak(w.listen(4800)), 0.0);
}

TEST(OnOffSwitchSequence, OnClickedTwiceStaysOnAndANewBufferPlays) {
  WindowFixture w;
  const Form& f = w.form();
  WindowFixture::click(f.bttnOnOff[1]);
  WindowFixture::click(f.bttnOnOff[1]);
  EXPECT_EQ(switchesOn(f.bttnOnOff), Ints{1});
  EXPECT_TRUE(w.buffer().isPlaying());
  EXPECT_TRUE(f.Image2[0]->isVisible());
  EXPECT_FALSE(f.Image2[1]->isVisible());

  WindowFixture::click(f.bttnBuffer[3]);
  ASSERT_EQ(w.buffer().byteCount(), 32736);
  EXPECT_TRUE(w.buffer().isPlaying());
  EXPECT_NEAR(test::amplitudeAt(w.listen(), kRate, 1000.0), 0.5 * kSampleScale, 0.01);
}

// --- Clicking the switch that is already on --------------------------------------------------

// Each row first disturbs what the switch's choice sets (behind the window's back, so the
// switch still shows on), clicks the switch and checks that the choice was applied again.
struct ReclickCase {
  const char* name;
  std::function<kySwitch*(const Form&)> theSwitch;
  std::function<std::vector<int>(const Form&)> groupOn;
  int index;
  std::function<void(WindowFixture&)> disturb;
  std::function<void(WindowFixture&)> expectApplied;
};

void PrintTo(const ReclickCase& c, std::ostream* os) { *os << c.name; }

class SwitchAlreadyOn : public ::testing::TestWithParam<ReclickCase> {
 protected:
  WindowFixture w;
};

TEST_P(SwitchAlreadyOn, StaysOnAndAppliesItsChoiceAgain) {
  const ReclickCase& c = GetParam();
  c.disturb(w);
  ASSERT_EQ(c.groupOn(w.form()), Ints{c.index}) << "on before the click";
  WindowFixture::click(c.theSwitch(w.form()));
  EXPECT_TRUE(c.theSwitch(w.form())->Value());
  EXPECT_EQ(c.groupOn(w.form()), Ints{c.index});
  c.expectApplied(w);
}

// A rebuild writes the level read-out again; changing only the read-out tells whether it ran.
void changeLevelBehindTheWindow(WindowFixture& w) { w.form().lblVol->setText("?"); }
void expectRebuilt(WindowFixture& w) { EXPECT_EQ(w.form().lblVol->text(), "50%"); }

INSTANTIATE_TEST_SUITE_P(
    Groups, SwitchAlreadyOn,
    ::testing::Values(
        ReclickCase{"Sine", [](const Form& f) { return f.bttnShape[0]; },
                    [](const Form& f) { return switchesOn(f.bttnShape); }, 0,
                    changeLevelBehindTheWindow,
                    [](WindowFixture& w) {
                      expectRebuilt(w);
                      EXPECT_EQ(w.state().shape, 0);
                    }},
        ReclickCase{"Rate48000", [](const Form& f) { return f.bttnSamples[3]; },
                    [](const Form& f) { return switchesOn(f.bttnSamples); }, 3,
                    [](WindowFixture& w) { w.form().HScroll1->setValue(3000); },
                    [](WindowFixture& w) {
                      EXPECT_EQ(w.form().HScroll1->value(), 4800);
                      EXPECT_EQ(w.buffer().getFrequency(), 48000);
                    }},
        ReclickCase{"Bytes16384", [](const Form& f) { return f.bttnBuffer[2]; },
                    [](const Form& f) { return switchesOn(f.bttnBuffer); }, 2,
                    changeLevelBehindTheWindow,
                    [](WindowFixture& w) {
                      expectRebuilt(w);
                      EXPECT_EQ(w.buffer().byteCount(), 16368);
                    }},
        ReclickCase{"Db0", [](const Form& f) { return f.bttnDB[0]; },
                    [](const Form& f) { return switchesOn(f.bttnDB); }, 0,
                    [](WindowFixture& w) { w.buffer().setVolume(-500); },
                    [](WindowFixture& w) { EXPECT_EQ(w.buffer().getVolume(), 0); }},
        ReclickCase{"Off", [](const Form& f) { return f.bttnOnOff[0]; },
                    [](const Form& f) { return switchesOn(f.bttnOnOff); }, 0,
                    [](WindowFixture& w) { w.buffer().play(); },
                    [](WindowFixture& w) {
                      EXPECT_FALSE(w.buffer().isPlaying());
                      EXPECT_TRUE(w.form().Image2[1]->isVisible());
                    }},
        ReclickCase{"On", [](const Form& f) { return f.bttnOnOff[1]; },
                    [](const Form& f) { return switchesOn(f.bttnOnOff); }, 1,
                    [](WindowFixture& w) {
                      // Not on at start-up: switch it on first, then stop the buffer.
                      WindowFixture::click(w.form().bttnOnOff[1]);
                      w.buffer().stop();
                    },
                    [](WindowFixture& w) {
                      EXPECT_TRUE(w.buffer().isPlaying());
                      EXPECT_TRUE(w.form().Image2[0]->isVisible());
                    }}),
    [](const auto& info) { return caseName(info.param.name); });

// --- Level knob ----------------------------------------------------------------------------

struct LevelCase {
  const char* name;
  int moves;
  bool clockwise;
  int position;
  const char* readOut;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class LevelKnob : public ::testing::TestWithParam<LevelCase> {
 protected:
  WindowFixture w;
};

TEST_P(LevelKnob, TurnsOnFromFiftyAndScalesTheTone) {
  const LevelCase& c = GetParam();
  const Form& f = w.form();
  WindowFixture::click(f.bttnOnOff[1]);
  w.turn(f.ctDial2, c.moves, c.clockwise);

  EXPECT_EQ(f.ctDial2->Value(), c.position);
  EXPECT_FLOAT_EQ(w.state().level, static_cast<float>(c.position / 100.0));
  EXPECT_EQ(f.lblVol->text(), c.readOut);
  EXPECT_EQ(w.buffer().byteCount(), 16368);
  EXPECT_DOUBLE_EQ(f.LCDDisplay1->Value(), 1000.0);

  const auto heard = w.listen();
  if (c.position == 0) {
    EXPECT_EQ(test::peak(heard), 0.0) << "every sample is the centre value 128";
  } else {
    EXPECT_NEAR(test::amplitudeAt(heard, kRate, 1000.0), c.position / 100.0 * kSampleScale, 0.01);
  }
}

INSTANTIATE_TEST_SUITE_P(Turns, LevelKnob,
                         ::testing::Values(LevelCase{"OneStepUp", 1, true, 51, "51%"},
                                           LevelCase{"OneStepDown", 1, false, 49, "49%"},
                                           LevelCase{"DownToSilence", 50, false, 0, "0%"},
                                           LevelCase{"UpToFullScale", 50, true, 100, "100%"},
                                           LevelCase{"StopsAtTheTop", 60, true, 100, "100%"}),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
}  // namespace vexa::output_selectors_tests
