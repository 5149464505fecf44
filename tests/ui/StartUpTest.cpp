// The window right after it has loaded: silent, 1000 Hz built at half level, every selector on
// its default, the knobs standing where their read-outs say; and the tone once ON is clicked.
#include <gtest/gtest.h>

#include <functional>

#include "SignalAnalysis.h"
#include "WindowFixture.h"
#include "WindowReadings.h"

namespace vexa::start_up_tests {
namespace {

using test::switchesOn;
using test::WindowFixture;
using Ints = std::vector<int>;

constexpr int kRate = 48000;

class StartUp : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so the click on ON in one test cannot
  // reach the start-up checks of another.
  WindowFixture w;
};

TEST_F(StartUp, IsSilentWith1000HzBuiltAtHalfLevel) {
  const GeneratorState& s = w.state();
  EXPECT_EQ(s.frequency, 1000.0f);
  EXPECT_EQ(s.level, 0.5f);
  EXPECT_EQ(s.shape, 0);
  EXPECT_EQ(s.sampleRate, 48000);
  EXPECT_EQ(s.bufferLength, 16384);
  EXPECT_EQ(s.ampFactor, 1.0f);

  // Fatal on purpose: the checks below all read the buffer, so the test stops here if there is
  // none.
  ASSERT_NE(w.window.generator().soundBuffer(), nullptr);
  // 341 cycles of 1000 Hz.
  EXPECT_EQ(w.buffer().byteCount(), 16368);
  // One cycle takes 48000 / 1000 = 48 samples, and 341 * 48 = 16368 at one byte a sample. A 342nd
  // cycle would need 16416, more than the 16384 of bufferLength.
  EXPECT_EQ(s.bufferDesc.bufferBytes, 16368);
  EXPECT_EQ(w.buffer().format().samplesPerSec, 48000);
  EXPECT_EQ(w.buffer().getFrequency(), 48000);
  EXPECT_EQ(w.buffer().getVolume(), 0);
  EXPECT_FALSE(w.buffer().isPlaying());
  EXPECT_EQ(test::peak(w.listen()), 0.0);
}

TEST_F(StartUp, ReadOutsShowTheTone) {
  const Form& f = w.form();
  EXPECT_DOUBLE_EQ(f.LCDDisplay1->Value(), 1000.0);
  EXPECT_DOUBLE_EQ(f.LCDDisplay2->Value(), 1.0);
  EXPECT_EQ(f.lblVol->text(), "50%");
  EXPECT_EQ(f.txtSweep[0]->text(), "1000");
  EXPECT_EQ(f.HScroll1->maximum(), 9600);
  EXPECT_EQ(f.HScroll1->minimum(), 480);
  EXPECT_EQ(f.HScroll1->value(), 4800);
}

TEST_F(StartUp, OnlyTheUnlitLampShows) {
  // isVisible() is true only while the window itself is shown too, so this line also keeps the
  // next one from passing merely because nothing is on screen.
  EXPECT_TRUE(w.form().Image2[1]->isVisible());
  EXPECT_FALSE(w.form().Image2[0]->isVisible());
}

// The level and chop knobs stand where the start-up values put their read-outs, and the
// frequency knob at the scale value nearest to 1000 Hz (1008.1 Hz), so a first touch of any of
// them moves on from there.
TEST_F(StartUp, KnobsStandAtTheStartUpSettings) {
  const Form& f = w.form();
  EXPECT_EQ(f.ctDial2->Value(), 50);
  EXPECT_EQ(f.hscrChop->Value(), 30);
  EXPECT_EQ(f.HScroll2->Value(), 30);
  EXPECT_EQ(f.ctDial1->Value(), 64);
  EXPECT_EQ(f.hscrolPercent->Value(), 0);
}

// The groups are separate members of Form, so each case carries functions that pick its group out
// of whichever window the running test has built.
struct DefaultCase {
  const char* name;
  std::function<std::vector<int>(const Form&)> groupOn;
  std::function<QString(const Form&)> captionOfDefault;
  int index;
  const char* caption;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DefaultCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.name; }

class StartUpSwitches : public ::testing::TestWithParam<DefaultCase> {
 protected:
  WindowFixture w;
};

TEST_P(StartUpSwitches, ExactlyTheDefaultIsOn) {
  const DefaultCase& c = GetParam();
  // Comparing whole lists catches a missing default as well as a second switch left on: for
  // Buffer, {} and {0, 2} both differ from {2}.
  EXPECT_EQ(c.groupOn(w.form()), Ints{c.index});
  EXPECT_EQ(c.captionOfDefault(w.form()), c.caption);
}

// The subscript inside each caption lambda repeats the index field, so change the two together.
// The names become test name suffixes, which must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Groups, StartUpSwitches,
    ::testing::Values(
        DefaultCase{"Shape", [](const Form& f) { return switchesOn(f.bttnShape); },
                    [](const Form& f) { return f.bttnShape[0]->Caption(); }, 0, "Sine"},
        DefaultCase{"SampleRate", [](const Form& f) { return switchesOn(f.bttnSamples); },
                    [](const Form& f) { return f.bttnSamples[3]->Caption(); }, 3, "48000"},
        DefaultCase{"Buffer", [](const Form& f) { return switchesOn(f.bttnBuffer); },
                    [](const Form& f) { return f.bttnBuffer[2]->Caption(); }, 2, "16384"},
        DefaultCase{"Attenuation", [](const Form& f) { return switchesOn(f.bttnDB); },
                    [](const Form& f) { return f.bttnDB[0]->Caption(); }, 0, "0 db"},
        DefaultCase{"OnOff", [](const Form& f) { return switchesOn(f.bttnOnOff); },
                    [](const Form& f) { return f.bttnOnOff[0]->Caption(); }, 0, "OFF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, OnPlays1000HzAtHalfScale) {
  WindowFixture::click(w.form().bttnOnOff[1]);
  EXPECT_EQ(w.buffer().byteCount(), 16368) << "ON plays the buffer start-up made";
  const auto heard = w.listen();
  EXPECT_NEAR(test::measureFrequency(heard, kRate), 1000.0, 0.01);
  EXPECT_NEAR(test::peak(heard), 0.5, 0.01);
  // -40 dB is a hundredth of the tone's amplitude, so distortion and noise together must stay
  // under 1%.
  EXPECT_LT(test::thdPlusNoiseDb(heard, kRate, 1000.0), -40.0) << "a clean sine";
}

}  // namespace
}  // namespace vexa::start_up_tests
