// Wobbulation in the window: the depth knob and its read-outs, the swing of the pitch as heard,
// the lamp, the rate bar and the button that restores the buffer's own rate.
#include <gtest/gtest.h>

#include "EffectTestSupport.h"
#include "SignalAnalysis.h"
#include "WindowFixture.h"

namespace vexa::effect_wobbulation_tests {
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
  EXPECT_FALSE(w.window.displayRefresh().isActive()) << "the knob alone starts no motion";
  EXPECT_NEAR(pitch(), 1000.0, 0.01);
}

TEST_F(WobbulationWindow, PitchSwingsBetweenTheReadOutsOnTheOutputsClock) {
  w.turn(w.form().hscrolPercent, 50);
  lampOn();
  ASSERT_TRUE(w.form().LED1->State());
  test::ManualRefresh display(w.window);
  ASSERT_TRUE(display.running()) << "the display follows the swing";

  // Centre 48000, deviation 240, a step of 24 per 10 ms: the rate rises from the centre to the
  // upper limit in 100 ms, whether the display refreshes or not; a refresh reads it back.
  w.segment(4800);
  display.refresh();
  EXPECT_EQ(w.window.generator().wobbulation().fields().wobCurrent, 48240);
  EXPECT_EQ(w.buffer().getFrequency(), 48000) << "the nominal rate; the output wobbles it";

  // A whole swing of 400 ms in pieces of 5 ms: its pitch stays within the band shown and
  // reaches both ends.
  double lowest = 2000.0, highest = 0.0;
  for (int piece = 0; piece < 80; ++piece) {
    const double heard = test::measureFrequency(w.segment(240), kRate);
    lowest = std::min(lowest, heard);
    highest = std::max(highest, heard);
  }
  EXPECT_LE(highest, readout(1) + 0.05);
  EXPECT_GE(highest, readout(1) - 0.2);
  EXPECT_GE(lowest, readout(0) - 0.05);
  EXPECT_LE(lowest, readout(0) + 0.2);
}

TEST_F(WobbulationWindow, LampOffReturnsToTheOwnRate) {
  w.turn(w.form().hscrolPercent, 100);
  lampOn();
  w.segment(3360);  // 70 ms: the swing stands 0.7 % up
  ASSERT_GT(test::measureFrequency(w.segment(480), kRate), 1005.0);

  lampOn();  // the second click puts it out
  EXPECT_FALSE(w.form().LED1->State());
  EXPECT_FALSE(w.window.displayRefresh().isActive()) << "nothing moves: the display rests";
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
  EXPECT_EQ(w.form().HScroll1->value(), 4800) << "the bar follows the rate back";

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
}  // namespace vexa::effect_wobbulation_tests
