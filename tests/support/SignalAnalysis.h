#pragma once
// Measurements on rendered or captured sound, for tests that make claims about what is heard.

#include <span>
#include <vector>

namespace vexa::test {

// Frequency in Hz from the rising zero crossings (interpolated between samples) of a signal
// around 0; 0 when it crosses fewer than twice.
double measureFrequency(std::span<const float> signal, double sampleRate);

// One cycle of a tone, between two rising zero crossings (interpolated between samples):
// where it starts and ends, in seconds.
struct Cycle {
  double start;
  double end;
  double frequency() const { return 1.0 / (end - start); }
  double middle() const { return 0.5 * (start + end); }
};
std::vector<Cycle> cycles(std::span<const float> signal, double sampleRate);

// How far `heard` lies above `meant`, in cents.
double cents(double heard, double meant);

double peak(std::span<const float> signal);
double rms(std::span<const float> signal);

// Amplitude of the component at `frequency` (a least-squares sine fit); a full-scale sine
// gives 1.
double amplitudeAt(std::span<const float> signal, double sampleRate, double frequency);

// THD+N in dB: what is left after the best-fitting sine at `frequency` (and any DC) is
// removed, relative to that sine.
double thdPlusNoiseDb(std::span<const float> signal, double sampleRate, double frequency);

double toDb(double ratio);

// The pitch of a tone known to lie near `expected`, from how far its phase drifts between the
// two halves of the signal against a sine at `expected`: good to parts per billion for a clean
// tone over a few dozen cycles.
double measurePitch(std::span<const float> signal, double sampleRate, double expected);

// Amplitude of the component at `frequency` seen through a Blackman-Harris window (side lobes
// 92 dB down): a line 4 / duration or more away from a strong one is measured clear of it. A
// full-scale sine gives 1.
double windowedAmplitude(std::span<const float> signal, double sampleRate, double frequency);

// Where a gated signal starts to sound: each frame that is not exactly 0 after at least
// `minSilence` frames that are. A signal sounding from its first frame has no onset there.
std::vector<double> onsets(std::span<const float> signal, int minSilence);

// The rising edges of a gate on a tone that itself started from silence: the onsets after at
// least 100 silent frames, less the tone's own start.
std::vector<double> gateEdges(std::span<const float> signal);

// How far events stray from a regular grid of `period` (same unit): the largest minus the
// smallest of t - n period, where n is each event's place on the grid counted from the first.
double gridSpread(std::span<const double> times, double period);

// The same for events that come one a period, none missed, at a period not known beforehand
// (the output's clock may differ from the clock that made them): the spread around the
// straight line that fits them best.
double paceSpread(std::span<const double> times);

}  // namespace vexa::test
