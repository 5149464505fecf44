// Every change the window offers sounds clean, at low, middle and high pitches: rendered from
// the generator's own mixer, with the audio thread rendering a period at every hand-over as it
// may, the tone around the change
// - never dips: no cycle is more than 0.5 dB below the quieter of the tones before and after;
// - never strays in pitch: every cycle lies between the pitches heard before and after (the
//   range of those cycles, which holds the 8-bit samples' own jitter), within a cent;
// - never clicks: its second difference (a steep high-pass) peaks no more than 3 dB above the
//   larger of the steady tones' peaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Rendering.h"
#include "SignalAnalysis.h"
#include "audio/Mixer.h"
#include "engine/Generator.h"

namespace vexa::clean_change_tests {
namespace {

constexpr int kRate = 48000;
constexpr int kPeriod = 512;

struct Change {
  const char* name;
  std::function<void(Generator&, float hertz)> prepare;  // before the steady tone is heard
  std::function<void(Generator&, float hertz)> event;
  // A pitch the tone takes at the event that the steady stretch after it does not show (it
  // falls silent there), Hz; 0 for none.
  float silentPitch = 0.0f;
};

void nothing(Generator&, float) {}
// The rate bar stands at a tenth of the rate: 10 % above the own rate of 48000.
constexpr std::int32_t kBarTenPercentUp = 5280;

const Change kChanges[] = {
    {"Wheel", nothing, [](Generator& g, float f) { g.enterFrequency(f * 1.1f); }},
    {"Knob", nothing, [](Generator& g, float f) { g.enterFrequency(f * 0.98f); }},
    {"Shape", nothing, [](Generator& g, float) { g.selectShape(1); }},
    {"ShapeBack", [](Generator& g, float) { g.selectShape(1); },
     [](Generator& g, float) { g.selectShape(0); }},
    {"SampleRate", nothing, [](Generator& g, float) { g.selectSampleRate(2); }},
    {"BufferLength", nothing, [](Generator& g, float) { g.selectBufferLength(0); }},
    {"Level", nothing, [](Generator& g, float) { g.levelChanged(50); }},
    {"Attenuation", nothing, [](Generator& g, float) { g.selectAttenuation(1); }},
    {"On", [](Generator& g, float) { g.switchOnOff(0); },
     [](Generator& g, float) { g.switchOnOff(1); }},
    {"Off", nothing, [](Generator& g, float) { g.switchOnOff(0); }},
    {"StartSweep", nothing,
     [](Generator& g, float f) { g.startSweep(f, 2.0f * f, 10000); }},
    // A slow sweep, so that the cycles before the event show the jitter of its pitch too.
    {"EndSweep", [](Generator& g, float f) { g.startSweep(f, 1.01f * f, 10000); },
     [](Generator& g, float) { g.endSweep(); }, 1000.0f},
    {"SweepsOwnEnd", [](Generator& g, float f) { g.startSweep(0.95f * f, f, 2000); }, nothing},
    {"RateBar", nothing, [](Generator& g, float) { g.rateBarMoved(kBarTenPercentUp); }},
    {"OwnRateAgain", [](Generator& g, float) { g.rateBarMoved(kBarTenPercentUp); },
     [](Generator& g, float) { g.restoreOwnRate(); }},
};

struct Reading {
  double lowestPitch = 1e9;
  double highestPitch = 0.0;
  double quietestCycle = 1e9;  // RMS of a cycle
  double loudestCycle = 0.0;
  double highPassPeak = 0.0;
};

// What the cycles of `signal` (all but its first and last, which may be cut) show.
Reading read(std::span<const float> signal) {
  Reading r;
  const auto heard = test::cycles(signal, kRate);
  for (std::size_t i = 1; i + 1 < heard.size(); ++i) {
    r.lowestPitch = std::min(r.lowestPitch, heard[i].frequency());
    r.highestPitch = std::max(r.highestPitch, heard[i].frequency());
    const auto first = static_cast<std::size_t>(std::ceil(heard[i].start * kRate));
    const auto last = static_cast<std::size_t>(std::ceil(heard[i].end * kRate));
    const double level = test::rms(signal.subspan(first, last - first));
    r.quietestCycle = std::min(r.quietestCycle, level);
    r.loudestCycle = std::max(r.loudestCycle, level);
  }
  for (std::size_t i = 2; i < signal.size(); ++i) {
    r.highPassPeak = std::max(r.highPassPeak,
                              static_cast<double>(std::abs(signal[i] - 2.0f * signal[i - 1] +
                                                           signal[i - 2])));
  }
  return r;
}

class CleanChange : public ::testing::TestWithParam<std::tuple<float, const Change*>> {
 protected:
  CleanChange() {
    generator_.startUp([] { return SoundDevice::openOffline(kRate, 1); });
    generator_.levelChanged(100);
    generator_.switchOnOff(1);
  }
  Mixer& mixer() { return generator_.soundDevice().mixer(); }
  // `seconds` more of what sounds, with the display refreshing after every period.
  void play(double seconds) {
    const auto periods = static_cast<int>(seconds * kRate / kPeriod);
    for (int p = 0; p < periods; ++p) {
      listen();
      generator_.refresh();
    }
  }
  void listen() {
    const auto period = test::renderExactly(mixer(), kPeriod);
    heard_.insert(heard_.end(), period.begin(), period.end());
  }

  Generator generator_;
  std::vector<float> heard_;
};

TEST_P(CleanChange, NeitherDipsNorStraysNorClicks) {
  const auto [hertz, change] = GetParam();
  ASSERT_TRUE(generator_.enterFrequency(hertz));
  change->prepare(generator_, hertz);
  play(0.15);
  heard_.clear();
  play(0.3);
  const std::size_t eventAt = heard_.size();
  mixer().setOnHandOver([this] { listen(); });
  change->event(generator_, hertz);
  mixer().setOnHandOver({});
  play(0.6);

  // The steady stretches are long enough to show the 8-bit samples' own jitter of the zero
  // crossings: up to 2 cents a cycle on a low tone.
  const std::span<const float> all(heard_);
  const Reading before = read(all.first(eventAt));
  const Reading after = read(all.last(kRate * 3 / 10));
  const Reading around = read(all);
  const bool silentAfter = after.loudestCycle == 0.0;

  double lowest = std::min(before.lowestPitch, after.lowestPitch);
  double highest = std::max(before.highestPitch, after.highestPitch);
  if (change->silentPitch > 0.0f) {
    lowest = std::min(lowest, static_cast<double>(change->silentPitch));
    highest = std::max(highest, static_cast<double>(change->silentPitch));
  }
  EXPECT_GE(test::cents(around.lowestPitch, lowest), -1.0)
      << "a cycle at " << around.lowestPitch << " Hz, below " << lowest << " Hz";
  EXPECT_LE(test::cents(around.highestPitch, highest), 1.0)
      << "a cycle at " << around.highestPitch << " Hz, above " << highest << " Hz";

  // A change to or from silence ramps: only a tone on both sides has a floor.
  if (before.loudestCycle > 0.0 && !silentAfter) {
    const double floor = std::min(before.quietestCycle, after.quietestCycle);
    EXPECT_GE(test::toDb(around.quietestCycle / floor), -0.5) << "the deepest dip, dB";
  }
  const double steadyPeak = std::max(before.highPassPeak, after.highPassPeak);
  EXPECT_LE(test::toDb(around.highPassPeak / steadyPeak), 3.0)
      << "the high-passed peak against the steady tones', dB";
}

std::string caseName(const ::testing::TestParamInfo<CleanChange::ParamType>& info) {
  return std::get<1>(info.param)->name + std::string("_") +
         std::to_string(static_cast<int>(std::get<0>(info.param))) + "Hz";
}

INSTANTIATE_TEST_SUITE_P(Table, CleanChange,
                         ::testing::Combine(::testing::Values(100.0f, 1000.0f, 4000.0f),
                                            ::testing::ValuesIn([] {
                                              std::vector<const Change*> all;
                                              for (const Change& c : kChanges) all.push_back(&c);
                                              return all;
                                            }())),
                         caseName);

}  // namespace
}  // namespace vexa::clean_change_tests
