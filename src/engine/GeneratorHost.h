#pragma once
// What the generator asks of the window that shows it: the read-outs, the switches, the effect
// timers and the beep of a refused request. The main window implements it; every call has a
// default that does nothing, so the generator also runs without a window (in tests and
// benchmarks). The host only shows and schedules: it never changes the tone itself.
// Called on the UI thread only, from inside the generator's procedures.

#include <cstdint>
#include <string>

#include "effects/Wobbulation.h"

namespace vexa {

// The five switch groups of the output selectors.
enum class SwitchGroup { Shape, SampleRate, BufferLength, Attenuation, OnOff };

// The effect timers of the window. Ticks come back to the generator's tick procedures. (The
// chop needs none: the output counts its gate.)
enum class EffectTimer { Wobbulation, Modulation, Sweep };

// The two effect lamps.
enum class EffectLamp { Wobbulation, Chop };

class GeneratorHost {
 public:
  virtual ~GeneratorHost() = default;

  // --- during every rebuild of the tone, in this order ---
  // Turns the digit wheels, and the frequency knob with them, to `hertz` (0.1 to 9999.9, in
  // tenths): the frequency the read-outs name, from which the next wheel turn or knob step
  // counts.
  virtual void SetDigitalSelector(float /*hertz*/) {}
  // The two LCD read-outs: hertz with one decimal, milliseconds with two.
  virtual void showFrequency(double /*hertz*/) {}
  virtual void showPeriod(double /*milliseconds*/) {}
  // The level read-out's caption.
  virtual void showLevel(const std::string& /*caption*/) {}
  // The oscilloscope draws the tone.
  virtual void drawTrace(float /*frequency*/, float /*level*/) {}

  // --- during start-up, in this order ---
  virtual void showHeader(const std::string& /*caption*/) {}
  // The playback-rate bar: its range and value. Showing a value sets no rate.
  virtual void setRateBar(std::int32_t /*maximum*/, std::int32_t /*minimum*/,
                          std::int32_t /*value*/) {}
  virtual void setRateBarValue(std::int32_t /*value*/) {}
  // The sweep's start-frequency box.
  virtual void setSweepStartText(const std::string& /*text*/) {}
  // Centres the window on the screen.
  virtual void centerform() {}

  // --- output selectors ---
  // The group shows exactly one switch on: the one of `index`.
  virtual void showChoice(SwitchGroup /*group*/, int /*index*/) {}
  // The on/off lamp: lit when the generator is on.
  virtual void showOnLamp(bool /*lit*/) {}

  // --- effects ---
  // The depth read-out and the band of the wobbled pitch.
  virtual void showWobbulation(const WobbulationCaptions& /*captions*/) {}
  // The chop's mark-share and pulse-rate read-outs.
  virtual void showChopMark(const std::string& /*caption*/) {}
  virtual void showChopPulse(const std::string& /*caption*/) {}
  // An effect lamp switched by the generator (a sweep switches wobbulation off).
  virtual void setLamp(EffectLamp /*lamp*/, bool /*lit*/) {}
  // Starts a timer at `milliseconds` (restarting its count), or stops it.
  virtual void startTimer(EffectTimer /*timer*/, int /*milliseconds*/) {}
  virtual void stopTimer(EffectTimer /*timer*/) {}
  // Gives a timer a new interval; a running timer keeps running, a stopped one stays stopped.
  // An interval equal to the present one changes nothing (the count is not restarted).
  virtual void setTimerInterval(EffectTimer /*timer*/, int /*milliseconds*/) {}

  // --- refusals ---
  // A request was refused and nothing changed: the system beep and a short reason in the
  // window, which stays until the next input.
  virtual void refuse(const std::string& /*reason*/) {}
};

}  // namespace vexa
