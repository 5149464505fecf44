// Amplitude modulation in the window: the speed bar starts and stops the 1 ms timer, every
// tick moves the amplitude factor one step and rebuilds the tone, and the sound heard scales
// with the factor.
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
    return test::renderSegment(w.state().soundDevice->mixer(), kSegmentFrames);
  }
  // The samples heard now against the tone as built at start-up, once the output's gain has
  // ramped to the new factor: the factor they carry.
  double heardFactor() {
    const std::vector<float> now = segment();
    return test::signedGain(test::afterRamp(reference_), test::afterRamp(now));
  }
  void barTo100() {
    w.form().hscMod->setValue(100);
    ASSERT_TRUE(w.form().tmrMod->isActive());
    ticks_ = std::make_unique<test::ManualTicks>(w.form().tmrMod);
  }

  test::WindowFixture w;
  std::vector<float> reference_;
  std::unique_ptr<test::ManualTicks> ticks_;
};

TEST_F(ModulationWindow, StartsStopped) {
  EXPECT_EQ(w.form().hscMod->value(), 0);
  EXPECT_FALSE(w.form().tmrMod->isActive());
  EXPECT_EQ(w.form().lblAmpMod->text(), "");
  EXPECT_EQ(w.state().ampFactor, 1.0f);
}

TEST_F(ModulationWindow, BarAt100TicksEveryMillisecond) {
  barTo100();
  EXPECT_EQ(w.form().tmrMod->interval(), 1);
  EXPECT_EQ(w.form().lblAmpMod->text(), "100");
  EXPECT_NEAR(heardFactor(), 1.0, 0.005) << "moving the bar alone rebuilds nothing";
}

TEST_F(ModulationWindow, EveryTickMovesTheFactorByAFifthAndTheSamplesFollow) {
  barTo100();
  // The first tick lifts the factor above 1 and is clamped there; the swing then falls in
  // steps of 0.2. Ten single-precision steps leave it a hair above -1, so the next one clamps
  // to -1 and turns.
  const float expected[] = {1.0f,  0.8f,  0.6f,  0.4f,  0.2f, 0.0f, -0.2f,
                            -0.4f, -0.6f, -0.8f, -1.0f, -1.0f, -0.8f, -0.6f};
  for (std::size_t t = 0; t < std::size(expected); ++t) {
    ticks_->tick();
    EXPECT_NEAR(w.state().ampFactor, expected[t], 1e-5) << "tick " << t + 1;
    // The factor is a gain on the full-scale samples: heard as it stands, even near 0.
    EXPECT_NEAR(heardFactor(), expected[t], 0.002) << "tick " << t + 1;
  }
}

TEST_F(ModulationWindow, BarBackToZeroRebuildsAtFullAmplitudeAtOnce) {
  barTo100();
  ticks_->tick(8);
  ASSERT_NEAR(w.state().ampFactor, -0.4f, 1e-5);
  ASSERT_NEAR(heardFactor(), -0.4, 0.01);

  w.form().hscMod->setValue(0);
  EXPECT_FALSE(w.form().tmrMod->isActive());
  EXPECT_EQ(w.state().ampFactor, 1.0f);
  EXPECT_EQ(w.form().lblAmpMod->text(), "0");
  EXPECT_NEAR(heardFactor(), 1.0, 0.005) << "full amplitude, upright";
}

TEST_F(ModulationWindow, DraggingToZeroStopsAtOnceButTheReadOutWaitsForTheRelease) {
  barTo100();
  ticks_->tick(4);
  ASSERT_NEAR(heardFactor(), 0.4, 0.01);

  // What a drag of the thumb does: Scroll while it moves, Change when it is let go.
  QScrollBar* bar = w.form().hscMod;
  bar->setSliderDown(true);
  bar->setSliderPosition(0);
  EXPECT_FALSE(w.form().tmrMod->isActive());
  EXPECT_EQ(w.state().ampFactor, 1.0f);
  EXPECT_NEAR(heardFactor(), 1.0, 0.005);
  EXPECT_EQ(w.form().lblAmpMod->text(), "100") << "not while the thumb is dragged";

  bar->setSliderDown(false);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(w.form().lblAmpMod->text(), "0");
}

}  // namespace
}  // namespace vexa
