// What the window shows, computed from the generator's state alone: one function, so that the
// view cannot drift from what sounds.

#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "effects/AmplitudeModulation.h"
#include "engine/Generator.h"
#include "engine/OutputChoices.h"

namespace vexa {

GeneratorView Generator::view() const {
  GeneratorView v;
  v.header = kHeaderCaption;

  // Everything that names the tone names one pitch: the wheels and the knob, the frequency
  // read-out (0.1 Hz), the period read-out (0.01 ms) and the trace.
  const float hertz = shownFrequency();
  v.frequency = roundHalfEven(static_cast<double>(hertz) * 10.0) / 10.0;
  v.wheels = static_cast<float>(v.frequency);
  const float period = 1000.0f / hertz;
  v.period = roundHalfEven(static_cast<double>(period) * 100.0) / 100.0;
  v.trace = {hertz, state_.level, state_.shape, state_.ampFactor};
  v.level = formatPercent(state_.level, 0);

  v.choice[groupIndex(SwitchGroup::Shape)] = state_.shape;
  v.choice[groupIndex(SwitchGroup::SampleRate)] = switchOf(kSampleRates, state_.sampleRate);
  v.choice[groupIndex(SwitchGroup::BufferLength)] = switchOf(kBufferLengths, state_.bufferLength);
  v.choice[groupIndex(SwitchGroup::Attenuation)] = switchOf(kAttenuations, state_.attenuation);
  v.choice[groupIndex(SwitchGroup::OnOff)] = on_ ? 1 : 0;
  v.on = on_;

  v.wobbulation = wobbulation_.captions();
  v.wobbling = wobbling_;
  v.chopMark = chop_.markCaption();
  v.chopPulse = chop_.pulseCaption();
  v.chopping = chopping_;
  // The bar shows the rate in force, whatever set it: the hand, a sweep, or a new buffer
  // returning to its own rate.
  v.rateBar = PlaybackRates::barRange(state_.sampleRate);
  v.rateBarValue = rates_.barValue();
  if (modulationBarSet_ >= 0) v.modulationCaption = lblAmpModCaption(modulationBarSet_);
  v.moving = wobbling_ || modulating_ || sweep_.running();
  return v;
}

}  // namespace vexa
