#pragma once
// The arithmetic of the tone: how many samples a buffer holds and what each sample is.
// Pure functions and one small cache; callable from any thread, one ToneSynthesizer per thread.
//
// The buffer holds whole cycles: count = round(cycles * samplesPerCycle) where cycles is the
// number of whole rounded cycles that fit in the requested length (at least one cycle).
// Sample i = round((ampFactor * x(i) * level + 1.0) * 127.5), ties to even, where x(i) is the
// waveform at phase i * 2 pi f / rate: sin for the sine; its sign (0 counting as +1) for the
// square; a rising sawtooth and a symmetric ramp (triangle), both starting at 0 and rising like
// the sine, for shapes 2 and 3.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vexa {

enum class Shape : std::int16_t { Sine = 0, Square = 1, Sawtooth = 2, Ramp = 3 };

// The 2 pi the tone and its picture have always been built with (not std::numbers::pi: changing
// it would move every sample).
inline constexpr double kTwoPi = 6.28318530717958;

// Samples in the buffer for this tone, or nothing when there is no tone to make: a frequency
// that is not above 0 (or not a number), or a cycle shorter than one sample.
std::optional<std::int32_t> sampleCount(double frequency, std::int32_t sampleRate,
                                        std::int32_t bufferLength);

// The waveform value, -1 to +1, at a phase in radians (0 starts the cycle).
double waveformAt(std::int16_t shape, double phase);

// The waveform value of sample i: waveformAt(shape, i * phaseStep).
double waveformValue(std::int16_t shape, std::int32_t i, double phaseStep);

// Phase advance per sample: frequency * 2 pi / rate.
double phaseStep(double frequency, std::int32_t sampleRate);

// The 8-bit sample for waveform value x.
std::uint8_t sampleValue(float ampFactor, double x, float level);

// Fills whole buffers of samples. It keeps the waveform of the last tone, so rebuilding the
// same tone with a new factor or level (amplitude modulation rebuilds every millisecond)
// computes no sine at all. The result is identical to applying sampleValue to waveformValue
// for every index.
class ToneSynthesizer {
 public:
  void fill(std::span<std::uint8_t> samples, double frequency, std::int32_t sampleRate,
            std::int16_t shape, float ampFactor, float level);

 private:
  struct Key {
    double frequency = 0.0;
    std::int32_t sampleRate = 0;
    std::int16_t shape = -1;
    std::size_t count = 0;
    bool operator==(const Key&) const = default;
  };
  Key cached_;
  std::vector<double> waveform_;
};

}  // namespace vexa
