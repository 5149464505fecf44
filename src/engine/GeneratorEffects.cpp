// The effects' side of the Generator: wobbulation, the manual rate, chop, amplitude modulation
// and the sweep, and the rules where they meet (see Generator.h).

#include <algorithm>
#include <optional>

#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "effects/SweepPlan.h"
#include "engine/Generator.h"

namespace vexa {

std::int32_t Generator::nominalRate() const { return rates_.inForce(); }

float Generator::nominalPitch() const {
  if (sweep_.running()) return static_cast<float>(sweep_.soundingFrequency(state_.frequency));
  return static_cast<float>(static_cast<double>(state_.frequency) * rates_.inForce() / rates_.own());
}

void Generator::CalculateWobbulation() {
  readWobblePlace();
  wobbulation_.CalculateWobbulation(nominalRate(), nominalPitch());
  clock_.setInterval(EffectTimer::Wobbulation, kWobIntervalMs);
  handOverWobble();
}

void Generator::handOverWobble() {
  if (wobbling_ && buffer_) buffer_->setRateSwing(wobbulation_.swing());
}

void Generator::readWobblePlace() {
  if (wobbling_ && buffer_) {
    wobbulation_.takePlace(buffer_->rateSwingPlace());
  }
}

// --- wobbulation and the manual rate ---

void Generator::wobbleDepthChanged(std::int16_t nValue) {
  const Mixer::Change change = oneChange();
  readWobblePlace();
  wobbulation_.depthChanged(nValue, nominalRate(), nominalPitch());
  clock_.setInterval(EffectTimer::Wobbulation, kWobIntervalMs);
  handOverWobble();
}

void Generator::wobbulationSwitched(bool on) {
  const Mixer::Change change = oneChange();
  readWobblePlace();  // the direction is kept for the next start
  wobbling_ = on;
  if (on) {
    wobbulation_.start(nominalRate());
    handOverWobble();
    clock_.start(EffectTimer::Wobbulation, kWobIntervalMs);
  } else {
    clock_.stop(EffectTimer::Wobbulation);
    if (buffer_) buffer_->clearRateSwing();
    applyRate();
  }
}

void Generator::wobbulationTick() { readWobblePlace(); }

void Generator::rateBarMoved(std::int32_t value) {
  const Mixer::Change change = oneChange();
  const std::int64_t rate = static_cast<std::int64_t>(value) * 10;
  if (!buffer_ || !PlaybackRates::playable(rate)) return;
  // The hand on the rate takes over from a running sweep.
  stopSweepWhereItStands();
  rates_.setByHand(rate);
  CalculateWobbulation();
  applyRate();
}

void Generator::restoreOwnRate() {
  const Mixer::Change change = oneChange();
  stopSweepWhereItStands();
  rates_.clearHand();
  CalculateWobbulation();
  applyRate();
}

// --- chop ---

void Generator::chopMarkChanged(std::int16_t knobValue) {
  const Mixer::Change change = oneChange();
  chop_.markChanged(knobValue);
  if (chopping_) setBufferGate();  // the new share counts from the next tick of the same grid
}

void Generator::chopRateChanged(std::int16_t knobValue) {
  const Mixer::Change change = oneChange();
  chop_.pulseChanged(knobValue);
  if (chopping_) setBufferGate();  // a running chop goes on at the new rate
}

void Generator::chopSwitched(bool on) {
  const Mixer::Change change = oneChange();
  chopping_ = on;
  if (on) {
    setBufferGate();
  } else if (buffer_) {
    buffer_->clearGate();
  }
}

void Generator::setBufferGate() {
  // The gate belongs to the output, so every later buffer plays through it too.
  if (buffer_) buffer_->setGate(chop_.gate());
}

// --- amplitude modulation ---

void Generator::modulationBarMoved(std::int16_t value) {
  const Mixer::Change change = oneChange();
  readModulationPlace();
  const AmpModBar bar = hscModMoved(value, state_.ampFactor);
  state_.ampFactor = bar.ampFactor;
  const bool wasModulating = modulating_;
  modulating_ = bar.intervalMs > 0;
  if (modulating_) {
    // A new speed goes on from where the envelope stands.
    if (buffer_) {
      buffer_->setGainSwing(modulation_.envelope(state_.ampFactor, value));
    }
    if (wasModulating) {
      clock_.setInterval(EffectTimer::Modulation, bar.intervalMs);
    } else {
      clock_.start(EffectTimer::Modulation, bar.intervalMs);
    }
  } else {
    clock_.stop(EffectTimer::Modulation);
    if (buffer_) buffer_->clearGainSwing();
  }
  if (bar.rebuild) rebuild();
}

void Generator::modulationBarChanged(std::int16_t value) {
  modulationBarMoved(value);
  modulationBarSet_ = value;
}

void Generator::modulationTick() { readModulationPlace(); }

void Generator::readModulationPlace() {
  if (modulating_ && buffer_) {
    state_.ampFactor = modulation_.takePlace(buffer_->gainSwingPlace());
  }
}

// --- sweep ---

void Generator::startSweep(float start, float end, std::int64_t duration) {
  const Mixer::Change change = oneChange();
  const SweepRequest request{start, end, duration, rates_.own(), state_.sampleRate};
  const SweepPlanResult result = planSweep(request);
  if (!result.plan) return refuse(result.refusal);
  const SweepPlan& plan = *result.plan;

  rates_.clearHand();
  wobbulationSwitched(false);
  sweep_.start(plan);
  rates_.sweepAt(sweep_.fields().sweepRate);
  state_.frequency = plan.frequency;
  // A new buffer the rebuild makes takes the glide over.
  handOverGlide(0.0);
  rebuild();
  applyRate();
  clock_.start(EffectTimer::Sweep, kSweepIntervalMs);
}

void Generator::handOverGlide(double elapsed) {
  if (!buffer_) return;
  buffer_->setGlide(sweep_.glide(elapsed));
}

double Generator::sweepElapsed() const {
  return buffer_ ? buffer_->glideElapsed() : 0.0;
}

void Generator::sweepTick() {
  const Mixer::Change change = oneChange();
  if (!sweep_.running()) return;
  // The output glides on its own clock; the ticks due by now catch the record up with it.
  const std::int32_t due = sweep_.ticksDueAt(sweepElapsed());
  while (sweep_.fields().ticksDone < due) {
    const SweepTick step = sweep_.tick();
    if (step.endFrequency) {
      announceSweepEnd(*step.endFrequency);
      return finishSweep(*step.endFrequency);
    }
    rates_.sweepAt(step.rate);
    if (wobbling_) wobbulation_.follow(step.rate);
    applyRate();
  }
  // Everything that names the tone follows the pitch on every tick, so that a wheel turn or a
  // knob step counts from what is heard.
  readSweepPlace();
}

void Generator::readSweepPlace() {
  if (sweep_.running()) state_.sweptFrequency = soundingFrequency();
}

void Generator::announceSweepEnd(float frequency) {
  oneShots_.push_back({OneShot::Kind::Announce, "Sweep ended at " + formatFixed(frequency, 1) + " Hz"});
}

void Generator::leaveSweep() {
  sweep_.stop();
  rates_.sweepEnded();
  clock_.stop(EffectTimer::Sweep);
  if (buffer_) buffer_->clearGlide();
}

void Generator::finishSweep(float frequency) {
  // The sweep is over before anything re-centres: the rebuild finds the buffer's own rate.
  leaveSweep();
  state_.frequency = frequency;
  rebuild();
  applyRate();
}

float Generator::soundingFrequency() const {
  const double reached = sweep_.glidingFrequency(state_.frequency, sweepElapsed());
  const float tenths = static_cast<float>(roundHalfEven(reached * 10.0) / 10.0);
  return std::clamp(tenths, 0.1f, 9999.9f);
}

float Generator::shownFrequency() const {
  return sweep_.running() ? state_.sweptFrequency : state_.frequency;
}

void Generator::stopSweepWhereItStands() {
  if (!sweep_.running()) return;
  finishSweep(soundingFrequency());
}

void Generator::endSweep() {
  const Mixer::Change change = oneChange();
  if (sweep_.running()) announceSweepEnd(soundingFrequency());
  leaveSweep();
  state_.frequency = 1000.0f;
  writeSweepStart("1000");
  rebuild();
  applyRate();
  switchOnOff(0);
}

}  // namespace vexa
