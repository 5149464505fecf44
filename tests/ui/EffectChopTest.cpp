// Chop in the window, as heard: the gate pattern per mark share, the attenuation switches
// during the mark and the space, switching off, and rebuilds of the tone while it gates.
#include <gtest/gtest.h>

#include <string>

#include "EffectTestSupport.h"
#include "SignalAnalysis.h"
#include "WindowFixture.h"

namespace vexa {
namespace {

constexpr QPoint kLamp(6, 5);
// One tick of the 40 ms start-up interval at 48000 Hz (40 cycles of the 1000 Hz tone).
constexpr int kTickFrames = 1920;

class ChopWindow : public ::testing::Test {
 protected:
  ChopWindow() {
    test::WindowFixture::click(w.form().bttnOnOff[1]);
    w.listen(4800);  // past the start ramp
    reference_ = segment();
  }

  std::vector<float> segment() { return test::renderSegment(w.state().soundDevice->mixer(), kTickFrames); }
  // The gain of the next tick's sound against the tone at full volume, upright: 1 at full
  // volume, 0.1 at -20 dB, 0 silent, negative upside down.
  double gain() { return test::signedGain(test::afterRamp(reference_), test::afterRamp(segment())); }
  void chopOn() {
    test::WindowFixture::click(w.form().chkChop, kLamp);
    ASSERT_TRUE(w.form().chkChop->State());
    ASSERT_TRUE(w.form().tmrChop->isActive());
    ticks_ = std::make_unique<test::ManualTicks>(w.form().tmrChop);
  }
  void chopOff() { test::WindowFixture::click(w.form().chkChop, kLamp); }
  void tick() { ticks_->tick(); }
  // The same samples again: the selected length switch clicked once more rebuilds the tone
  // into the same buffer.
  void rebuild() { test::WindowFixture::click(w.form().bttnBuffer[2]); }
  void selectMinus20Db() { test::WindowFixture::click(w.form().bttnDB[2]); }

  test::WindowFixture w;
  std::vector<float> reference_;
  std::unique_ptr<test::ManualTicks> ticks_;
};

TEST_F(ChopWindow, StartsWithHalfMarkAtFivePulsesStopped) {
  EXPECT_EQ(w.form().lblChop->text(), " 50 %");
  EXPECT_EQ(w.form().lblChopFrequency->text(), "5 Hz");
  EXPECT_EQ(w.form().tmrChop->interval(), 33) << "six ticks a cycle: 200 ms";
  EXPECT_FALSE(w.form().tmrChop->isActive());
  EXPECT_FALSE(w.form().chkChop->State());
}

struct GateCase {
  const char* name;
  int markKnob;         // hscrChop, turned there from its start-up 30
  const char* caption;  // lblChop
  const char* pattern;  // each tick of one cycle: M sounds, S silent
};

// The case's name, so the test's listed name (and CTest's) stays the same from run to run.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class ChopGatePattern : public ChopWindow, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ChopGatePattern, SoundsInTheMarkTicksOfEachCycleOfSix) {
  const GateCase& c = GetParam();
  const int moves = c.markKnob - 30;
  w.turn(w.form().hscrChop, std::abs(moves), moves > 0);
  ASSERT_EQ(w.form().hscrChop->Value(), c.markKnob);
  EXPECT_EQ(w.form().lblChop->text(), c.caption);
  chopOn();
  const std::string pattern = std::string(c.pattern) + c.pattern;  // two cycles
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    tick();
    EXPECT_NEAR(gain(), pattern[i] == 'M' ? 1.0 : 0.0, 0.01) << "tick " << i + 1;
  }
  EXPECT_EQ(w.state().ampFactor, 1.0f) << "chop gates by volume only";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChopGatePattern,
    ::testing::Values(GateCase{"Mark0", 0, " 0 %", "SSSSSS"},
                      GateCase{"Mark30", 30, " 50 %", "MMSSSM"},
                      GateCase{"Mark50", 50, " 83 %", "MMMMSM"},
                      GateCase{"Mark60", 60, " 100 %", "MMMMSM"},
                      GateCase{"Mark61", 61, " 100 %", "MMMMMM"}),
    [](const auto& info) { return std::string(info.param.name); });

// Knob 50: the phases 20, 40, 60, 80 and 0 sound, 100 is the space (the fifth tick).
class ChopAtMarkFifty : public ChopWindow {
 protected:
  ChopAtMarkFifty() {
    w.turn(w.form().hscrChop, 20);
    chopOn();
  }
};

TEST_F(ChopAtMarkFifty, AttenuationPressedInTheMarkLowersTheMarks) {
  tick();
  EXPECT_NEAR(gain(), 1.0, 0.01);
  selectMinus20Db();
  EXPECT_NEAR(gain(), 0.1, 0.002) << "at once";
  for (int t = 2; t <= 4; ++t) {
    tick();
    EXPECT_NEAR(gain(), 0.1, 0.002) << "tick " << t;
  }
  tick();
  EXPECT_NEAR(gain(), 0.0, 1e-6) << "the space";
  tick();
  EXPECT_NEAR(gain(), 0.1, 0.002) << "the next mark";
}

TEST_F(ChopAtMarkFifty, AttenuationPressedInTheSpaceWaitsForTheNextMark) {
  for (int t = 1; t <= 5; ++t) {
    tick();
    segment();
  }
  selectMinus20Db();
  EXPECT_NEAR(gain(), 0.0, 1e-6) << "still the space";
  tick();
  EXPECT_NEAR(gain(), 0.1, 0.002) << "the next mark";
}

TEST_F(ChopAtMarkFifty, RebuildInTheMarkKeepsTheWaveUpright) {
  tick();
  segment();
  rebuild();
  EXPECT_NEAR(gain(), 1.0, 0.01);
}

TEST_F(ChopAtMarkFifty, RebuildInTheSpaceIsHeardAtTheNextMark) {
  for (int t = 1; t <= 5; ++t) {
    tick();
    segment();
  }
  rebuild();
  EXPECT_NEAR(gain(), 0.0, 1e-6);
  tick();
  EXPECT_NEAR(gain(), 1.0, 0.01) << "audible and upright";
}

TEST_F(ChopAtMarkFifty, NewBufferMadeInTheSpaceStaysSilentUntilTheMark) {
  for (int t = 1; t <= 5; ++t) {
    tick();
    segment();
  }
  test::WindowFixture::click(w.form().bttnBuffer[3]);  // 32768 bytes: a new buffer
  ASSERT_EQ(w.buffer().byteCount(), 32736);
  EXPECT_EQ(test::peak(segment()), 0.0);
  tick();
  // A new buffer plays from its start, so its phase is not the reference's: compare levels.
  EXPECT_NEAR(test::rms(test::afterRamp(segment())) / test::rms(test::afterRamp(reference_)), 1.0,
              0.01);
}

struct OffCase {
  const char* name;
  int ticks;  // before the attenuation is pressed and chop is switched off
};

void PrintTo(const OffCase& c, std::ostream* os) { *os << c.name; }

class ChopOff : public ChopAtMarkFifty, public ::testing::WithParamInterface<OffCase> {};

TEST_P(ChopOff, RestoresTheSelectedAttenuationAndKeepsTheTone) {
  for (int t = 0; t < GetParam().ticks; ++t) {
    tick();
    segment();
  }
  selectMinus20Db();
  chopOff();
  EXPECT_FALSE(w.form().tmrChop->isActive());
  EXPECT_EQ(w.buffer().getVolume(), -2000);
  EXPECT_EQ(w.state().level, 0.5f);
  EXPECT_EQ(w.form().lblVol->text(), "50%");
  EXPECT_EQ(w.state().ampFactor, 1.0f);
  EXPECT_NEAR(gain(), 0.1, 0.002) << "the same samples, 20 dB lower, neither silent nor upside down";
  rebuild();
  EXPECT_NEAR(gain(), 0.1, 0.002) << "and the same after a rebuild";
}

INSTANTIATE_TEST_SUITE_P(Table, ChopOff,
                         ::testing::Values(OffCase{"InTheMark", 1}, OffCase{"InTheSpace", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexa
