#pragma once
// Readings of the started window for the tests of its selectors: which switches of a group are
// on, where the digit wheels stand and what their boxes show, turning a wheel as its arrows do,
// and how a heard waveform compares with the ideal one.

#include <QScrollBar>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "controls/kySwitch.h"
#include "ui/DigitalSelector.h"
#include "ui/Form.h"

namespace vexa::test {

// The indices of the switches that show on.
template <std::size_t N>
std::vector<int> switchesOn(const std::array<kySwitch*, N>& group) {
  std::vector<int> on;
  for (std::size_t i = 0; i < N; ++i) {
    if (group[i]->Value()) on.push_back(static_cast<int>(i));
  }
  return on;
}

// The digit wheels and their boxes from left to right: thousands, hundreds, tens, units, tenths.
inline std::array<QScrollBar*, 5> wheelsOf(const Form& f) {
  return {f.scrThousands, f.scrHundreds, f.scrTens, f.scrUnits, f.scrDecimal};
}
inline std::array<int, 5> wheelDigits(const Form& f) {
  std::array<int, 5> digits{};
  const auto wheels = wheelsOf(f);
  for (std::size_t i = 0; i < 5; ++i) digits[i] = wheelDigit(*wheels[i]);
  return digits;
}
inline std::array<std::string, 5> wheelBoxes(const Form& f) {
  const std::array boxes = {f.txtThousands, f.txtHundreds, f.txtTens, f.txtUnits, f.txtDecimal};
  std::array<std::string, 5> texts;
  for (std::size_t i = 0; i < 5; ++i) texts[i] = boxes[i]->text().toStdString();
  return texts;
}

// Turns a wheel by `steps` single steps as its arrows do: up (raising the digit) for a positive
// count, down for a negative one. The upper arrow steps the bar's value down, which raises the
// digit the wheel holds as minus its value.
inline void stepWheel(QScrollBar* wheel, int steps) {
  for (int i = 0; i < std::abs(steps); ++i) {
    wheel->triggerAction(steps > 0 ? QAbstractSlider::SliderSingleStepSub
                                   : QAbstractSlider::SliderSingleStepAdd);
  }
}

// The ideal waveform of each shape at a point of its cycle (0 <= t < 1): the sine; the square,
// high through the first half; the sawtooth, rising from 0 to +1, jumping to -1 half way and
// rising back to 0; the ramp (triangle), rising to +1 at a quarter and falling to -1 at three
// quarters. Exactly on a jump (t = 0 or 1/2 for the square, 1/2 for the sawtooth) the wave is
// taken as 0: there the sign of the computed sine, a rounding error, decides the sample.
inline double idealWave(std::int16_t shape, double t) {
  const bool onJump = t == 0.5 || (shape == 1 && t == 0.0);
  switch (shape) {
    case 1: return onJump ? 0.0 : (t < 0.5 ? 1.0 : -1.0);
    case 2: return onJump ? 0.0 : (t < 0.5 ? 2.0 * t : 2.0 * t - 2.0);
    case 3: return t < 0.25 ? 4.0 * t : (t < 0.75 ? 2.0 - 4.0 * t : 4.0 * t - 4.0);
    default: return std::sin(2.0 * std::numbers::pi * t);
  }
}

// The ideal wave read from buffer position `first` on, one sample per frame, for a buffer of
// `samplesPerCycle` samples a cycle.
inline std::vector<double> idealFrames(std::int16_t shape, int samplesPerCycle, int first,
                                       std::size_t frames) {
  std::vector<double> out(frames);
  for (std::size_t j = 0; j < frames; ++j) {
    const int n = (first + static_cast<int>(j)) % samplesPerCycle;
    out[j] = idealWave(shape, static_cast<double>(n) / samplesPerCycle);
  }
  return out;
}

// Normalised correlation of a heard signal with a reference: 1 when the shapes agree.
inline double correlation(std::span<const float> heard, const std::vector<double>& reference) {
  double hr = 0, hh = 0, rr = 0;
  for (std::size_t i = 0; i < heard.size() && i < reference.size(); ++i) {
    hr += heard[i] * reference[i];
    hh += static_cast<double>(heard[i]) * heard[i];
    rr += reference[i] * reference[i];
  }
  return hh > 0 && rr > 0 ? hr / std::sqrt(hh * rr) : 0.0;
}

}  // namespace vexa::test
