// No tone above the highest the sample rate carries faithfully, and none at 0 Hz: the wheel
// turn, the rate switch or the sweep that would need one is refused with the beep and a reason
// in the window that names the highest tone there is (and, for a wheel turn, beside the wheels
// too), the tone plays on unchanged, and the reason goes with the next input.
#include <gtest/gtest.h>

#include <functional>

#include "SignalAnalysis.h"
#include "WindowFixture.h"
#include "WindowReadings.h"

namespace vexa::tone_limit_tests {
namespace {

using test::stepWheel;
using test::WindowFixture;

enum Wheel { Thousands, Hundreds, Tens, Units, Tenths };

struct LimitCase {
  const char* name;
  std::function<void(WindowFixture&)> before;  // sets the scene, beeps allowed
  std::function<void(WindowFixture&)> refused;  // the one request that is refused
  float frequency;                              // the tone that plays on
  std::int32_t sampleRate;
  const char* reasonPart;
  QScrollBar* Form::*refusedWheel = nullptr;  // the wheel the reason stands beside, if any
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class ToneLimit : public ::testing::TestWithParam<LimitCase> {
 protected:
  ToneLimit() {
    w.window.setBeep([this] { ++beeps; });
    WindowFixture::click(w.form().bttnOnOff[1]);
  }
  WindowFixture w;
  int beeps = 0;
};

TEST_P(ToneLimit, IsRefusedWithABeepAndAReasonAndTheToneGoesOn) {
  const LimitCase& c = GetParam();
  const Form& f = w.form();
  c.before(w);
  ASSERT_EQ(beeps, 0);
  c.refused(w);
  EXPECT_EQ(beeps, 1);
  EXPECT_TRUE(f.lblSweepMessage->text().contains(c.reasonPart))
      << f.lblSweepMessage->text().toStdString();
  EXPECT_EQ(w.state().frequency, c.frequency);
  EXPECT_EQ(w.state().sampleRate, c.sampleRate);
  EXPECT_EQ(test::switchesOn(f.bttnSamples), std::vector<int>{c.sampleRate == 48000 ? 3 : 0});
  EXPECT_EQ(w.buffer().format().samplesPerSec, c.sampleRate);
  EXPECT_DOUBLE_EQ(f.LCDDisplay1->Value(), c.frequency);
  EXPECT_EQ(test::wheelDigits(f)[Thousands], static_cast<int>(c.frequency / 1000) % 10);
  EXPECT_NEAR(test::measureFrequency(w.listen(), 48000), c.frequency, c.frequency * 1e-3);

  const auto* balloon = w.window.findChild<QLabel*>("refusalBalloon");
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->isVisible(), c.refusedWheel != nullptr);
  if (c.refusedWheel != nullptr) {
    const QWidget* wheel = f.*c.refusedWheel;
    const QRect wheelRect(wheel->mapTo(&w.window, QPoint(0, 0)), wheel->size());
    EXPECT_EQ(balloon->text(), f.lblSweepMessage->text());
    EXPECT_NEAR(balloon->y(), wheelRect.bottom(), 4) << "the reason stands just below the wheel";
    EXPECT_TRUE(w.window.rect().contains(balloon->geometry()));
  }

  // The next input takes the reason away.
  QTest::mouseClick(f.txtSweep[2], Qt::LeftButton);
  EXPECT_TRUE(f.lblSweepMessage->text().isEmpty());
  EXPECT_FALSE(balloon->isVisible());
}

const auto nothing = [](WindowFixture&) {};
const auto at11025 = [](WindowFixture& w) { WindowFixture::click(w.form().bttnSamples[0]); };

INSTANTIATE_TEST_SUITE_P(
    Table, ToneLimit,
    ::testing::Values(
        // A click on the thousands wheel's lower arrow, press and release, as the hand does it.
        LimitCase{"WheelsToZero", nothing,
                  [](WindowFixture& w) {
                    QScrollBar* wheel = w.form().scrThousands;
                    QTest::mouseClick(wheel, Qt::LeftButton, {},
                                      QPoint(wheel->width() / 2, wheel->height() - 3));
                  },
                  1000.0f, 48000, "0.1 to 9999.9 Hz", &Form::scrThousands},
        // 11025 samples a second carry tones up to 5071.5 Hz at their level.
        LimitCase{"WheelsPastTheHighestTone", at11025,
                  [](WindowFixture& w) { stepWheel(w.form().scrThousands, 5); }, 5000.0f, 11025,
                  "Frequency must be at most 5071.5 Hz", &Form::scrThousands},
        LimitCase{"RateSwitchBelowTwiceTheTone",
                  [](WindowFixture& w) { stepWheel(w.form().scrThousands, 5); },
                  [](WindowFixture& w) { WindowFixture::click(w.form().bttnSamples[0]); }, 6000.0f,
                  48000, "Sample rate too low"},
        LimitCase{"SweepEndPastTheHighestTone", at11025,
                  [](WindowFixture& w) {
                    w.form().txtSweep[0]->setText("20");
                    w.form().txtSweep[1]->setText("20000");
                    w.form().txtSweep[2]->setText("10");
                    QTest::mouseClick(w.form().cmbSweep, Qt::LeftButton);
                  },
                  1000.0f, 11025, "End frequency must be at most 5071.5 Hz"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexa::tone_limit_tests
