// The output follows the generator's state once per event, whatever the procedures edited and
// in whatever order: every event that changes the sound hands the audio thread one value and a
// display refresh, which only reads back, hands it none; a sweep glides on the straight line from its first
// period through whatever the event changes under it (a wobble it switched off, a new level, a
// new buffer, another sample rate), neither restarting nor losing its glide.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Rendering.h"
#include "SignalAnalysis.h"
#include "audio/Mixer.h"
#include "engine/Generator.h"

namespace vexa::staged_change_test {

constexpr int kRate = 48000;
constexpr int kPeriod = 512;

class StagedChange : public ::testing::Test {
 protected:
  StagedChange() {
    generator_.startUp([] { return SoundDevice::openOffline(kRate, 1); });
    generator_.switchOnOff(1);
    mixer().setOnHandOver([this] { ++handOvers_; });
  }
  ~StagedChange() override { mixer().setOnHandOver({}); }
  Mixer& mixer() { return generator_.soundDevice().mixer(); }
  // `seconds` of output, the display refreshing every third period (32 ms) as the window's
  // would.
  std::vector<float> play(double seconds) {
    int periods = 0;
    return test::renderExactly(mixer(), static_cast<int>(std::lround(seconds * kRate)), [&] {
      if (++periods % 3 == 0) generator_.refresh();
    });
  }

  Generator generator_;
  int handOvers_ = 0;
};

struct EventCase {
  const char* name;
  std::function<void(Generator&)> prepare;
  std::function<void(Generator&)> event;
  int handOvers;  // what the event hands the audio thread
};

void PrintTo(const EventCase& c, std::ostream* os) {
  *os << c.name;
}

void nothing(Generator&) {}
void sweep(Generator& g) {
  g.startSweep(200.0f, 400.0f, 10000);
}
void wobble(Generator& g) {
  g.wobbleDepthChanged(100);
  g.wobbulationSwitched(true);
}
void modulate(Generator& g) {
  g.modulationBarChanged(50);
}

const EventCase kEvents[] = {
    // Each of these edits one voice value twice or more (the play, the rate, the swings, the
    // samples), through procedures inside procedures.
    {"StartSweepWhileWobbling", wobble, sweep, 1},
    {"EndSweep", sweep, [](Generator& g) { g.endSweep(); }, 1},
    {"HandOnTheRateBarDuringASweep", sweep, [](Generator& g) { g.rateBarMoved(4000); }, 1},
    {"FrequencyEnteredDuringASweep", sweep, [](Generator& g) { g.enterFrequency(300.0f); }, 1},
    {"SampleRateWhileChoppingAndWobbling",
     [](Generator& g) {
       wobble(g);
       g.chopSwitched(true);
     },
     [](Generator& g) { g.selectSampleRate(2); }, 1},
    {"ModulationBarReleased", nothing, modulate, 1},
    // The display refresh only reads back where the output stands.
    {"RefreshWhileWobbling", wobble, [](Generator& g) { g.refresh(); }, 0},
    {"RefreshWhileModulating", modulate, [](Generator& g) { g.refresh(); }, 0},
    {"RefreshDuringASweep", sweep, [](Generator& g) { g.refresh(); }, 0},
    // A selector at the choice it has changes nothing.
    {"SameShapeAgain", nothing, [](Generator& g) { g.selectShape(0); }, 0},
};

class StagedEvent : public StagedChange, public ::testing::WithParamInterface<EventCase> {};

TEST_P(StagedEvent, HandsTheAudioThreadOneValueOrNone) {
  const EventCase& c = GetParam();
  c.prepare(generator_);
  test::renderExactly(mixer(), kPeriod);
  generator_.refresh();
  handOvers_ = 0;
  c.event(generator_);
  EXPECT_EQ(handOvers_, c.handOvers);
}

INSTANTIATE_TEST_SUITE_P(Events, StagedEvent, ::testing::ValuesIn(kEvents),
                         [](const auto& info) { return std::string(info.param.name); });

// 200 to 400 Hz over one second; the event comes 0.3 s in.
double sweepLine(double seconds) {
  return 200.0 + 200.0 * seconds;
}

struct SweepCase {
  const char* name;
  std::function<void(Generator&)> before;  // before the sweep starts
  std::function<void(Generator&)> during;
};

void PrintTo(const SweepCase& c, std::ostream* os) {
  *os << c.name;
}

const SweepCase kSweeps[] = {
    // A wobble of 1 % would stray up to 17 cents from the line.
    {"StartedWhileWobbling", wobble, nothing},
    // The same buffer and samples: the glide goes on.
    {"LevelChanged", nothing, [](Generator& g) { g.levelChanged(80); }},
    // A new buffer takes the glide over from where it stands.
    {"NewBufferLength", nothing, [](Generator& g) { g.selectBufferLength(0); }},
    // And in the new sample rate's terms.
    {"NewSampleRate", nothing, [](Generator& g) { g.selectSampleRate(2); }},
};

class StagedSweep : public StagedChange, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(StagedSweep, GlidesOnTheLineFromItsFirstPeriod) {
  const SweepCase& c = GetParam();
  generator_.enterFrequency(200.0f);
  c.before(generator_);
  play(0.3);
  sweep(generator_);
  EXPECT_FALSE(generator_.wobbling()) << "the wobble is off while a sweep runs";
  std::vector<float> heard = play(0.3);
  c.during(generator_);
  const std::vector<float> after = play(0.6);
  heard.insert(heard.end(), after.begin(), after.end());
  ASSERT_TRUE(generator_.sweep().running());

  double worst = 0.0;
  int measured = 0;
  for (const test::Cycle& cycle : test::cycles(heard, kRate)) {
    if (cycle.start < 0.005) continue;  // the cycle the sweep's start fell into
    worst = std::max(worst, std::abs(test::cents(cycle.frequency(), sweepLine(cycle.middle()))));
    ++measured;
  }
  EXPECT_GT(measured, 200);
  EXPECT_LE(worst, 5.0) << "cents from the straight glide";
}

INSTANTIATE_TEST_SUITE_P(Sweeps, StagedSweep, ::testing::ValuesIn(kSweeps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace vexa::staged_change_test
