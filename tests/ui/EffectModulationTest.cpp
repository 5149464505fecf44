// Amplitude modulation in the window: the speed bar starts and stops it, the output moves the
// amplitude factor on its own clock (the sound heard scales with it, refreshed or not), and the
// display refresh only reads the factor back for the oscilloscope, at the screen's pace.
#include <gtest/gtest.h>

#include "EffectTestSupport.h"
#include "WindowFixture.h"

namespace vexa {
namespace {

// 40 cycles of the 1000 Hz tone at 48000 Hz.
constexpr int kSegmentFrames = 1920;

class ModulationWindow : public ::testing::Test {
 protected:
  ModulationWindow() {
    test::WindowFixture::click(w.form().bttnOnOff[1]);
    w.listen(4800);  // past the start ramp
    reference_ = segment();
  }

  std::vector<float> segment() {
    return test::renderSegment(w.device().mixer(), kSegmentFrames);
  }
  // The samples heard now against the tone as built at start-up, once the output's gain has
  // ramped to the new factor: the factor they carry.
  double heardFactor() {
    const std::vector<float> now = segment();
    return test::signedGain(test::afterRamp(reference_), test::afterRamp(now));
  }
  void barTo(int value) {
    w.form().hscMod->setValue(value);
    ASSERT_TRUE(display_.running()) << "the display follows the modulation";
  }

  test::WindowFixture w;
  test::ManualRefresh display_{w.window};
  std::vector<float> reference_;
};

TEST_F(ModulationWindow, StartsStopped) {
  EXPECT_EQ(w.form().hscMod->value(), 0);
  EXPECT_FALSE(display_.running());
  EXPECT_EQ(w.form().lblAmpMod->text(), "");
  EXPECT_EQ(w.state().ampFactor, 1.0f);
}

TEST_F(ModulationWindow, BarAt100RefreshesTheDisplayWithoutRebuilding) {
  barTo(100);
  EXPECT_EQ(w.form().lblAmpMod->text(), "100");
  const auto samples = w.device().mixer().voiceSamples();
  const std::vector<float> before(samples.begin(), samples.end());
  w.segment(4800);
  display_.refresh(5);
  const auto after = w.device().mixer().voiceSamples();
  EXPECT_EQ(std::vector<float>(after.begin(), after.end()), before) << "no rebuild";
}

// At bar 1 the factor falls 0.002 a millisecond from 1.
TEST_F(ModulationWindow, TheSoundFollowsTheFactorUnrefreshedAndARefreshReadsItBack) {
  barTo(1);
  w.segment(4800);
  EXPECT_EQ(w.state().ampFactor, 1.0f) << "nothing read back yet";
  // The segment heard from 100 to 140 ms carries the factor of its middle, 120 ms.
  EXPECT_NEAR(heardFactor(), 0.76, 0.01);
  display_.refresh();
  EXPECT_NEAR(w.state().ampFactor, 0.72, 0.005) << "the factor at 140 ms";
}

TEST_F(ModulationWindow, BarBackToZeroRebuildsAtFullAmplitudeAtOnce) {
  barTo(100);
  w.segment(4800 + 480);  // five periods and a half: the factor stands at -1
  display_.refresh();
  ASSERT_NEAR(w.state().ampFactor, -1.0f, 0.01);

  w.form().hscMod->setValue(0);
  EXPECT_FALSE(display_.running());
  EXPECT_EQ(w.state().ampFactor, 1.0f);
  EXPECT_EQ(w.form().lblAmpMod->text(), "0");
  EXPECT_NEAR(heardFactor(), 1.0, 0.005) << "full amplitude, upright";
}

TEST_F(ModulationWindow, DraggingToZeroStopsAtOnceButTheReadOutWaitsForTheRelease) {
  barTo(100);
  w.segment(4800 + 240);

  // What a drag of the thumb does: Scroll while it moves, Change when it is let go.
  QScrollBar* bar = w.form().hscMod;
  bar->setSliderDown(true);
  bar->setSliderPosition(0);
  EXPECT_FALSE(display_.running());
  EXPECT_EQ(w.state().ampFactor, 1.0f);
  EXPECT_NEAR(heardFactor(), 1.0, 0.005);
  EXPECT_EQ(w.form().lblAmpMod->text(), "100") << "not while the thumb is dragged";

  bar->setSliderDown(false);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(w.form().lblAmpMod->text(), "0");
}

}  // namespace
}  // namespace vexa
