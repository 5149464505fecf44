// The effects' side of the Generator: wobbulation, the manual rate, chop, amplitude modulation
// and the sweep, and the rules where they meet (see Generator.h).

#include <algorithm>

#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "effects/SweepPlan.h"
#include "engine/Generator.h"

namespace vexa {

std::int32_t Generator::nominalRate() const {
  if (sweep_.running()) return sweep_.fields().sweepRate;
  return manualRate_ != 0 ? manualRate_ : ownRate();
}

float Generator::nominalPitch() const {
  if (sweep_.running()) return static_cast<float>(sweep_.soundingFrequency(state_.frequency));
  return static_cast<float>(static_cast<double>(state_.frequency) * nominalRate() / ownRate());
}

void Generator::CalculateWobbulation() {
  host_.showWobbulation(wobbulation_.CalculateWobbulation(nominalRate(), nominalPitch()));
  host_.setTimerInterval(EffectTimer::Wobbulation, kWobIntervalMs);
}

void Generator::applyRate() {
  setBufferRate(wobbling_ ? wobbulation_.fields().wobCurrent : nominalRate());
}

// --- wobbulation and the manual rate ---

void Generator::wobbleDepthChanged(std::int16_t nValue) {
  host_.showWobbulation(wobbulation_.depthChanged(nValue, nominalRate(), nominalPitch()));
  host_.setTimerInterval(EffectTimer::Wobbulation, kWobIntervalMs);
}

void Generator::wobbulationSwitched(bool on) {
  wobbling_ = on;
  if (on) {
    wobbulation_.start(nominalRate());
    host_.startTimer(EffectTimer::Wobbulation, kWobIntervalMs);
  } else {
    host_.stopTimer(EffectTimer::Wobbulation);
    applyRate();
  }
}

void Generator::wobbulationTick() {
  if (wobbling_) setBufferRate(wobbulation_.tick());
}

void Generator::rateBarMoved(std::int32_t value) {
  const std::int64_t rate = static_cast<std::int64_t>(value) * 10;
  if (!state_.soundBuffer || rate < kMinPlaybackRate || rate > kMaxPlaybackRate) return;
  // The hand on the rate takes over from a running sweep.
  stopSweepWhereItStands();
  manualRate_ = static_cast<std::int32_t>(rate);
  CalculateWobbulation();
  applyRate();
}

void Generator::restoreOwnRate() {
  stopSweepWhereItStands();
  manualRate_ = 0;
  CalculateWobbulation();
  applyRate();
}

// --- chop ---

void Generator::chopMarkChanged(std::int16_t knobValue) {
  host_.showChopMark(chop_.markChanged(knobValue));
  if (chopping_) setBufferGate();  // the new share counts from the next tick of the same grid
}

void Generator::chopRateChanged(std::int16_t knobValue) {
  const ChopPulse pulse = chop_.pulseChanged(knobValue);
  host_.showChopPulse(pulse.caption);
  host_.setTimerInterval(EffectTimer::Chop, pulse.intervalMs);  // a running chop goes on
  if (chopping_) setBufferGate();
}

void Generator::chopSwitched(bool on) {
  chopping_ = on;
  if (on) {
    host_.startTimer(EffectTimer::Chop, chop_.start());
    setBufferGate();
  } else {
    host_.stopTimer(EffectTimer::Chop);
    if (state_.soundBuffer) state_.soundBuffer->clearGate();
  }
}

void Generator::chopTick() {
  if (chopping_) chop_.tick();
}

void Generator::setBufferGate() {
  // The gate belongs to the output, so every later buffer plays through it too.
  if (state_.soundBuffer) state_.soundBuffer->setGate(chop_.gate());
}

// --- amplitude modulation ---

void Generator::modulationBarMoved(std::int16_t value) {
  const AmpModBar bar = hscModMoved(value, state_.ampFactor);
  state_.ampFactor = bar.ampFactor;
  if (bar.intervalMs > 0) {
    host_.startTimer(EffectTimer::Modulation, bar.intervalMs);
  } else {
    host_.stopTimer(EffectTimer::Modulation);
  }
  if (bar.rebuild) rebuild();
}

void Generator::modulationTick(std::int16_t value) {
  state_.ampFactor = modulation_.tick(state_.ampFactor, value);
  rebuild();
}

// --- sweep ---

void Generator::startSweep(float start, float end, std::int64_t duration) {
  const SweepRequest request{start, end, duration, ownRate(), state_.sampleRate};
  const SweepPlanResult result = planSweep(request);
  if (!result.plan) return host_.refuse(result.refusal);
  const SweepPlan& plan = *result.plan;

  manualRate_ = 0;
  host_.setLamp(EffectLamp::Wobbulation, false);
  wobbulationSwitched(false);
  sweep_.start(plan);
  state_.frequency = plan.frequency;
  if (state_.soundBuffer) state_.soundBuffer->stop();
  // Set after the rebuild, which may make a new buffer that starts at its own rate.
  rebuild();
  applyRate();
  host_.showFrequency(sweep_.displayedFrequency(state_.frequency));
  host_.startTimer(EffectTimer::Sweep, kSweepIntervalMs);
}

void Generator::sweepTick() {
  if (!sweep_.running()) return;
  const SweepTick step = sweep_.tick(state_.frequency);
  if (step.endFrequency) return finishSweep(*step.endFrequency);
  if (wobbling_) wobbulation_.follow(step.rate);
  setBufferRate(wobbling_ ? wobbulation_.fields().wobCurrent : step.rate);
  if (step.display) host_.showFrequency(*step.display);
}

void Generator::leaveSweep() {
  sweep_.stop();
  host_.stopTimer(EffectTimer::Sweep);
  manualRate_ = 0;
}

void Generator::finishSweep(float frequency) {
  // The sweep is over before anything re-centres: the rebuild finds the buffer's own rate.
  leaveSweep();
  state_.frequency = frequency;
  rebuild();
  applyRate();
}

void Generator::stopSweepWhereItStands() {
  if (!sweep_.running()) return;
  const double reached = sweep_.soundingFrequency(state_.frequency);
  const float tenths = static_cast<float>(roundHalfEven(reached * 10.0) / 10.0);
  finishSweep(std::clamp(tenths, 0.1f, 9999.9f));
}

void Generator::endSweep() {
  leaveSweep();
  state_.frequency = 1000.0f;
  host_.setSweepStartText("1000");
  rebuild();
  applyRate();
  switchOnOff(0);
}

}  // namespace vexa
