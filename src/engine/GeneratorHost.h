#pragma once
// What the generator asks of the window that shows it: the read-outs, the switches and the
// effects it hands work to. The main window implements it; every call has a default that does
// nothing, so the generator also runs without a window (in tests and benchmarks).
// Called on the UI thread only, from inside the generator's procedures.

#include <cstdint>
#include <string>

namespace vexa {

// The five switch groups of the output selectors.
enum class SwitchGroup { Shape, SampleRate, BufferLength, Attenuation, OnOff };

class GeneratorHost {
 public:
  virtual ~GeneratorHost() = default;

  // --- during every rebuild of the tone, in this order ---
  // Turns the digit wheels to the state's frequency.
  virtual void SetDigitalSelector() {}
  // The two LCD read-outs: hertz with one decimal, milliseconds with two.
  virtual void showFrequency(double /*hertz*/) {}
  virtual void showPeriod(double /*milliseconds*/) {}
  // The level read-out's caption.
  virtual void showLevel(const std::string& /*caption*/) {}
  // Whether the ON switch is on.
  virtual bool onSwitchIsOn() const { return false; }
  // Wobbulation re-centres on the rate the buffer now plays at.
  virtual void CalculateWobbulation() {}
  // The oscilloscope draws the tone.
  virtual void drawTrace(float /*frequency*/, float /*level*/) {}

  // --- during start-up, in this order ---
  virtual void showHeader(const std::string& /*caption*/) {}
  // The playback-rate bar: its range and value (its change handler runs when the value moves).
  virtual void setRateBar(std::int32_t /*maximum*/, std::int32_t /*minimum*/,
                          std::int32_t /*value*/) {}
  virtual void setRateBarValue(std::int32_t /*value*/) {}
  // The chop knobs' handlers, fed their start values.
  virtual void chopMarkChanged(std::int16_t /*knobValue*/) {}
  virtual void chopRateChanged(std::int16_t /*knobValue*/) {}
  // The frequency the frequency knob's present position stands for.
  virtual float frequencyKnobValue() const { return 1.0f; }
  // The sweep's start-frequency box.
  virtual void setSweepStartText(const std::string& /*text*/) {}
  virtual void InitializeDigitalSelector() {}
  // Centres the window on the screen.
  virtual void centerform() {}

  // The volume a buffer should play at for the selected attenuation right now: chop silences
  // the tone during its space.
  virtual std::int32_t gatedVolume(std::int32_t attenuation) const { return attenuation; }

  // --- output selectors ---
  // The group shows exactly one switch on: the one of `index`.
  virtual void showChoice(SwitchGroup /*group*/, int /*index*/) {}
  // The on/off lamp: lit when the generator is on.
  virtual void showOnLamp(bool /*lit*/) {}
};

}  // namespace vexa
