// The frequency sweep in the window, through its boxes and buttons: the worked example step by
// step, a short sweep as heard, its end at the display's next refresh, refused inputs, every
// sample rate, and End Sweep.
#include <gtest/gtest.h>

#include <cmath>

#include <QClipboard>
#include <QGuiApplication>
#include <string>

#include "EffectTestSupport.h"
#include "SignalAnalysis.h"
#include "WindowFixture.h"
#include "WindowReadings.h"
#include "engine/OscilloscopeTrace.h"
#include "frequency/FrequencyScale.h"

namespace vexa::effect_sweep_tests {
namespace {

constexpr QPoint kLamp(6, 5);

class SweepWindow : public ::testing::Test {
 protected:
  SweepWindow() {
    w.window.setBeep([this] { ++beeps; });
    test::WindowFixture::click(w.form().bttnOnOff[1]);
  }

  // Replaces a box's text as the user does: select all, Delete, paste (the key filter passes a
  // paste untouched, so any text can arrive this way).
  static void enter(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    if (text.isEmpty()) return;
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  }
  // Puts texts in the boxes as the program may, unchecked: the sweep reads any text that can
  // stand there (a user's paste is held to the boxes' rules).
  void enterSweep(const QString& start, const QString& end, const QString& duration) {
    w.form().txtSweep[0]->setText(start);
    w.form().txtSweep[1]->setText(end);
    w.form().txtSweep[2]->setText(duration);
    ASSERT_EQ(w.form().txtSweep[0]->text(), start);
    ASSERT_EQ(w.form().txtSweep[1]->text(), end);
    ASSERT_EQ(w.form().txtSweep[2]->text(), duration);
  }
  // Clicks Start Sweep; the test refreshes the display by hand.
  void startSweep() { QTest::mouseClick(w.form().cmbSweep, Qt::LeftButton); }
  // 100 ms of output (one step of the sweep), then a display refresh, `count` times: the sweep
  // moves on the output's clock, and a refresh catches the window up with it.
  void step(int count = 1) {
    for (int t = 0; t < count; ++t) {
      w.segment(4800);
      display.refresh();
    }
  }
  bool sweeping() const { return w.window.generator().sweep().running(); }
  std::int32_t rate() { return w.buffer().getFrequency(); }
  double pitch() { return test::measureFrequency(w.listen(4800), 48000); }

  // The frequency and period read-outs, the wheels, the frequency knob and the trace all name
  // `hertz` (to the 0.1 Hz the wheels hold).
  void expectTheWindowNames(double hertz) {
    const Form& f = w.form();
    const double tenths = std::round(hertz * 10.0) / 10.0;
    EXPECT_NEAR(f.LCDDisplay1->Value(), tenths, 0.051) << "frequency read-out";
    EXPECT_NEAR(f.LCDDisplay2->Value(), 1000.0 / f.LCDDisplay1->Value(), 0.0051)
        << "period read-out";
    const auto d = test::wheelDigits(f);
    EXPECT_NEAR(d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3] + d[4] / 10.0,
                f.LCDDisplay1->Value(), 0.01)
        << "wheels";
    EXPECT_EQ(f.ctDial1->Value(), knobPositionFor(static_cast<float>(f.LCDDisplay1->Value())))
        << "frequency knob";
    EXPECT_EQ(f.lblGraph->text().toStdString(),
              oscilloscopePicture(static_cast<float>(f.LCDDisplay1->Value()), w.state().level,
                                  w.state().shape, w.state().ampFactor,
                                  f.picOsc->innerSize().width(), f.picOsc->innerSize().height())
                  .caption)
        << "trace";
  }

  test::WindowFixture w;
  test::ManualRefresh display{w.window};
  int beeps = 0;
};

TEST_F(SweepWindow, WorkedExampleRisesBy86Point4PerStepAndEndsAfter1000Steps) {
  test::WindowFixture::click(w.form().LED1, kLamp);
  ASSERT_TRUE(w.window.generator().wobbling());
  enterSweep("100", "1000", "100");
  startSweep();
  EXPECT_EQ(beeps, 0);
  EXPECT_EQ(w.form().lblSweepMessage->text(), "");
  EXPECT_FALSE(w.form().LED1->State()) << "the sweep switches wobbulation off";
  EXPECT_FALSE(w.window.generator().wobbling());
  EXPECT_EQ(w.state().frequency, 500.0f) << "the tone the sweep swings from";
  expectTheWindowNames(100.0);
  EXPECT_TRUE(display.running()) << "the display follows the sweep";

  step();
  EXPECT_EQ(rate(), 9600);
  for (int t = 2; t <= 999; ++t) {
    step();
    ASSERT_EQ(rate(), std::lround(9600 + 86.4 * (t - 1))) << "step " << t;
    // Every step: the line from 100 to 1000 Hz over 100 s, where the output stands on it.
    if (t % 97 == 0) expectTheWindowNames(100.0 + 9.0 * w.buffer().glideElapsed());
    ASSERT_TRUE(display.running()) << "step " << t;
  }
  step();  // the 1000th completes the ten seconds
  EXPECT_EQ(w.state().frequency, 1000.0f);
  EXPECT_EQ(rate(), 48000);
  EXPECT_FALSE(display.running()) << "nothing moves: the display rests";
  expectTheWindowNames(1000.0);
  EXPECT_NEAR(pitch(), 1000.0, 0.01);
}

// Halfway up a sweep the window names the pitch heard, so a wheel turn counts from it: one
// step up the hundreds wheel ends the sweep 100 Hz above what sounded.
TEST_F(SweepWindow, AWheelTurnDuringASweepCountsFromThePitchHeard) {
  enterSweep("200", "1000", "4");
  startSweep();
  step(20);
  const double shown = w.form().LCDDisplay1->Value();
  const double heard = test::measureFrequency(w.segment(960), 48000);
  EXPECT_NEAR(heard, shown + 2.0, 2.0) << "rising 200 Hz a second, heard over the next 20 ms";
  test::stepWheel(w.form().scrHundreds, 1);
  EXPECT_FALSE(sweeping());
  EXPECT_NEAR(w.state().frequency, shown + 100.0, 0.05);
  EXPECT_NEAR(pitch(), shown + 100.0, 0.05);
}

// The start rate holds from the start, whether the tone at half the end frequency fills the
// same buffer again (32768 bytes: 1000 Hz and 500 Hz both make 32736) or needs a new one
// (16384 bytes: 16368 for 1000 Hz, 16320 for 500 Hz), which would start at its own rate.
class SweepStartRate : public SweepWindow, public ::testing::WithParamInterface<int> {};

TEST_P(SweepStartRate, HoldsFromTheStartInTheSameBufferOrANewOne) {
  test::WindowFixture::click(w.form().bttnBuffer[GetParam()]);
  enterSweep("100", "1000", "100");
  startSweep();
  EXPECT_EQ(rate(), 9600);
  EXPECT_NEAR(test::measureFrequency(w.segment(4800), 48000), 100.45, 0.05) << "100 Hz rising 9 Hz a second, over 0.1 s";
  display.refresh();
  EXPECT_EQ(rate(), 9600);
}

INSTANTIATE_TEST_SUITE_P(Table, SweepStartRate, ::testing::Values(3, 2),
                         [](const auto& info) { return info.param == 3 ? "SameBuffer32768" : "NewBuffer16384"; });

TEST_F(SweepWindow, ShortSweepIsHeardRisingFrom100To1000Hz) {
  enterSweep("100", "1000", "1");
  startSweep();
  // Pieces of 50 ms, a refresh after each: each heard near the pitch of the straight glide at
  // its middle, 100 Hz + 900 Hz a second (the cycles counted need not be centred on it).
  double previous = 0.0;
  for (int piece = 0; piece < 19; ++piece) {
    const double heard = test::measureFrequency(w.segment(2400), 48000);
    const double expected = 100.0 + 900.0 * (0.025 + 0.05 * piece);
    EXPECT_NEAR(heard, expected, expected * 0.02) << "piece " << piece;
    EXPECT_GT(heard, previous) << "piece " << piece;
    previous = heard;
    display.refresh();
  }
  EXPECT_TRUE(sweeping());
  step();
  EXPECT_FALSE(sweeping());
  EXPECT_NEAR(pitch(), 1000.0, 0.01);
}

// The sweep ends at the first refresh of the display once its duration has passed on the
// output's clock, not a refresh later, and says so once; then nothing moves and the display
// rests.
TEST_F(SweepWindow, EndsAtTheFirstRefreshPastItsEnd) {
  enterSweep("100", "1000", "1");
  startSweep();
  constexpr int kRefreshFrames = 48000 * DisplayRefresh::kIntervalMs / 1000;
  w.segment(48000 - kRefreshFrames);
  display.refresh();
  ASSERT_TRUE(sweeping()) << "a refresh short of the end";
  EXPECT_EQ(w.form().lblSweepMessage->text(), "");
  w.segment(kRefreshFrames);
  display.refresh();
  EXPECT_FALSE(sweeping()) << "the duration has passed";
  EXPECT_EQ(w.form().lblSweepMessage->text(), "Sweep ended at 1000.0 Hz");
  EXPECT_EQ(w.state().frequency, 1000.0f);
  EXPECT_EQ(rate(), 48000);
  EXPECT_FALSE(display.running());
  EXPECT_NEAR(pitch(), 1000.0, 0.01);
}

struct RefusalCase {
  const char* name;
  const char* start;
  const char* end;
  const char* duration;
  int box;                     // the box edited afterwards
  const char* reason = "";     // a part of the reason shown
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class SweepRefusal : public SweepWindow, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SweepRefusal, BeepsExplainsAndChangesNothing) {
  const RefusalCase& c = GetParam();
  test::WindowFixture::click(w.form().LED1, kLamp);  // wobbulation runs and must keep running
  ASSERT_TRUE(w.window.generator().wobbling());
  enterSweep(c.start, c.end, c.duration);
  ASSERT_EQ(beeps, 0);
  const SoundBuffer* buffer = &w.buffer();
  const std::int32_t bytes = buffer->byteCount();
  const double shown = w.form().LCDDisplay1->Value();

  QTest::mouseClick(w.form().cmbSweep, Qt::LeftButton);
  EXPECT_EQ(beeps, 1);
  EXPECT_FALSE(w.form().lblSweepMessage->text().isEmpty());
  EXPECT_TRUE(w.form().lblSweepMessage->text().contains(c.reason))
      << w.form().lblSweepMessage->text().toStdString();
  EXPECT_EQ(w.state().frequency, 1000.0f);
  EXPECT_EQ(&w.buffer(), buffer);
  EXPECT_EQ(w.buffer().byteCount(), bytes);
  EXPECT_EQ(rate(), 48000);
  EXPECT_TRUE(w.buffer().isPlaying());
  EXPECT_FALSE(sweeping());
  EXPECT_TRUE(w.form().LED1->State());
  EXPECT_TRUE(w.window.generator().wobbling());
  EXPECT_TRUE(display.running()) << "the display follows the swing";
  EXPECT_EQ(w.form().LCDDisplay1->Value(), shown);
  EXPECT_NEAR(pitch(), 1000.0, 0.01);

  enter(w.form().txtSweep[c.box], "5");
  EXPECT_EQ(w.form().lblSweepMessage->text(), "") << "an edit clears the reason";
}

constexpr const char* kWholeSeconds = "Duration must be a whole number of seconds from 1 to";

INSTANTIATE_TEST_SUITE_P(
    Table, SweepRefusal,
    ::testing::Values(RefusalCase{"EndEmpty", "100", "", "10", 1},
                      RefusalCase{"EndMinus", "100", "-", "10", 1},
                      RefusalCase{"EndPoint", "100", ".", "10", 1},
                      RefusalCase{"EndZero", "100", "0", "10", 1},
                      RefusalCase{"EndOne", "999999999", "1", "10", 1},
                      RefusalCase{"DurationZero", "100", "1000", "0", 2, kWholeSeconds},
                      RefusalCase{"DurationEmpty", "100", "1000", "", 2, kWholeSeconds},
                      // Texts only the program could put there; the reason says what fits.
                      RefusalCase{"DurationBeyondDouble", "100", "1000", "1e309", 2, kWholeSeconds},
                      RefusalCase{"DurationBeyondTheBox", "100", "1000", "1e20", 2, kWholeSeconds},
                      RefusalCase{"DurationWithAComma", "100", "1000", "1,5", 2, kWholeSeconds},
                      RefusalCase{"StartBeyondSinglePrecision", "1e309", "1000", "10", 0},
                      RefusalCase{"StartRateBeyond32Bits", "999999999", "2", "10", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct RateCase {
  const char* name;
  int rateSwitch;
  std::int32_t ownRate;
  const char* end;         // the highest whole hertz the rate carries (20000 at 48000)
  std::int32_t firstRate;  // 20 / end x 2 x the own rate, rounded
};

void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

class SweepAtEveryRate : public SweepWindow, public ::testing::WithParamInterface<RateCase> {};

TEST_P(SweepAtEveryRate, FromTwentyHertzToTheTopOfTheRateRunsToItsEnd) {
  const RateCase& c = GetParam();
  test::WindowFixture::click(w.form().bttnSamples[c.rateSwitch]);
  ASSERT_EQ(w.buffer().format().samplesPerSec, c.ownRate);
  enterSweep("20", c.end, "10");
  startSweep();
  EXPECT_EQ(beeps, 0);
  EXPECT_EQ(w.form().lblSweepMessage->text(), "");
  ASSERT_TRUE(sweeping());
  step();
  EXPECT_EQ(rate(), c.firstRate);
  for (int t = 0; t < 200 && sweeping(); ++t) step();
  EXPECT_FALSE(sweeping());
  EXPECT_EQ(w.state().frequency, std::stof(c.end));
  EXPECT_EQ(rate(), c.ownRate);
}

INSTANTIATE_TEST_SUITE_P(Table, SweepAtEveryRate,
                         ::testing::Values(RateCase{"Rate11025", 0, 11025, "5071", 87},
                                           RateCase{"Rate22050", 1, 22050, "10143", 87},
                                           RateCase{"Rate24000", 2, 24000, "11040", 87},
                                           RateCase{"Rate48000", 3, 48000, "20000", 96}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EndCase {
  const char* name;
  bool sweeping;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndSweep : public SweepWindow, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndSweep, Returns1000HzAndSwitchesOff) {
  if (GetParam().sweeping) {
    enterSweep("100", "1000", "100");
    startSweep();
    step(5);
    ASSERT_NE(rate(), 48000);
  }
  QTest::mouseClick(w.form().cmbEndSweep, Qt::LeftButton);
  EXPECT_EQ(w.state().frequency, 1000.0f);
  EXPECT_EQ(w.form().txtSweep[0]->text(), "1000");
  EXPECT_EQ(w.form().LCDDisplay1->Value(), 1000.0);
  EXPECT_FALSE(sweeping());
  EXPECT_FALSE(display.running());
  EXPECT_EQ(rate(), 48000);
  EXPECT_TRUE(w.form().bttnOnOff[0]->Value()) << "OFF shows on";
  EXPECT_FALSE(w.form().bttnOnOff[1]->Value());
  EXPECT_FALSE(w.buffer().isPlaying());
  EXPECT_TRUE(w.form().Image2[0]->isHidden()) << "lit lamp hidden";
  EXPECT_FALSE(w.form().Image2[1]->isHidden()) << "unlit lamp shown";
  EXPECT_EQ(test::peak(w.listen(4800)), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Table, EndSweep,
                         ::testing::Values(EndCase{"DuringASweep", true},
                                           EndCase{"WithoutASweep", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexa::effect_sweep_tests
