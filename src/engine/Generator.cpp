#include "engine/Generator.h"

#include "common/NumberFormat.h"
#include "common/Rounding.h"

namespace vexa {

const char* const Generator::kHeaderCaption = "Programmed by\r\nthe Vexa team";

Generator::Generator(GeneratorHost& host) : host_(host) {}

void Generator::startUp(const DeviceOpener& open) {
  host_.showHeader(kHeaderCaption);
  state_.ampFactor = 1.0f;
  state_.sampleRate = 48000;
  state_.bufferLength = 16384;
  state_.soundDevice = open();
  state_.waveFormat = WaveFormat::pcm8Mono(state_.sampleRate);
  host_.setRateBarValue(divTruncate(state_.sampleRate, 10));
  host_.chopMarkChanged(30);
  host_.chopRateChanged(30);
  selectSampleRate(3);
  levelChanged(50);
  state_.frequency = host_.frequencyKnobValue();
  host_.setSweepStartText(formatGeneral(state_.frequency));
  rebuild();
  host_.InitializeDigitalSelector();
  host_.centerform();
}

bool Generator::needsNewBuffer(std::int32_t count) const {
  return !state_.soundBuffer || count != state_.bufferDesc.bufferBytes ||
         state_.soundBuffer->format() != state_.waveFormat;
}

void Generator::GenerateTone(float frequency, float level) {
  const auto count = sampleCount(frequency, state_.sampleRate, state_.bufferLength);
  if (!count) return;

  host_.SetDigitalSelector();
  host_.showFrequency(roundHalfEven(static_cast<double>(state_.frequency) * 10.0) / 10.0);
  const float period = 1000.0f / frequency;
  host_.showPeriod(roundHalfEven(static_cast<double>(period) * 100.0) / 100.0);
  host_.showLevel(formatPercent(level, 0));

  samples_.resize(static_cast<std::size_t>(*count));
  synthesizer_.fill(samples_, frequency, state_.sampleRate, state_.shape, state_.ampFactor,
                    level);

  if (needsNewBuffer(*count)) {
    state_.bufferDesc.bufferBytes = *count;
    state_.bufferDesc.flags = BufferDesc::kToneBuffer;
    // The old buffer is released by the assignment and falls silent.
    state_.soundBuffer =
        state_.soundDevice->createSoundBuffer(state_.bufferDesc, state_.waveFormat);
    state_.soundBuffer->setVolume(host_.gatedVolume(state_.attenuation));
  }
  state_.soundBuffer->writeBuffer(samples_);
  if (host_.onSwitchIsOn()) state_.soundBuffer->play();
  host_.CalculateWobbulation();
  host_.drawTrace(frequency, level);
}

void Generator::selectShape(std::int16_t index) {
  host_.showChoice(SwitchGroup::Shape, index);
  state_.shape = index;
  rebuild();
}

void Generator::selectSampleRate(std::int16_t index) {
  static constexpr std::int32_t kRates[] = {11025, 22050, 24000, 48000};
  host_.showChoice(SwitchGroup::SampleRate, index);
  if (index >= 0 && index < 4) state_.sampleRate = kRates[index];
  state_.waveFormat = WaveFormat::pcm8Mono(state_.sampleRate);
  const std::int32_t maximum = roundToInt32(state_.sampleRate / 10.0 * 2.0);
  const std::int32_t minimum = roundToInt32(maximum / 20.0);
  host_.setRateBar(maximum, minimum, roundToInt32(state_.sampleRate / 10.0));
  rebuild();
}

void Generator::selectBufferLength(std::int16_t index) {
  static constexpr std::int32_t kLengths[] = {4096, 8192, 16384, 32768};
  host_.showChoice(SwitchGroup::BufferLength, index);
  if (index >= 0 && index < 4) state_.bufferLength = kLengths[index];
  rebuild();
}

void Generator::selectAttenuation(std::int16_t index) {
  static constexpr std::int32_t kVolumes[] = {0, -1000, -2000, -3000};
  host_.showChoice(SwitchGroup::Attenuation, index);
  state_.attenuation = index >= 1 && index <= 3 ? kVolumes[index] : 0;
  if (state_.soundBuffer) state_.soundBuffer->setVolume(host_.gatedVolume(state_.attenuation));
}

void Generator::switchOnOff(std::int16_t index) {
  host_.showChoice(SwitchGroup::OnOff, index);
  if (index != 0 && index != 1) return;
  if (state_.soundBuffer) {
    if (index == 1) {
      state_.soundBuffer->play();
    } else {
      state_.soundBuffer->stop();
    }
  }
  host_.showOnLamp(index == 1);
}

void Generator::levelChanged(std::int16_t nValue) {
  state_.level = static_cast<float>(nValue / 100.0);
  rebuild();
}

void Generator::unload() { state_.soundBuffer.reset(); }

void Generator::exit() {
  if (state_.soundBuffer) state_.soundBuffer->stop();
}

}  // namespace vexa
