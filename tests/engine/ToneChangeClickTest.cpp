// Changing the running tone does not click: at a new buffer (a wheel step, another length or
// sample rate), at ON/OFF and at an attenuation switch, no sample-to-sample step around the
// change is more than half again the largest step of the steady tone on either side of it.
// Rendered from the generator's own mixer, at every shape.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Rendering.h"
#include "audio/Mixer.h"
#include "engine/Generator.h"

namespace vexa::tone_change_click_tests {
namespace {

void setFrequency(Generator& generator, float hertz) { generator.enterFrequency(hertz); }

struct ToneChange {
  const char* name;
  std::function<void(Generator&)> prepare;  // before the steady tone is heard
  std::function<void(Generator&)> there;
  std::function<void(Generator&)> back;
  bool newBuffer;  // the change replaces the buffer (its byte count or rate changes)
};

const ToneChange kChanges[] = {
    {"WheelStep", [](Generator&) {}, [](Generator& g) { setFrequency(g, 1000.1f); },
     [](Generator& g) { setFrequency(g, 1000.0f); }, true},
    {"BufferLength", [](Generator&) {}, [](Generator& g) { g.selectBufferLength(1); },
     [](Generator& g) { g.selectBufferLength(2); }, true},
    {"SampleRate", [](Generator&) {}, [](Generator& g) { g.selectSampleRate(1); },
     [](Generator& g) { g.selectSampleRate(3); }, true},
    {"OnOff", [](Generator&) {}, [](Generator& g) { g.switchOnOff(0); },
     [](Generator& g) { g.switchOnOff(1); }, false},
    {"OnOffAtMinus30dB", [](Generator& g) { g.selectAttenuation(3); },
     [](Generator& g) { g.switchOnOff(0); }, [](Generator& g) { g.switchOnOff(1); }, false},
    {"Attenuation0To30dB", [](Generator&) {}, [](Generator& g) { g.selectAttenuation(3); },
     [](Generator& g) { g.selectAttenuation(0); }, false},
    {"Attenuation10To20dB", [](Generator& g) { g.selectAttenuation(1); },
     [](Generator& g) { g.selectAttenuation(2); }, [](Generator& g) { g.selectAttenuation(1); },
     false},
};

class ToneChangeClick
    : public ::testing::TestWithParam<std::tuple<std::int16_t, const ToneChange*>> {
 protected:
  ToneChangeClick() {
    generator_.startUp([] { return SoundDevice::openOffline(48000, 1); });
    generator_.switchOnOff(1);
  }

  Generator generator_;
};

TEST_P(ToneChangeClick, NoStepAtTheChangeBeyondTheSteadyTones) {
  const auto [shape, change] = GetParam();
  generator_.selectShape(shape);
  change->prepare(generator_);
  test::StepMeter meter(generator_.soundDevice().mixer());
  meter.largestStep(4800);  // past the first ramp

  constexpr int kSwitches = 8;
  double steady[2] = {meter.largestStep(4800), 0.0};
  double largestAtChange = 0.0;
  for (int i = 0; i < kSwitches; ++i) {
    const std::int32_t bytesBefore = generator_.soundBuffer()->byteCount();
    const std::int32_t rateBefore = generator_.soundBuffer()->format().samplesPerSec;
    (i % 2 == 0 ? change->there : change->back)(generator_);
    const bool replaced = generator_.soundBuffer()->byteCount() != bytesBefore ||
                          generator_.soundBuffer()->format().samplesPerSec != rateBefore;
    EXPECT_EQ(replaced, change->newBuffer) << "switch " << i;

    const double atChange = meter.largestStep(2400);  // 50 ms: the ramp or crossfade and more
    largestAtChange = std::max(largestAtChange, atChange);
    // Each steady stretch has its own length, so the next change meets the tone elsewhere in
    // its cycle.
    const double after = meter.largestStep(4800 + 97 * i);
    if (i < 2) steady[(i + 1) % 2] = after;
    const double allowed = 1.5 * std::max(steady[0], steady[1]);
    EXPECT_LE(atChange, allowed) << change->name << " switch " << i << ": steady steps "
                                 << steady[0] << " and " << steady[1];
  }
  RecordProperty("steady_step", std::to_string(std::max(steady[0], steady[1])));
  RecordProperty("step_at_change", std::to_string(largestAtChange));
}

std::string caseName(const ::testing::TestParamInfo<ToneChangeClick::ParamType>& info) {
  static const char* const kShapes[] = {"Sine", "Square", "Sawtooth", "Ramp"};
  return std::string(kShapes[std::get<0>(info.param)]) + "_" + std::get<1>(info.param)->name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToneChangeClick,
    ::testing::Combine(::testing::Values<std::int16_t>(0, 1, 2, 3),
                       ::testing::Values(&kChanges[0], &kChanges[1], &kChanges[2], &kChanges[3],
                                         &kChanges[4], &kChanges[5], &kChanges[6])),
    caseName);

}  // namespace
}  // namespace vexa::tone_change_click_tests
