#pragma once
// What the window says should sound, checked against what the mixer renders: the pitch that the
// tone built times the playback factor gives, on the display (or between a sweep's start and
// end, or inside the wobbulation's Low/High band), and never a tone at or above half the sample
// rate. Empty when all hold. UI thread only.

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "RobustWindow.h"
#include "SignalAnalysis.h"
#include "audio/AudioFormat.h"

namespace vexa::test {

// The frequency of a periodic signal from its rising crossings of zero, counting a crossing
// only once the signal has been below -hysteresis since the last one: the plateaus of a slow
// 8-bit wave, smoothed by the interpolator, would otherwise chatter across zero. A chop's
// silent spaces (runs of exact zeros) split the signal: the cycles are counted within each
// sounding stretch, never across a gap.
struct Crossings {
  double hertz = 0.0;  // 0 when no stretch crosses twice
  int stretches = 0;   // sounding stretches that gave cycles
  double frames = 0;   // from the first to the last crossing, summed over the stretches
};

inline Crossings risingCrossingFrequency(std::span<const float> s, double sampleRate,
                                         float hysteresis) {
  constexpr int kGapFrames = 32;
  double cycles = 0, frames = 0;
  int stretches = 0;
  double first = -1, last = -1, beforeLast = -1;
  int crossings = 0, zeros = 0;
  bool armed = false;
  const auto closeStretch = [&] {
    if (crossings >= 2) {
      cycles += crossings - 1;
      frames += last - first;
      ++stretches;
    }
    first = last = beforeLast = -1;
    crossings = 0;
    armed = false;
  };
  for (std::size_t i = 1; i < s.size(); ++i) {
    zeros = s[i] == 0.0f ? zeros + 1 : 0;
    if (zeros == kGapFrames) {
      // Falling silent from below zero is no crossing.
      if (crossings > 0 && last >= static_cast<double>(i - kGapFrames)) {
        last = beforeLast;
        --crossings;
      }
      closeStretch();
    }
    if (zeros >= kGapFrames) continue;
    if (s[i] < -hysteresis) armed = true;
    if (armed && s[i - 1] < 0.0f && s[i] >= 0.0f) {
      const double t = static_cast<double>(i - 1) + s[i - 1] / (s[i - 1] - s[i]);
      if (first < 0) first = t;
      beforeLast = last;
      last = t;
      ++crossings;
      armed = false;
    }
  }
  closeStretch();
  if (frames <= 0) return {};
  return {cycles * sampleRate / frames, stretches, frames};
}

inline std::vector<std::string> pitchBroken(RobustWindow& w) {
  std::vector<std::string> broken;
  const auto rule = [&broken](bool holds, const std::string& what) {
    if (!holds) broken.push_back(what);
  };
  const Generator& g = w.window.generator();
  const GeneratorState& s = g.state();
  const Form& f = w.form();
  const SoundBuffer& buffer = *g.soundBuffer();
  const double own = buffer.format().samplesPerSec;
  // A running sweep glides on the output's clock; otherwise the rate set is the nominal one,
  // which a running wobbulation swings around.
  const double rate = g.sweep().running() ? g.sweep().glide(buffer.glideElapsed()).rate()
                                          : buffer.getFrequency();
  const double built = s.frequency;
  const double sounding = built * rate / own;

  rule(carriesTone(s.sampleRate, built),
       "a tone of " + std::to_string(built) + " Hz built at " + std::to_string(s.sampleRate));

  // The wobbulation's swing: one per cent at most, and a hair of rounding.
  const double swing = g.wobbling() ? 0.0101 : 0.0;
  // Rates are whole samples per second, rounded once, or twice when a new sample rate rescaled
  // a sweep: a pitch is as exact as one sample per second allows.
  const double exact = 1.0 / rate + 1e-6;
  const auto within = [exact](double x, double low, double high) {
    return x >= low * (1 - exact) && x <= high * (1 + exact);
  };
  if (g.sweep().running()) {
    const SweepFields& sw = g.sweep().fields();
    const double low = std::min(sw.sweepStart, sw.sweepEnd) * (1 - swing);
    const double high = std::max(sw.sweepStart, sw.sweepEnd) * (1 + swing);
    rule(within(sounding, low, high), "the sweep sounds " + std::to_string(sounding) +
                                          " Hz outside " + std::to_string(low) + ".." +
                                          std::to_string(high));
    const double shown = f.LCDDisplay1->Value();
    rule(within(shown, std::floor(low) - 1, std::ceil(high) + 1),
         "the display shows " + std::to_string(shown) + " Hz during a sweep of " +
             std::to_string(sw.sweepStart) + " to " + std::to_string(sw.sweepEnd));
  } else {
    const double shown = f.LCDDisplay1->Value();
    rule(std::abs(shown - std::round(built * 10) / 10) < 1e-6,
         "the display shows " + std::to_string(shown) + " Hz, the tone is " +
             std::to_string(built));
    const double nominal = built * g.nominalRate() / own;
    rule(within(sounding, nominal * (1 - swing), nominal * (1 + swing)),
         "sounds " + std::to_string(sounding) + " Hz, the nominal pitch is " +
             std::to_string(nominal));
    if (g.wobbling()) {
      const double low = f.lblFreq[0]->text().toDouble();
      const double high = f.lblFreq[1]->text().toDouble();
      const double step = (high - low) / 20 + 0.1;  // one tenth of the deviation, and rounding
      rule(within(sounding, low - step, high + step),
           "wobbles to " + std::to_string(sounding) + " Hz outside the band shown " +
               f.lblFreq[0]->text().toStdString() + " to " + f.lblFreq[1]->text().toStdString());
    }
  }

  // On sound, where the tone is loud enough and fast enough to count its cycles, and shaped so
  // that each cycle crosses zero rising once (sine and square; the band-limited sawtooth and
  // ramp ripple across zero near their jumps).
  // (A modulated tone passes through silence as the output moves its gain, so its crossings
  // are not counted.)
  const bool audible = buffer.isPlaying() && buffer.getVolume() > kVolumeSilent &&
                       std::abs(s.ampFactor) * s.level >= 0.2f && !g.modulating();
  if (audible && s.shape <= 1 && sounding >= 200.0 && sounding <= 8000.0) {
    Mixer& mixer = w.mixer();
    const int deviceRate = mixer.deviceRate();
    std::vector<float> out(static_cast<std::size_t>(deviceRate / 10 * mixer.channels()));
    const double elapsedBefore = buffer.glideElapsed();
    mixer.render(out.data(), deviceRate / 50);  // past any fade or ramp
    mixer.render(out.data(), deviceRate / 10);
    // What should sound meanwhile: a sweep's glide at the middle of what was rendered, or the
    // band of a running wobbulation.
    const double meant = g.sweep().running()
                             ? built * g.sweep().glide(elapsedBefore + 0.07).rate() / own
                             : sounding;
    const double level = rms(out);
    if (level > 0.05) {
      const Crossings heard =
          risingCrossingFrequency(out, deviceRate, static_cast<float>(level / 2));
      // A crossing is placed to within one of the buffer's samples (a square's jump sits on
      // the sample grid), so every stretch beyond the first adds the uncertainty of its ends.
      const double sampleFrames = deviceRate / rate;
      const double tolerance =
          0.005 + 2 * sampleFrames * (heard.stretches - 1) / std::max(heard.frames, 1.0);
      const double spread = std::max(tolerance, swing);
      rule(std::abs(heard.hertz - meant) <= meant * spread,
           "heard " + std::to_string(heard.hertz) + " Hz where " + std::to_string(meant) +
               " Hz should sound");
    }
  }
  return broken;
}

}  // namespace vexa::test
