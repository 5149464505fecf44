// Each routed event reaches the output as one change: the audio thread may render at any
// moment of a procedure, and whatever it renders there is the sound before the event or the
// sound after it, never a mix of the two (new samples at the old rate, the old samples at a
// rate meant for new ones). Here the audio thread renders a period every time the control
// thread hands something over, and every cycle heard must lie between the pitches the event
// goes from and to.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Rendering.h"
#include "SignalAnalysis.h"
#include "audio/Mixer.h"
#include "engine/Generator.h"

namespace vexa::event_hand_over_tests {
namespace {

constexpr int kRate = 48000;
constexpr std::int64_t kOneSecond = 10000;  // the duration box counts ten-thousandths

struct EventCase {
  const char* name;
  std::function<void(Generator&)> prepare;  // runs before anything is heard
  double preparedSeconds;                   // then this much plays unheard
  std::function<void(Generator&)> event;
  double lowest;  // the pitches heard from the event on lie between these, Hz
  double highest;
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

const EventCase kEvents[] = {
    // The sweep's end rebuilds the tone at its end frequency and returns to the own rate (32768
    // bytes hold the sweep's 500 Hz and 1000 Hz alike: the same buffer is rewritten).
    {"SweepEnds",
     [](Generator& g) {
       g.selectBufferLength(3);
       g.startSweep(100.0f, 1000.0f, kOneSecond);
     },
     0.0,
     [](Generator&) {}, 100.0, 1000.0},
    // A frequency entered at 820 Hz into the sweep ends it there.
    {"FrequencyEnteredDuringASweep",
     [](Generator& g) {
       g.selectBufferLength(3);
       g.startSweep(100.0f, 1000.0f, kOneSecond);
     },
     0.8,
     [](Generator& g) { g.enterFrequency(1000.0f); }, 820.0, 1000.0},
    // The rate bar plays 1000 Hz as 625 Hz; the sweep starts at 100 Hz from there.
    {"SweepStartedOverARateSetByHand", [](Generator& g) { g.rateBarMoved(3000); }, 0.1,
     [](Generator& g) { g.startSweep(100.0f, 500.0f, kOneSecond); }, 100.0, 625.0},
};

class EventHandOver : public ::testing::TestWithParam<EventCase> {
 protected:
  EventHandOver() {
    generator_.startUp([] { return SoundDevice::openOffline(kRate, 1); });
    generator_.switchOnOff(1);
    mixer().setOnHandOver([this] { listen(512); });
  }
  // The generator's last hand-over (its buffer released) is not listened to.
  ~EventHandOver() override { mixer().setOnHandOver({}); }
  Mixer& mixer() { return generator_.soundDevice().mixer(); }
  // Renders `frames` into what is heard.
  void listen(int frames) {
    const auto period = test::renderExactly(mixer(), frames);
    heard_.insert(heard_.end(), period.begin(), period.end());
  }
  void play(double seconds) {
    for (int p = 0; p < static_cast<int>(seconds * kRate / 512); ++p) {
      listen(512);
      generator_.refresh();
    }
  }

  Generator generator_;
  std::vector<float> heard_;
};

TEST_P(EventHandOver, EveryCycleHeardLiesBetweenTheOldPitchAndTheNew) {
  const EventCase& c = GetParam();
  c.prepare(generator_);
  play(c.preparedSeconds + 0.05);
  heard_.clear();
  c.event(generator_);
  play(1.2);
  ASSERT_FALSE(generator_.sweep().running());

  const auto heardCycles = test::cycles(heard_, kRate);
  ASSERT_GT(heardCycles.size(), 50u);
  double lowest = 1e9;
  double highest = 0.0;
  // The first crossing may fall anywhere in the cycle the event met.
  for (std::size_t i = 1; i < heardCycles.size(); ++i) {
    lowest = std::min(lowest, heardCycles[i].frequency());
    highest = std::max(highest, heardCycles[i].frequency());
  }
  EXPECT_GE(test::cents(lowest, c.lowest), -1.0) << "lowest cycle " << lowest << " Hz";
  EXPECT_LE(test::cents(highest, c.highest), 1.0) << "highest cycle " << highest << " Hz";
}

INSTANTIATE_TEST_SUITE_P(Events, EventHandOver, ::testing::ValuesIn(kEvents),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexa::event_hand_over_tests
