#pragma once
// Measurements on rendered or captured sound, for tests that make claims about what is heard.

#include <span>
#include <vector>

namespace vexa::test {

// Frequency in Hz from the rising zero crossings (interpolated between samples) of a signal
// around 0; 0 when it crosses fewer than twice.
double measureFrequency(std::span<const float> signal, double sampleRate);

double peak(std::span<const float> signal);
double rms(std::span<const float> signal);

// Amplitude of the component at `frequency` (a least-squares sine fit); a full-scale sine
// gives 1.
double amplitudeAt(std::span<const float> signal, double sampleRate, double frequency);

// THD+N in dB: what is left after the best-fitting sine at `frequency` (and any DC) is
// removed, relative to that sine.
double thdPlusNoiseDb(std::span<const float> signal, double sampleRate, double frequency);

double toDb(double ratio);

}  // namespace vexa::test
