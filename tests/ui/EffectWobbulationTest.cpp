// Wobbulation in the window: the depth knob and its read-outs, the swing of the pitch as heard,
// the lamp, the rate bar and the button that restores the buffer's own rate.
#include <gtest/gtest.h>

#include "EffectTestSupport.h"
#include "SignalAnalysis.h"
#include "WindowFixture.h"

namespace vexa {
namespace {

constexpr QPoint kLamp(6, 5);
constexpr double kRate = 48000.0;

class WobbulationWindow : public ::testing::Test {
 protected:
  WobbulationWindow() { test::WindowFixture::click(w.form().bttnOnOff[1]); }

  // The pitch heard now, from 0.2 s of output.
  double pitch() { return test::measureFrequency(w.listen(9600), kRate); }
  double readout(int index) const { return w.form().lblFreq[index]->text().toDouble(); }
  void lampOn() { test::WindowFixture::click(w.form().LED1, kLamp); }

  test::WindowFixture w;
};

TEST_F(WobbulationWindow, KnobAtFiftyShowsHalfPerCentAndTheLimitsOfThePitch) {
  w.turn(w.form().hscrolPercent, 50);
  EXPECT_EQ(w.form().hscrolPercent->Value(), 50);
  EXPECT_EQ(w.form().lblWob->text(), " .5 %");
  EXPECT_EQ(w.form().lblFreq[0]->text(), "995.0");
  EXPECT_EQ(w.form().lblFreq[1]->text(), "1005.0");
  EXPECT_FALSE(w.form().TimerWob->isActive()) << "the knob alone does not start the swing";
  EXPECT_NEAR(pitch(), 1000.0, 0.01);
}

TEST_F(WobbulationWindow, PitchSwingsByTheShownDepthPlusOneStep) {
  w.turn(w.form().hscrolPercent, 50);
  lampOn();
  ASSERT_TRUE(w.form().LED1->State());
  ASSERT_TRUE(w.form().TimerWob->isActive());
  EXPECT_EQ(w.form().TimerWob->interval(), 10);
  test::ManualTicks ticks(w.form().TimerWob);

  // Centre 48000, deviation 240, step 24: rising from the centre, tick 11 passes the upper
  // limit by one step and turns; 22 ticks later it stands one step past the lower limit.
  const double stepHz = 1000.0 * 24 / kRate;
  ticks.tick(11);
  EXPECT_EQ(w.buffer().getFrequency(), 48264);
  const double high = pitch();
  EXPECT_NEAR(high, 1000.0 * 48264 / kRate, 0.02);
  EXPECT_NEAR(high - readout(1), stepHz, 0.02) << "the High read-out plus the overshoot";

  std::int32_t lowest = 48264, highest = 0;
  for (int i = 0; i < 44; ++i) {
    ticks.tick();
    lowest = std::min(lowest, w.buffer().getFrequency());
    highest = std::max(highest, w.buffer().getFrequency());
    if (i == 21) {
      EXPECT_EQ(w.buffer().getFrequency(), 47736) << "the low turning point";
      const double low = pitch();
      EXPECT_NEAR(low, 1000.0 * 47736 / kRate, 0.02);
      EXPECT_NEAR(readout(0) - low, stepHz, 0.02) << "the Low read-out minus the overshoot";
    }
  }
  EXPECT_EQ(lowest, 48000 - 264);
  EXPECT_EQ(highest, 48000 + 264);
  EXPECT_EQ(w.buffer().getFrequency(), 48264) << "a whole cycle is 44 ticks";
}

TEST_F(WobbulationWindow, LampOffReturnsToTheOwnRate) {
  w.turn(w.form().hscrolPercent, 100);
  lampOn();
  test::ManualTicks ticks(w.form().TimerWob);
  ticks.tick(7);
  ASSERT_NE(w.buffer().getFrequency(), 48000);

  lampOn();  // the second click puts it out
  EXPECT_FALSE(w.form().LED1->State());
  EXPECT_FALSE(w.form().TimerWob->isActive());
  EXPECT_EQ(w.buffer().getFrequency(), 48000);
  EXPECT_NEAR(pitch(), 1000.0, 0.01);
}

TEST_F(WobbulationWindow, RateBarSetsTenTimesItsValueAndTheButtonRestoresTheOwnRate) {
  ASSERT_EQ(w.form().HScroll1->value(), 4800);
  w.form().HScroll1->setValue(2400);
  EXPECT_EQ(w.buffer().getFrequency(), 24000);
  EXPECT_NEAR(pitch(), 500.0, 0.01);

  QTest::mouseClick(w.form().Command2, Qt::LeftButton);
  EXPECT_EQ(w.buffer().getFrequency(), 48000);
  EXPECT_NEAR(pitch(), 1000.0, 0.01);
  EXPECT_EQ(w.form().HScroll1->value(), 2400) << "the bar stays where it was";

  w.form().HScroll1->setValue(2401);
  EXPECT_EQ(w.buffer().getFrequency(), 24010) << "a later move sets the rate from the bar again";
}

TEST_F(WobbulationWindow, RateTheDeviceRefusesIsIgnored) {
  w.form().HScroll1->setValue(3000);
  ASSERT_EQ(w.buffer().getFrequency(), 30000);
  // The bar's own range stops within the accepted rates; widened, it can ask for more.
  w.form().HScroll1->setMaximum(30000);
  w.form().HScroll1->setValue(25000);
  EXPECT_EQ(w.buffer().getFrequency(), 30000);
  EXPECT_NEAR(pitch(), 625.0, 0.01);
}

}  // namespace
}  // namespace vexa
