// The effects' side of the Generator: wobbulation, the manual rate, chop, amplitude modulation
// and the sweep, and the rules where they meet (see Generator.h).

#include <algorithm>
#include <optional>

#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "effects/SweepPlan.h"
#include "engine/Generator.h"

namespace vexa {

namespace {

// Whether two swings move alike: a swing handed over while one runs keeps its place and
// direction, so only its limits and speed count.
bool sameFigures(const std::optional<Swing>& a, const std::optional<Swing>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->low == b->low && a->high == b->high && a->speed == b->speed;
}

// Hands `wanted` over as `set` or `clear` would, when it differs from `handed`.
template <typename Set, typename Clear>
void followSwing(std::optional<Swing>& handed, const std::optional<Swing>& wanted, Set set,
                 Clear clear) {
  if (sameFigures(handed, wanted)) return;
  if (wanted) {
    set(*wanted);
  } else {
    clear();
  }
  handed = wanted;
}

}  // namespace

std::int32_t Generator::nominalRate() const {
  return rates_.inForce();
}

float Generator::nominalPitch() const {
  if (sweep_.running()) return static_cast<float>(sweep_.soundingFrequency(state_.frequency));
  return static_cast<float>(static_cast<double>(state_.frequency) * rates_.inForce() /
                            rates_.own());
}

void Generator::CalculateWobbulation() {
  readWobblePlace();
  wobbulation_.CalculateWobbulation(nominalRate(), nominalPitch());
}

void Generator::readWobblePlace() {
  if (wobbling_ && buffer_) {
    wobbulation_.takePlace(buffer_->rateSwingPlace());
  }
}

void Generator::commitMotions(SoundBuffer& buffer) {
  if (sweep_.running()) {
    // A new sweep glides from its start; a new buffer takes the running glide over in its own
    // rates, from where it stands.
    const GlideHanded glide{sweepsStarted_, buffersMade_};
    if (handed_.glide != glide) {
      buffer.setGlide(sweep_.glide(sweepElapsed()));
      handed_.glide = glide;
    }
  } else if (handed_.glide) {
    buffer.clearGlide();
    handed_.glide.reset();
  }
  followSwing(
      handed_.rateSwing, wobbling_ ? std::optional(wobbulation_.swing()) : std::nullopt,
      [&](const Swing& swing) { buffer.setRateSwing(swing); }, [&] { buffer.clearRateSwing(); });
  followSwing(
      handed_.gainSwing, modulating_ ? std::optional(envelope_) : std::nullopt,
      [&](const Swing& swing) { buffer.setGainSwing(swing); }, [&] { buffer.clearGainSwing(); });
  // The gate belongs to the output, so every later buffer plays through it too.
  const std::optional<GatePattern> gate = chopping_ ? std::optional(chop_.gate()) : std::nullopt;
  if (handed_.gate != gate) {
    if (gate) {
      buffer.setGate(*gate);
    } else {
      buffer.clearGate();
    }
    handed_.gate = gate;
  }
}

// --- wobbulation and the manual rate ---

void Generator::wobbleDepthChanged(std::int16_t nValue) {
  staged([&] {
    readWobblePlace();
    wobbulation_.depthChanged(nValue, nominalRate(), nominalPitch());
  });
}

void Generator::wobbulationSwitched(bool on) {
  staged([&] {
    if (!on) return stopWobble();
    readWobblePlace();  // the direction is kept for the next start
    wobbling_ = true;
    wobbulation_.start(nominalRate());
  });
}

void Generator::stopWobble() {
  readWobblePlace();  // the direction is kept for the next start
  wobbling_ = false;
}

void Generator::rateBarMoved(std::int32_t value) {
  staged([&] {
    const std::int64_t rate = static_cast<std::int64_t>(value) * 10;
    if (!buffer_ || !PlaybackRates::playable(rate)) return;
    // The hand on the rate takes over from a running sweep.
    stopSweepWhereItStands();
    rates_.setByHand(rate);
    CalculateWobbulation();
  });
}

void Generator::restoreOwnRate() {
  staged([&] {
    stopSweepWhereItStands();
    rates_.clearHand();
    CalculateWobbulation();
  });
}

// --- chop ---
// A running chop goes on at a new rate or share from the next tick of the same grid.

void Generator::chopMarkChanged(std::int16_t knobValue) {
  staged([&] { chop_.markChanged(knobValue); });
}

void Generator::chopRateChanged(std::int16_t knobValue) {
  staged([&] { chop_.pulseChanged(knobValue); });
}

void Generator::chopSwitched(bool on) {
  staged([&] { chopping_ = on; });
}

// --- amplitude modulation ---

void Generator::modulationBarMoved(std::int16_t value) {
  staged([&] { moveModulationBar(value); });
}

void Generator::modulationBarChanged(std::int16_t value) {
  staged([&] {
    moveModulationBar(value);
    modulationBarSet_ = value;
  });
}

void Generator::moveModulationBar(std::int16_t value) {
  readModulationPlace();
  const AmpModBar bar = hscModMoved(value, state_.ampFactor);
  state_.ampFactor = bar.ampFactor;
  modulating_ = bar.modulating;
  // A new speed goes on from where the envelope stands.
  if (modulating_) envelope_ = modulation_.envelope(state_.ampFactor, value);
  if (bar.rebuild) stageTone();
}

void Generator::readModulationPlace() {
  if (modulating_ && buffer_) {
    state_.ampFactor = modulation_.takePlace(buffer_->gainSwingPlace());
  }
}

// --- the display refresh ---

void Generator::refresh() {
  staged([&] {
    readWobblePlace();
    readModulationPlace();
    readSweepProgress();
  });
}

// --- sweep ---

void Generator::startSweep(float start, float end, std::int64_t duration) {
  staged([&] {
    const SweepRequest request{start, end, duration, rates_.own(), state_.sampleRate};
    const SweepPlanResult result = planSweep(request);
    if (!result.plan) return refuse(result.refusal);
    const SweepPlan& plan = *result.plan;

    // The sweep's rate alone is in force while it runs: no hand, no wobble.
    rates_.clearHand();
    if (wobbling_) stopWobble();
    sweep_.start(plan);
    ++sweepsStarted_;
    rates_.sweepAt(sweep_.fields().sweepRate);
    state_.frequency = plan.frequency;
    stageTone();
  });
}

double Generator::sweepElapsed() const {
  const bool handedOver = handed_.glide && handed_.glide->sweep == sweepsStarted_;
  return handedOver && buffer_ ? buffer_->glideElapsed() : 0.0;
}

void Generator::readSweepProgress() {
  if (!sweep_.running()) return;
  // The output glides on its own clock; the steps due by now catch the record up with it.
  const std::int32_t due = sweep_.ticksDueAt(sweepElapsed());
  while (sweep_.fields().ticksDone < due) {
    const SweepTick step = sweep_.tick();
    if (step.endFrequency) {
      announceSweepEnd(*step.endFrequency);
      return finishSweep(*step.endFrequency);
    }
    rates_.sweepAt(step.rate);
    if (wobbling_) wobbulation_.follow(step.rate);
  }
  // Everything that names the tone follows the pitch on every refresh, so that a wheel turn or
  // a knob step counts from what is heard.
  readSweepPlace();
}

void Generator::readSweepPlace() {
  if (sweep_.running()) state_.sweptFrequency = soundingFrequency();
}

void Generator::announceSweepEnd(float frequency) {
  oneShots_.push_back(
      {OneShot::Kind::Announce, "Sweep ended at " + formatFixed(frequency, 1) + " Hz"});
}

void Generator::leaveSweep() {
  sweep_.stop();
  rates_.sweepEnded();
}

void Generator::finishSweep(float frequency) {
  // The sweep is over before anything re-centres: the new tone finds the buffer's own rate.
  leaveSweep();
  state_.frequency = frequency;
  stageTone();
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
  staged([&] {
    if (sweep_.running()) announceSweepEnd(soundingFrequency());
    leaveSweep();
    state_.frequency = 1000.0f;
    writeSweepStart("1000");
    stageTone();
    on_ = false;
  });
}

}  // namespace vexa
