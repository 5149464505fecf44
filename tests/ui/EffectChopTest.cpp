// Chop in the window, as heard: the output counts the gate in its own frames, so the rendered
// sound shows the pattern per mark share, edges on an exact grid at every pulse rate (also
// while a knob is dragged), the attenuation switches and new buffers through the gate, and
// switching off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EffectTestSupport.h"
#include "SignalAnalysis.h"
#include "WindowFixture.h"

namespace vexa::effect_chop_tests {
namespace {

constexpr QPoint kLamp(6, 5);
constexpr double kDeviceRate = 48000.0;
// Each gain change ramps over 64 frames; a tick's level is measured clear of its ramps.
constexpr int kRampFrames = 64;
// Frames before a rising edge that are silent in every pattern with a space.
constexpr int kEdgeSilence = 100;

class ChopWindow : public ::testing::Test {
 protected:
  ChopWindow() {
    test::WindowFixture::click(w.form().bttnOnOff[1]);
    w.listen(4800);  // past the start ramp
    steadyRms_ = test::rms(hear(4800));
  }

  // The next `frames` frames of the output, continuing exactly where the last ones ended.
  std::vector<float> hear(int frames) {
    return test::renderSegment(w.device().mixer(), frames);
  }

  // Pulses per second: the rate the read-out shows.
  int pulseRate() { return w.window.generator().chop().fields().chopRate; }
  double tickFrames() { return kDeviceRate / pulseRate() / 6.0; }
  void chopOn() {
    test::WindowFixture::click(w.form().chkChop, kLamp);
    ASSERT_TRUE(w.form().chkChop->State());
    ASSERT_TRUE(gated());
  }
  void chopOff() { test::WindowFixture::click(w.form().chkChop, kLamp); }
  bool gated() { return w.device().mixer().gated(); }
  void turnMark(int to) {
    const int moves = to - w.form().hscrChop->Value();
    w.turn(w.form().hscrChop, std::abs(moves), moves > 0);
    ASSERT_EQ(w.form().hscrChop->Value(), to);
  }
  void turnPulse(int to) {
    const int moves = to - w.form().HScroll2->Value();
    w.turn(w.form().HScroll2, std::abs(moves), moves > 0);
    ASSERT_EQ(w.form().HScroll2->Value(), to);
  }
  // The level of each tick in `sound` against the steady tone before chop (1 full, 0.1 at
  // -20 dB, 0 silent), measured between the ramps at its edges.
  std::vector<double> tickLevels(const std::vector<float>& sound) {
    std::vector<double> levels;
    const double tick = tickFrames();
    for (int k = 0; (k + 1) * tick <= static_cast<double>(sound.size()); ++k) {
      const auto from = static_cast<std::size_t>(std::ceil(k * tick)) + kRampFrames + 2;
      const auto to = static_cast<std::size_t>((k + 1) * tick);
      levels.push_back(test::rms(std::span<const float>(sound).subspan(from, to - from)) /
                       steadyRms_);
    }
    return levels;
  }
  // The next tick-long stretch of sound, its level as tickLevels gives it.
  double nextTickLevel() {
    const auto sound = hear(static_cast<int>(std::ceil(tickFrames())));
    return tickLevels(sound).front();
  }
  void selectMinus20Db() { test::WindowFixture::click(w.form().bttnDB[2]); }

  test::WindowFixture w;
  double steadyRms_ = 0.0;
};

TEST_F(ChopWindow, StartsWithHalfMarkAtFivePulsesStopped) {
  EXPECT_EQ(w.form().lblChop->text(), " 50 %");
  EXPECT_EQ(w.form().lblChopFrequency->text(), "5 Hz");
  EXPECT_FALSE(gated());
  EXPECT_FALSE(w.form().chkChop->State());
}

struct GateCase {
  const char* name;
  int markKnob;         // hscrChop, turned there from its start-up 30
  const char* caption;  // lblChop
  const char* pattern;  // each tick of a cycle from the moment chop starts: M sounds, S silent
};

// The case's name, so the test's listed name (and CTest's) stays the same from run to run.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class ChopGatePattern : public ChopWindow, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ChopGatePattern, SoundsInTheMarkTicksOfEachCycleOfSix) {
  const GateCase& c = GetParam();
  turnMark(c.markKnob);
  EXPECT_EQ(w.form().lblChop->text(), c.caption);
  chopOn();
  const std::string pattern = std::string(c.pattern) + c.pattern;  // two cycles
  const std::vector<double> levels = tickLevels(hear(2 * 9600));
  ASSERT_EQ(levels.size(), pattern.size());
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    EXPECT_NEAR(levels[k], pattern[k] == 'M' ? 1.0 : 0.0, 0.02) << "tick " << k;
  }
  EXPECT_EQ(w.state().ampFactor, 1.0f) << "chop leaves the tone as it is";
  EXPECT_EQ(w.buffer().getVolume(), 0) << "and its volume";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChopGatePattern,
    ::testing::Values(GateCase{"Mark0", 0, " 0 %", "SSSSSS"},
                      GateCase{"Mark30", 30, " 50 %", "MMMSSS"},
                      GateCase{"Mark50", 50, " 83 %", "MMMMMS"},
                      GateCase{"Mark60", 60, " 83 %", "MMMMMS"},
                      GateCase{"Mark61", 61, " 100 %", "MMMMMM"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PaceCase {
  const char* name;
  int pulseKnob;  // HScroll2, turned there from its start-up 30
  int pulses;     // per second
  int seconds;    // rendered
};

void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }

class ChopPace : public ChopWindow, public ::testing::WithParamInterface<PaceCase> {};

// Half the cycle sounds, so each cycle has one rising edge; every one sits on the grid of the
// exact cycle, and the sound starts where chop was switched on.
TEST_P(ChopPace, EveryRisingEdgeFallsOnTheExactCycle) {
  const PaceCase& c = GetParam();
  turnPulse(c.pulseKnob);
  ASSERT_EQ(pulseRate(), c.pulses);
  EXPECT_EQ(w.form().lblChopFrequency->text(), QString("%1 Hz").arg(c.pulses))
      << "the read-out shows what sounds";
  chopOn();
  const auto sound = hear(c.seconds * static_cast<int>(kDeviceRate));
  ASSERT_GT(test::peak(std::span<const float>(sound).first(48)), 0.4)
      << "the mark sounds from the start";
  const std::vector<double> edges = test::onsets(sound, kEdgeSilence);
  ASSERT_EQ(edges.size(), static_cast<std::size_t>(c.seconds * c.pulses - 1));
  const double cycle = kDeviceRate / c.pulses;
  EXPECT_NEAR(edges.front(), cycle, 1.0) << "the first cycle is whole";
  EXPECT_LE(test::gridSpread(edges, cycle), 1.0) << "frames; a millisecond is 48";
  EXPECT_NEAR(edges.back() - edges.front(), (edges.size() - 1) * cycle, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Table, ChopPace,
                         ::testing::Values(PaceCase{"Slowest", 0, 1, 3},
                                           PaceCase{"StartUp", 30, 5, 1},
                                           PaceCase{"Fastest", 100, 17, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The mark knob dragged while chop runs changes the pattern from the next tick on, on the same
// grid: every rising edge still falls on a tick of the cycle chop started with.
TEST_F(ChopWindow, MarkKnobDraggedWhileRunningKeepsTheGrid) {
  chopOn();
  std::vector<float> sound;
  for (const int mark : {30, 20, 40, 10, 50, 30}) {
    turnMark(mark);
    const auto part = hear(7000);  // not a whole cycle: the drags land anywhere in it
    sound.insert(sound.end(), part.begin(), part.end());
  }
  const std::vector<double> edges = test::onsets(sound, kEdgeSilence);
  ASSERT_GE(edges.size(), 3u);
  EXPECT_LE(test::gridSpread(edges, 1600.0), 1.0) << "every edge on the tick grid";
}

// A new pulse rate keeps the tick the gate is in, so the edges after the change follow the new
// cycle at once.
TEST_F(ChopWindow, PulseKnobDraggedWhileRunningTakesTheNewCycle) {
  chopOn();
  hear(4000);
  turnPulse(100);
  ASSERT_EQ(pulseRate(), 17);
  const std::vector<double> edges = test::onsets(hear(48000), kEdgeSilence);
  ASSERT_GE(edges.size(), 15u);
  const std::vector<double> settled(edges.begin() + 1, edges.end());
  EXPECT_LE(test::gridSpread(settled, kDeviceRate / 17), 1.0);
}

TEST_F(ChopWindow, AttenuationPressedInTheMarkLowersItAtOnce) {
  chopOn();
  hear(800);
  selectMinus20Db();
  hear(kRampFrames);
  EXPECT_NEAR(test::rms(hear(600)) / steadyRms_, 0.1, 0.005);
  hear(9600 - 800 - kRampFrames - 600);
  const std::vector<double> levels = tickLevels(hear(9600));
  EXPECT_NEAR(levels[0], 0.1, 0.005) << "the next mark";
  EXPECT_NEAR(levels[4], 0.0, 1e-6) << "the space";
  EXPECT_EQ(w.buffer().getVolume(), -2000);
}

TEST_F(ChopWindow, AttenuationPressedInTheSpaceIsHeardAtTheNextMark) {
  chopOn();
  hear(3 * 1600 + 200);  // into the space
  selectMinus20Db();
  const auto rest = hear(3 * 1600 - 200);
  EXPECT_EQ(test::peak(rest), 0.0) << "still the space";
  EXPECT_NEAR(nextTickLevel(), 0.1, 0.005) << "the next mark";
}

struct RebuildCase {
  const char* name;
  int lengthIndex;  // bttnBuffer clicked in the space: 2 rebuilds into the same buffer
  int bytes;
};

void PrintTo(const RebuildCase& c, std::ostream* os) { *os << c.name; }

class ChopRebuild : public ChopWindow, public ::testing::WithParamInterface<RebuildCase> {};

// The gate belongs to the output: the tone rebuilt in the space, into the same buffer or a new
// one, stays silent until the mark and then sounds at its full level.
TEST_P(ChopRebuild, InTheSpaceStaysSilentUntilTheMark) {
  chopOn();
  hear(3 * 1600 + 200);
  test::WindowFixture::click(w.form().bttnBuffer[GetParam().lengthIndex]);
  ASSERT_EQ(w.buffer().byteCount(), GetParam().bytes);
  EXPECT_EQ(test::peak(hear(3 * 1600 - 200)), 0.0);
  EXPECT_NEAR(nextTickLevel(), 1.0, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Table, ChopRebuild,
                         ::testing::Values(RebuildCase{"SameBuffer", 2, 16368},
                                           RebuildCase{"NewBuffer", 3, 32736}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OffCase {
  const char* name;
  int frames;  // of chop before the attenuation is pressed and chop is switched off
};

void PrintTo(const OffCase& c, std::ostream* os) { *os << c.name; }

class ChopOff : public ChopWindow, public ::testing::WithParamInterface<OffCase> {};

TEST_P(ChopOff, SoundsAgainAtTheSelectedAttenuationAndKeepsTheTone) {
  chopOn();
  hear(GetParam().frames);
  selectMinus20Db();
  chopOff();
  EXPECT_FALSE(gated());
  EXPECT_EQ(w.buffer().getVolume(), -2000);
  EXPECT_EQ(w.state().level, 0.5f);
  EXPECT_EQ(w.form().lblVol->text(), "50%");
  EXPECT_EQ(w.state().ampFactor, 1.0f);
  hear(kRampFrames);
  for (int slice = 0; slice < 60; ++slice) {  // three cycles of chop, in 10 ms slices
    EXPECT_NEAR(test::rms(hear(480)) / steadyRms_, 0.1, 0.005) << "slice " << slice;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ChopOff,
                         ::testing::Values(OffCase{"InTheMark", 800}, OffCase{"InTheSpace", 6000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexa::effect_chop_tests
