// What the window shows, step by step through a session: after each event the generator's view
// is the one expected (the one before, with what the event changes), the event asks for the
// one-shots expected, and the tone rendered at that moment sounds at every frequency the view
// names.
#include "engine/GeneratorView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Rendering.h"
#include "SignalAnalysis.h"
#include "engine/Generator.h"

namespace vexa::generator_view_tests {
namespace {

std::string describe(const GeneratorView& v) {
  std::ostringstream out;
  std::ostream* os = &out;
  *os << "{wheels " << v.wheels << ", frequency " << v.frequency << ", period " << v.period
      << ", trace " << v.trace.frequency << " Hz level " << v.trace.level << " shape "
      << v.trace.shape << " factor " << v.trace.ampFactor << ", level \"" << v.level
      << "\", choice";
  for (int c : v.choice) *os << ' ' << c;
  *os << ", on " << v.on << ", wobble \"" << v.wobbulation.lblWob << "\" \""
      << v.wobbulation.lblFreqLow << "\" \"" << v.wobbulation.lblFreqHigh << "\" lamp "
      << v.wobbling << ", chop \"" << v.chopMark << "\" \"" << v.chopPulse << "\" lamp "
      << v.chopping << ", rate bar " << v.rateBar.minimum << ".." << v.rateBar.maximum << " at "
      << v.rateBarValue << ", modulation \"" << v.modulationCaption << "\", moving "
      << v.moving << "}";
  return out.str();
}

constexpr int kDeviceRate = 48000;
constexpr int kRefreshFrames = kDeviceRate / 10;  // 100 ms on the output's clock

// The generator as the window drives it, offline, and what it last rendered.
class Session {
 public:
  Session() {
    generator.startUp([] { return SoundDevice::openOffline(kDeviceRate, 1); });
  }

  Mixer& mixer() { return generator.soundDevice().mixer(); }
  // `seconds` of output, nothing skipped, with a display refresh every 100 ms while something
  // moves.
  void play(double seconds) {
    const int refreshes = static_cast<int>(seconds * 10.0 + 0.5);
    heard.clear();
    for (int r = 0; r < refreshes; ++r) {
      const std::vector<float> part = test::renderExactly(mixer(), kRefreshFrames);
      heard.insert(heard.end(), part.begin(), part.end());
      if (generator.view().moving) generator.refresh();
    }
  }

  Generator generator;
  std::vector<float> heard;  // the last play's output
};

struct Step {
  const char* name;
  std::function<void(Session&)> act;
  std::function<void(GeneratorView&)> changes;  // what the event changes in the view
  OneShots oneShots = {};                       // what it asks for once
};

OneShot writeStart(const char* text) { return {OneShot::Kind::WriteSweepStart, text}; }
OneShot refuse(const char* reason) { return {OneShot::Kind::Refuse, reason}; }

std::string describe(const OneShots& oneShots) {
  std::string out;
  for (const OneShot& o : oneShots) {
    out += " [" + std::to_string(static_cast<int>(o.kind)) + " \"" + o.text + "\"]";
  }
  return out;
}

std::vector<double> windowPitches(std::span<const float> heard, int frames) {
  std::vector<double> pitches;
  for (std::size_t at = 0; at + static_cast<std::size_t>(frames) <= heard.size(); at += frames) {
    const std::span<const float> part(heard.data() + at, static_cast<std::size_t>(frames));
    pitches.push_back(test::measureFrequency(part, kDeviceRate));
  }
  return pitches;
}

// The pitch of a steady tone: the median of its 40 ms stretches' zero crossings (a shape
// whose ripple crosses zero once more in one stretch does not move it), refined by how far its
// phase drifts over the whole.
double steadyPitch(std::span<const float> heard) {
  std::vector<double> pitches = windowPitches({heard.begin(), heard.end()}, kDeviceRate / 25);
  std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
  return test::measurePitch(heard, kDeviceRate, pitches[pitches.size() / 2]);
}

// The tone heard agrees with every frequency the view names: the wheels, the read-outs and the
// trace name one pitch (the rate bar detunes it by the rate in force against the buffer's own),
// and a running wobble stays inside Low/High.
void expectHeardAsShown(Session& s, const std::string& step) {
  const GeneratorView& v = s.generator.view();
  EXPECT_EQ(static_cast<double>(v.wheels), std::round(v.frequency * 10.0) / 10.0) << step;
  EXPECT_NEAR(v.trace.frequency, v.wheels, 0.05) << step;
  EXPECT_NEAR(v.period, 1000.0 / v.frequency, 0.005) << step;
  if (!s.generator.state().bufferDesc.bufferBytes || !v.on) return;

  const bool sweeping = s.generator.sweep().running();
  if (!sweeping) s.play(0.6);
  // While a sweep runs the view names the pitch of the moment its last refresh came: the last
  // 20 ms heard before it, during which a sweep of 200 Hz/s moves 4 Hz. Otherwise the last
  // 0.4 s, after the change has faded in.
  const std::size_t tail = sweeping ? kDeviceRate / 50 : kDeviceRate * 2 / 5;
  const std::span<const float> heard(s.heard.data() + (s.heard.size() - tail), tail);
  const double pitch = sweeping || v.wobbling ? test::measureFrequency(heard, kDeviceRate)
                                              : steadyPitch(heard);
  const double detune = sweeping ? 1.0
                                 : static_cast<double>(s.generator.rates().inForce()) /
                                       s.generator.rates().own();
  const double named = v.frequency * detune;
  if (!v.wobbling) {
    EXPECT_NEAR(pitch, named, sweeping ? 4.0 : 0.05) << step << ": heard " << pitch << " Hz";
    return;
  }
  const double low = std::stod(v.wobbulation.lblFreqLow);
  const double high = std::stod(v.wobbulation.lblFreqHigh);
  EXPECT_NEAR(pitch, named, 0.5) << step << ": the wobble swings around the tone";
  for (const double p : windowPitches({s.heard.end() - tail, s.heard.end()}, kDeviceRate / 25)) {
    EXPECT_GE(p, low - 0.3) << step << ": a 40 ms stretch below Low";
    EXPECT_LE(p, high + 0.3) << step << ": a 40 ms stretch above High";
  }
}

TEST(GeneratorViewSession, EveryEventShowsWhatSounds) {
  const std::vector<Step> steps = {
      {"SwitchOn", [](Session& s) { s.generator.switchOnOff(1); },
       [](GeneratorView& v) {
         v.choice[4] = 1;
         v.on = true;
       }},
      {"Enter440", [](Session& s) { s.generator.enterFrequency(440.0f); },
       [](GeneratorView& v) {
         v.wheels = 440.0f;
         v.frequency = 440.0;
         v.period = 2.27;
         v.trace.frequency = 440.0f;
         v.wobbulation = {" 0 %", "440.0", "440.0"};  // no depth, no band
       },
       {writeStart("440")}},
      {"Sawtooth", [](Session& s) { s.generator.selectShape(2); },
       [](GeneratorView& v) {
         v.choice[0] = 2;
         v.trace.shape = 2;
       }},
      {"Level20", [](Session& s) { s.generator.levelChanged(20); },
       [](GeneratorView& v) {
         v.level = "20%";
         v.trace.level = 0.2f;
       }},
      {"Rate22050", [](Session& s) { s.generator.selectSampleRate(1); },
       [](GeneratorView& v) {
         v.choice[1] = 1;
         v.rateBar = {4410, 220};
         v.rateBarValue = 2205;
       }},
      {"BeyondTheWheelsRefused", [](Session& s) { s.generator.enterFrequency(12000.0f); }, [](GeneratorView&) {},
       {refuse("Frequency must be 0.1 to 9999.9 Hz")}},
      {"Enter6000", [](Session& s) { s.generator.enterFrequency(6000.0f); },
       [](GeneratorView& v) {
         v.wheels = 6000.0f;
         v.frequency = 6000.0;
         v.period = 0.17;
         v.trace.frequency = 6000.0f;
         v.wobbulation = {" 0 %", "6000.0", "6000.0"};
       },
       {writeStart("6000")}},
      {"RateTooLowRefused", [](Session& s) { s.generator.selectSampleRate(0); }, [](GeneratorView&) {},
       {refuse("Sample rate too low for 6000.0 Hz")}},
      {"Enter440Again", [](Session& s) { s.generator.enterFrequency(440.0f); },
       [](GeneratorView& v) {
         v.wheels = 440.0f;
         v.frequency = 440.0;
         v.period = 2.27;
         v.trace.frequency = 440.0f;
         v.wobbulation = {" 0 %", "440.0", "440.0"};
       },
       {writeStart("440")}},
      {"WobbleDepth", [](Session& s) { s.generator.wobbleDepthChanged(100); },
       [](GeneratorView& v) { v.wobbulation = {" 1 %", "435.6", "444.4"}; }},
      {"WobbleOn", [](Session& s) { s.generator.wobbulationSwitched(true); },
       [](GeneratorView& v) {
         v.wobbling = true;
         v.moving = true;
       }},
      {"HandRate", [](Session& s) { s.generator.rateBarMoved(1102); },
       [](GeneratorView& v) {
         v.rateBarValue = 1102;
         v.wobbulation = {" 1 %", "217.7", "222.1"};
       }},
      {"OwnRateAgain", [](Session& s) { s.generator.restoreOwnRate(); },
       [](GeneratorView& v) {
         v.rateBarValue = 2205;
         v.wobbulation = {" 1 %", "435.6", "444.4"};
       }},
      {"ChopKnobs",
       [](Session& s) {
         s.generator.chopMarkChanged(49);
         s.generator.chopRateChanged(0);
       },
       [](GeneratorView& v) {
         v.chopMark = " 83 %";
         v.chopPulse = "1 Hz";
       }},
      {"SweepHalfway",
       [](Session& s) {
         s.generator.startSweep(200.0f, 1000.0f, 40000);
         s.play(2.0);
       },
       [](GeneratorView& v) {
         v.wobbling = false;  // a sweep switches wobbulation off
         v.wheels = 600.0f;
         v.frequency = 600.0;
         v.period = 1.67;
         v.trace.frequency = 600.0f;
       }},
      {"SweepEnds", [](Session& s) { s.play(2.1); },
       [](GeneratorView& v) {
         v.wheels = 1000.0f;
         v.frequency = 1000.0;
         v.period = 1.0;
         v.trace.frequency = 1000.0f;
         v.rateBarValue = 2205;
         v.wobbulation = {" 1 %", "990.0", "1010.0"};
         v.moving = false;
       },
       {{OneShot::Kind::Announce, "Sweep ended at 1000.0 Hz"}}},
      {"EndSweep", [](Session& s) { s.generator.endSweep(); },
       [](GeneratorView& v) {
         v.choice[4] = 0;
         v.on = false;
       },
       {writeStart("1000")}},
      // The modulation's caption shows the bar where it was released, not where it is dragged.
      {"ModulationDragged", [](Session& s) { s.generator.modulationBarMoved(0); },
       [](GeneratorView&) {}},
      {"ModulationReleased", [](Session& s) { s.generator.modulationBarChanged(0); },
       [](GeneratorView& v) { v.modulationCaption = "0"; }},
  };

  Session s;
  GeneratorView expected;
  expected.header = "Programmed by\r\nthe Vexa team";
  expected.wheels = 1000.0f;
  expected.frequency = 1000.0;
  expected.period = 1.0;
  expected.trace = {1000.0f, 0.5f, 0, 1.0f};
  expected.level = "50%";
  expected.choice = {0, 3, 2, 0, 0};
  expected.wobbulation = {" 0 %", "1000.0", "1000.0"};
  expected.chopMark = " 50 %";
  expected.chopPulse = "5 Hz";
  expected.rateBar = {9600, 480};
  expected.rateBarValue = 4800;
  ASSERT_EQ(s.generator.view(), expected) << "start-up\nshown:    "
                                          << describe(s.generator.view())
                                          << "\nexpected: " << describe(expected);
  ASSERT_EQ(s.generator.takeOneShots(), OneShots{writeStart("1000")});

  for (const Step& step : steps) {
    step.act(s);
    step.changes(expected);
    const OneShots asked = s.generator.takeOneShots();
    EXPECT_EQ(asked, step.oneShots) << step.name << ": asked for" << describe(asked);
    const GeneratorView shown = s.generator.view();
    // A sweep's rate and the band re-centred on it are its own arithmetic; everything else is
    // pinned.
    if (s.generator.sweep().running()) {
      expected.rateBarValue = shown.rateBarValue;
      expected.wobbulation = shown.wobbulation;
    }
    ASSERT_EQ(shown, expected) << step.name << "\nshown:    " << describe(shown)
                               << "\nexpected: " << describe(expected);
    expectHeardAsShown(s, step.name);
  }
}

}  // namespace
}  // namespace vexa::generator_view_tests
