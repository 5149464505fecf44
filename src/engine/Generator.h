#pragma once
// The tone engine: owns the generator state, the sound device and the one sound buffer, and
// runs the procedures that change them: start-up, the tone rebuild `GenerateTone`, the output
// selectors, unload and exit. Everything it shows goes through its GeneratorHost.
//
// Threads: UI thread only. The host must outlive the generator.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/GeneratorHost.h"
#include "engine/GeneratorState.h"
#include "engine/ToneSynthesis.h"

namespace vexa {

class Generator {
 public:
  using DeviceOpener = std::function<std::unique_ptr<SoundDevice>()>;

  explicit Generator(GeneratorHost& host);

  GeneratorState& state() { return state_; }
  const GeneratorState& state() const { return state_; }

  // The start-up sequence; leaves 1000.0 Hz at level 0.5 built and stopped. Throws
  // SoundDeviceError when `open` cannot open an output.
  void startUp(const DeviceOpener& open = &SoundDevice::openDefault);

  // Rebuilds displays, samples and buffer for the tone; does nothing for a frequency that is
  // not above 0 or a cycle shorter than one sample. A new buffer is made when the byte count
  // or the sample rate changed; it starts at the selected attenuation and its own rate, and
  // plays at once when the ON switch is on.
  void GenerateTone(float frequency, float level);

  // Output selectors: each shows its choice in its switch group, then applies it.
  void selectShape(std::int16_t index);
  void selectSampleRate(std::int16_t index);
  void selectBufferLength(std::int16_t index);
  void selectAttenuation(std::int16_t index);
  void switchOnOff(std::int16_t index);
  // The level knob moved to nValue (0 to 100).
  void levelChanged(std::int16_t nValue);

  // The window closes: the buffer is released and falls silent.
  void unload();
  // "Exit": the buffer stops; the caller then ends the program.
  void exit();

  // The caption the header shows from start-up on.
  static const char* const kHeaderCaption;

 private:
  void rebuild() { GenerateTone(state_.frequency, state_.level); }
  bool needsNewBuffer(std::int32_t count) const;

  GeneratorHost& host_;
  GeneratorState state_;
  ToneSynthesizer synthesizer_;
  std::vector<std::uint8_t> samples_;
};

}  // namespace vexa
