#pragma once
// The arithmetic of the tone: how many samples a buffer holds and what each sample is.
// Pure functions and one small cache; callable from any thread, one ToneSynthesizer per thread.
//
// The buffer holds whole cycles: count = round(cycles * samplesPerCycle) where cycles is the
// number of whole rounded cycles that fit in the requested length (at least one cycle). The
// phase moves by exactly cycles / count of a cycle per sample, so the last sample leads into
// the first without a seam; the loop's own pitch, cycles * rate / count, then differs from the
// frequency asked for by up to half a sample over the loop, which the output makes up for
// (ToneLayout::pitchTrim).
//
// The samples hold the shape at full scale, sample = round((x + 1) * 127.5) with ties to even:
// the level is a gain the output applies. x is the waveform: sin for the sine; for the
// square (the sign of the sine), the sawtooth and the ramp (triangle), the last two starting
// at 0 and rising like the sine, the harmonics of the ideal shape that the output carries
// faithfully (up to highestTone of the rate), so that nothing folds back below the rate's
// Nyquist frequency at another pitch, scaled so that its largest sample is full scale.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vexa {

enum class Shape : std::int16_t { Sine = 0, Square = 1, Sawtooth = 2, Ramp = 3 };

// The 2 pi the picture of the tone has always been drawn with.
inline constexpr double kTwoPi = 6.28318530717958;

// A loop of `count` samples that holds exactly `cycles` whole cycles.
struct ToneLayout {
  std::int32_t count = 0;
  std::int32_t cycles = 0;
  bool operator==(const ToneLayout&) const = default;

  // How much faster than its sample rate the loop must play to sound `frequency`: 1 when it
  // holds the frequency exactly, otherwise within a part in twice count of 1.
  double pitchTrim(double frequency, std::int32_t sampleRate) const;
};

// The loop for this tone, or nothing when there is no tone to make: a frequency that is not
// above 0 (or not a number), or a cycle shorter than one sample.
std::optional<ToneLayout> toneLayout(double frequency, std::int32_t sampleRate,
                                     std::int32_t bufferLength);

// The waveform value, -1 to +1, at a phase in radians (0 starts the cycle): the ideal shape,
// which the oscilloscope draws.
double waveformAt(std::int16_t shape, double phase);

// Makes loops of samples. It keeps the last loop it made, so asking for the same tone again (a
// new level, a rewrite) computes nothing.
class ToneSynthesizer {
 public:
  // The layout.count samples of the tone; `sampleRate` bounds the harmonics of the sawtooth and
  // the ramp. Valid until the next call.
  std::span<const std::uint8_t> loop(const ToneLayout& layout, std::int32_t sampleRate,
                                     std::int16_t shape);

 private:
  struct Key {
    ToneLayout layout;
    std::int32_t sampleRate = 0;
    std::int16_t shape = -1;
    bool operator==(const Key&) const = default;
  };
  Key cached_;
  std::vector<std::uint8_t> loop_;
};

}  // namespace vexa
