// The effects combined, heard: what sounds is what the window shows. Wobbulation stays in the
// band it shows however often the tone is rebuilt; a sweep sounds only between its start and
// end, shows the swept pitch whatever rebuilds, survives a new buffer, and hands back the
// buffer's own rate when it ends, also with wobbulation switched on during it. Time passes as
// the output renders; the display refreshes as it would meanwhile.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "EffectTestSupport.h"
#include "SignalAnalysis.h"
#include "WindowFixture.h"

namespace vexa::effects_together_tests {
namespace {

constexpr QPoint kLamp(6, 5);
constexpr int kRate = 48000;

class EffectsTogether : public ::testing::Test {
 protected:
  EffectsTogether() { test::WindowFixture::click(w.form().bttnOnOff[1]); }
  void startSweep(const char* start, const char* end, const char* seconds) {
    w.form().txtSweep[0]->setText(start);
    w.form().txtSweep[1]->setText(end);
    w.form().txtSweep[2]->setText(seconds);
    QTest::mouseClick(w.form().cmbSweep, Qt::LeftButton);
    ASSERT_TRUE(sweeping()) << w.form().lblSweepMessage->text().toStdString();
  }
  void wobbleAtFullDepth() {
    w.turn(w.form().hscrolPercent, 100);
    ASSERT_EQ(w.form().lblWob->text(), " 1 %");
    test::WindowFixture::click(w.form().LED1, kLamp);
  }
  bool sweeping() const { return w.window.generator().sweep().running(); }
  // `seconds` of output, with the display refreshing every thirtieth of a second of it.
  void pass(double seconds) {
    for (int piece = 0; piece < static_cast<int>(std::lround(seconds * 30)); ++piece) {
      w.segment(kRate / 30);
      display.refresh();
    }
  }
  double heard() { return test::measureFrequency(w.listen(4800), kRate); }
  // The lowest and highest pitch heard over `seconds`, in pieces of 5 ms.
  std::pair<double, double> pitchRange(double seconds) {
    double lowest = 1e9, highest = 0.0;
    for (int piece = 0; piece < static_cast<int>(std::lround(seconds * 200)); ++piece) {
      const double pitch = test::measureFrequency(w.segment(kRate / 200), kRate);
      lowest = std::min(lowest, pitch);
      highest = std::max(highest, pitch);
    }
    return {lowest, highest};
  }

  test::WindowFixture w;
  test::ManualRefresh display{w.window};
};

// Each rebuild re-centres the swing, on the nominal rate and never on the wobbled one, so a
// minute of rebuilds every 10 ms, with modulation running, stays inside the band shown.
TEST_F(EffectsTogether, WobbleWithModulationAndRebuildsStaysInItsBand) {
  test::WindowFixture::click(w.form().bttnBuffer[0]);  // 4096 bytes: quick rebuilds
  wobbleAtFullDepth();
  w.form().hscMod->setValue(100);
  ASSERT_EQ(w.form().lblFreq[0]->text(), "990.0");
  ASSERT_EQ(w.form().lblFreq[1]->text(), "1010.0");
  std::int32_t lowest = 48000, highest = 48000;
  for (int t = 0; t < 6000; ++t) {
    w.segment(kRate / 100);
    display.refresh();
    w.window.route()(&Generator::levelChanged, std::int16_t{50});
    const WobbulationFields& f = w.window.generator().wobbulation().fields();
    ASSERT_EQ(f.wobCentre, 48000) << "refresh " << t;
    lowest = std::min(lowest, f.wobCurrent);
    highest = std::max(highest, f.wobCurrent);
  }
  EXPECT_EQ(lowest, 48000 - 480) << "the swing reaches its limits and goes no further";
  EXPECT_EQ(highest, 48000 + 480);
  w.form().hscMod->setValue(0);
  const auto [low, high] = pitchRange(0.4);
  EXPECT_GE(low, 990.0 - 0.05);
  EXPECT_LE(high, 1010.0 + 0.05);
}

TEST_F(EffectsTogether, ASweepWithAStepBelowOneHalfEndsAfterItsDurationOnTheEnd) {
  startSweep("1999.8", "2000", "2");
  pass(1.9);
  ASSERT_TRUE(sweeping());
  pass(0.1);
  EXPECT_FALSE(sweeping()) << "two seconds";
  EXPECT_EQ(w.form().LCDDisplay1->Value(), 2000.0);
  EXPECT_NEAR(heard(), 2000.0, 0.05);
}

TEST_F(EffectsTogether, ASweepEndingWithWobbulationOnSwingsAroundTheEndFrequency) {
  startSweep("100", "1000", "1");
  pass(0.3);
  wobbleAtFullDepth();
  pass(0.7);
  ASSERT_FALSE(sweeping());
  EXPECT_EQ(w.form().lblFreq[0]->text(), "990.0");
  EXPECT_EQ(w.form().lblFreq[1]->text(), "1010.0");
  w.segment(480);  // the crossfade to the end tone
  const auto [low, high] = pitchRange(0.4);
  EXPECT_GE(low, 990.0 - 0.05);
  EXPECT_LE(low, 990.0 + 0.3);
  EXPECT_GE(high, 1010.0 - 0.3);
  EXPECT_LE(high, 1010.0 + 0.05);
}

// A rate switch half way: the new buffer carries on from the pitch reached, along the same
// line, and the sweep never leaves 100..1000 Hz.
TEST_F(EffectsTogether, ANewSampleRateDuringASweepGoesOnFromThePitchReached) {
  startSweep("100", "1000", "10");
  pass(5.0);
  test::WindowFixture::click(w.form().bttnSamples[0]);
  ASSERT_EQ(w.buffer().format().samplesPerSec, 11025);
  w.segment(480);  // the crossfade
  EXPECT_NEAR(test::measureFrequency(w.segment(960), kRate), 100.0 + 90.0 * 5.02, 2.0);
  const auto [low, high] = pitchRange(4.0);
  EXPECT_GE(low, 100.0 + 90.0 * 5.0);
  EXPECT_LE(high, 1000.0 * 1.001);
  for (int piece = 0; piece < 20 && sweeping(); ++piece) pass(0.1);
  EXPECT_EQ(w.state().frequency, 1000.0f);
  EXPECT_NEAR(heard(), 1000.0, 0.05);
}

// A rebuild during the sweep builds the tone at half the end frequency again; the display keeps
// the pitch that sounds.
TEST_F(EffectsTogether, TheDisplayShowsTheSweptPitchWhateverRebuilds) {
  startSweep("100", "1000", "10");
  pass(2.0);
  test::WindowFixture::click(w.form().bttnShape[0]);
  // Twenty steps done: the display shows the pitch reached at 2 s, 280 Hz.
  EXPECT_EQ(w.form().LCDDisplay1->Value(), 280.0);
  EXPECT_NEAR(test::measureFrequency(w.segment(4800), kRate), 280.0 + 90.0 * 0.05, 1.0)
      << "not the 500 Hz tone it is built from";
}

// The rate bar during a sweep takes the rate over: the sweep ends where it stands, and the
// display and the tone agree from then on.
TEST_F(EffectsTogether, TheRateBarEndsASweepWhereItStands) {
  startSweep("100", "1000", "10");
  pass(4.0);
  w.form().HScroll1->setValue(4900);
  EXPECT_FALSE(sweeping());
  EXPECT_NEAR(w.form().LCDDisplay1->Value(), 100.0 + 90.0 * 4.0, 0.1);
  EXPECT_NEAR(heard(), w.form().LCDDisplay1->Value() * 49000 / 48000, 0.05);
}

}  // namespace
}  // namespace vexa::effects_together_tests
