// The effects combined, heard: what sounds is what the window shows. Wobbulation stays in the
// band it shows however often the tone is rebuilt; a sweep sounds only between its start and
// end, shows the swept pitch whatever rebuilds, survives a new buffer, and hands back the
// buffer's own rate when it ends, also with wobbulation switched on during it.
#include <gtest/gtest.h>

#include <memory>

#include "EffectTestSupport.h"
#include "SignalAnalysis.h"
#include "WindowFixture.h"

namespace vexa {
namespace {

constexpr QPoint kLamp(6, 5);
constexpr int kRate = 48000;

class EffectsTogether : public ::testing::Test {
 protected:
  EffectsTogether()
      : wob(w.form().TimerWob), mod(w.form().tmrMod), sweep(w.form().tmrSweep) {
    test::WindowFixture::click(w.form().bttnOnOff[1]);
  }
  void startSweep(const char* start, const char* end, const char* seconds) {
    w.form().txtSweep[0]->setText(start);
    w.form().txtSweep[1]->setText(end);
    w.form().txtSweep[2]->setText(seconds);
    QTest::mouseClick(w.form().cmbSweep, Qt::LeftButton);
    ASSERT_TRUE(w.form().tmrSweep->isActive()) << w.form().lblSweepMessage->text().toStdString();
  }
  void wobbleAtFullDepth() {
    w.turn(w.form().hscrolPercent, 100);
    ASSERT_EQ(w.form().lblWob->text(), " 1 %");
    test::WindowFixture::click(w.form().LED1, kLamp);
  }
  double sounding() {
    return static_cast<double>(w.state().frequency) * w.buffer().getFrequency() /
           w.buffer().format().samplesPerSec;
  }
  double heard() { return test::measureFrequency(w.listen(4800), kRate); }

  test::WindowFixture w;
  test::ManualTicks wob, mod, sweep;
};

// Modulation rebuilds the tone on every tick; each rebuild re-centres the swing, on the nominal
// rate and never on the wobbled one, so ten minutes of ticks stay inside the band shown.
TEST_F(EffectsTogether, WobbleWithModulationStaysInItsBandForTenMinutes) {
  test::WindowFixture::click(w.form().bttnBuffer[0]);  // 4096 bytes: quick rebuilds
  wobbleAtFullDepth();
  w.form().hscMod->setValue(100);
  ASSERT_EQ(w.form().lblFreq[0]->text(), "990.0");
  ASSERT_EQ(w.form().lblFreq[1]->text(), "1010.0");
  double lowest = 1e9, highest = 0;
  for (int t = 0; t < 60000; ++t) {  // 10 ms a tick
    wob.tick();
    mod.tick();
    lowest = std::min(lowest, sounding());
    highest = std::max(highest, sounding());
  }
  EXPECT_GE(lowest, 990.0 - 1.0) << "one step past the limit at most";
  EXPECT_LE(highest, 1010.0 + 1.0);
  EXPECT_LE(lowest, 991.0) << "the swing still reaches its limits";
  EXPECT_GE(highest, 1009.0);
  w.form().hscMod->setValue(0);
  const double pitch = heard();
  EXPECT_GE(pitch, 989.0);
  EXPECT_LE(pitch, 1011.0);
}

TEST_F(EffectsTogether, ASweepWithAStepBelowOneHalfEndsAfterItsDurationOnTheEnd) {
  startSweep("1999.8", "2000", "2");
  for (int t = 1; t < 20; ++t) {
    sweep.tick();
    ASSERT_TRUE(w.form().tmrSweep->isActive()) << "tick " << t;
  }
  sweep.tick();
  EXPECT_FALSE(w.form().tmrSweep->isActive()) << "twenty ticks: two seconds";
  EXPECT_EQ(w.form().LCDDisplay1->Value(), 2000.0);
  EXPECT_NEAR(heard(), 2000.0, 0.05);
}

TEST_F(EffectsTogether, ASweepEndingWithWobbulationOnSwingsAroundTheEndFrequency) {
  startSweep("100", "1000", "1");
  sweep.tick(3);
  wobbleAtFullDepth();
  wob.tick(5);
  sweep.tick(7);
  ASSERT_FALSE(w.form().tmrSweep->isActive());
  EXPECT_EQ(w.form().lblFreq[0]->text(), "990.0");
  EXPECT_EQ(w.form().lblFreq[1]->text(), "1010.0");
  for (int t = 0; t < 100; ++t) {
    wob.tick();
    ASSERT_GE(sounding(), 989.0) << "tick " << t;
    ASSERT_LE(sounding(), 1011.0) << "tick " << t;
  }
  const double pitch = heard();
  EXPECT_GE(pitch, 989.0);
  EXPECT_LE(pitch, 1011.0);
}

// A rate switch at tick 50 of 100: the new buffer carries on from the pitch reached, and the
// sweep never leaves 100..1000 Hz.
TEST_F(EffectsTogether, ANewSampleRateDuringASweepGoesOnFromThePitchReached) {
  startSweep("100", "1000", "10");
  sweep.tick(50);
  const double before = sounding();
  test::WindowFixture::click(w.form().bttnSamples[0]);
  ASSERT_EQ(w.buffer().format().samplesPerSec, 11025);
  EXPECT_NEAR(sounding(), before, before * 0.005);
  EXPECT_NEAR(heard(), before, before * 0.005);
  while (w.form().tmrSweep->isActive()) {
    sweep.tick();
    ASSERT_GE(sounding(), 100.0 * 0.995);
    ASSERT_LE(sounding(), 1000.0 * 1.005);
  }
  EXPECT_EQ(w.state().frequency, 1000.0f);
  EXPECT_NEAR(heard(), 1000.0, 0.05);
}

// Modulation rebuilds the tone at half the end frequency on every tick; the display keeps the
// pitch that sounds.
TEST_F(EffectsTogether, TheDisplayShowsTheSweptPitchWhateverRebuilds) {
  startSweep("100", "1000", "10");
  sweep.tick(20);
  w.form().hscMod->setValue(50);
  mod.tick(3);
  // The display shows the pitch of the next tick, one step of 9 Hz ahead.
  const double shown = w.form().LCDDisplay1->Value();
  EXPECT_NEAR(shown, sounding(), 10.0);
  EXPECT_LT(shown, 300.0) << "not the 500 Hz tone the sweep is built from";
}

// The rate bar during a sweep takes the rate over: the sweep ends where it stands, and the
// display and the tone agree from then on.
TEST_F(EffectsTogether, TheRateBarEndsASweepWhereItStands) {
  startSweep("100", "1000", "10");
  sweep.tick(40);
  const double reached = sounding();
  w.form().HScroll1->setValue(4900);
  EXPECT_FALSE(w.form().tmrSweep->isActive());
  EXPECT_NEAR(w.form().LCDDisplay1->Value(), reached, 0.1);
  EXPECT_NEAR(heard(), w.form().LCDDisplay1->Value() * 49000 / 48000, 0.05);
}

}  // namespace
}  // namespace vexa
