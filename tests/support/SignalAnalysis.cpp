/*
 * Measures recorded samples: pitch from zero crossings or phase, level and distortion from a
 * fitted sine or a windowed correlation, and the regularity of event times. The functions keep no
 * state. One least-squares fit serves amplitudeAt, thdPlusNoiseDb and measurePitch, and gateEdges
 * builds on onsets. Crossings and onsets are placed in samples, except that cycles() gives
 * seconds.
 */
#include "SignalAnalysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexa::test {

namespace {

struct SineFit {
  double a = 0, b = 0, c = 0;  // a sin + b cos + c
};

// Least squares of a sin(wt) + b cos(wt) + c over the signal (3x3 normal equations).
SineFit fitSine(std::span<const float> s, double sampleRate, double frequency) {
  const double w = 2.0 * std::numbers::pi * frequency / sampleRate;
  // Each row holds three coefficients and, in column 3, the right-hand side.
  double m[3][4] = {};
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double v[3] = {std::sin(w * i), std::cos(w * i), 1.0};
    for (int r = 0; r < 3; ++r) {
      for (int k = 0; k < 3; ++k) m[r][k] += v[r] * v[k];
      m[r][3] += v[r] * s[i];
    }
  }
  for (int p = 0; p < 3; ++p) {  // Gauss-Jordan with partial pivoting
    // Taking the largest remaining entry as pivot avoids dividing by a zero or tiny one.
    int best = p;
    for (int r = p + 1; r < 3; ++r) {
      if (std::abs(m[r][p]) > std::abs(m[best][p])) best = r;
    }
    std::swap(m[p], m[best]);
    for (int r = 0; r < 3; ++r) {
      if (r == p) continue;
      const double f = m[r][p] / m[p][p];
      // Columns before p are already zero in the pivot row, so they need no work.
      for (int k = p; k < 4; ++k) m[r][k] -= f * m[p][k];
    }
  }
  // The matrix is diagonal by now, so one division gives each unknown.
  return {m[0][3] / m[0][0], m[1][3] / m[1][1], m[2][3] / m[2][2]};
}

}  // namespace

double measureFrequency(std::span<const float> s, double sampleRate) {
  double first = -1, last = -1;
  int crossings = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i - 1] < 0.0f && s[i] >= 0.0f) {
      // Interpolates between the two samples: -0.25 at index 4 and 0.75 at index 5 cross at 4.25.
      const double t = (i - 1) + s[i - 1] / (s[i - 1] - s[i]);
      if (first < 0) first = t;
      last = t;
      ++crossings;
    }
  }
  if (crossings < 2) return 0.0;
  // Crossings enclose one cycle fewer than their count: 11 of them across 1000 samples at 48000 Hz
  // give 480 Hz.
  return (crossings - 1) * sampleRate / (last - first);
}

std::vector<Cycle> cycles(std::span<const float> s, double sampleRate) {
  std::vector<Cycle> result;
  // Negative until the first crossing, so the incomplete cycles at either end of the signal are
  // left out.
  double previous = -1.0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i - 1] < 0.0f && s[i] >= 0.0f) {
      const double t = ((i - 1) + s[i - 1] / (s[i - 1] - s[i])) / sampleRate;
      if (previous >= 0.0) result.push_back({previous, t});
      previous = t;
    }
  }
  return result;
}

// An octave is 1200 cents: twice the meant frequency gives 1200, half of it -1200.
double cents(double heard, double meant) { return 1200.0 * std::log2(heard / meant); }

double peak(std::span<const float> s) {
  double p = 0;
  for (float v : s) p = std::max(p, static_cast<double>(std::abs(v)));
  return p;
}

double rms(std::span<const float> s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0.0 : std::sqrt(sum / s.size());
}

double amplitudeAt(std::span<const float> s, double sampleRate, double frequency) {
  const SineFit f = fitSine(s, sampleRate, frequency);
  // The length of (a, b) is the amplitude whatever the phase; a constant offset goes into c and
  // does not count.
  return std::hypot(f.a, f.b);
}

double thdPlusNoiseDb(std::span<const float> s, double sampleRate, double frequency) {
  const SineFit f = fitSine(s, sampleRate, frequency);
  const double w = 2.0 * std::numbers::pi * frequency / sampleRate;
  double residual = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // What is left after taking out the tone and the offset holds harmonics and noise alike.
    const double r = s[i] - (f.a * std::sin(w * i) + f.b * std::cos(w * i) + f.c);
    residual += r * r;
  }
  const double signalRms = std::hypot(f.a, f.b) / std::sqrt(2.0);
  return toDb(std::sqrt(residual / s.size()) / signalRms);
}

// A ratio of 0.1 gives -20 dB, and 0 gives minus infinity.
double toDb(double ratio) { return 20.0 * std::log10(ratio); }

double measurePitch(std::span<const float> s, double sampleRate, double expected) {
  // An odd last sample is left out, so that both halves have the same length.
  const std::size_t half = s.size() / 2;
  const SineFit first = fitSine(s.first(half), sampleRate, expected);
  const SineFit second = fitSine(s.subspan(half, half), sampleRate, expected);
  // a sin + b cos = r sin(wt + phase) with phase = atan2(b, a), each half on a clock of its own:
  // from the start of the first half to that of the second the tone turns a whole number of
  // cycles (the one nearest the expected pitch's) and the difference of the two phases.
  const double turns =
      (std::atan2(second.b, second.a) - std::atan2(first.b, first.a)) / (2.0 * std::numbers::pi);
  const double halfSeconds = static_cast<double>(half) / sampleRate;
  // With 440 Hz expected, halves of 1 s and a tone of 440.25 Hz, turns is 0.25, whole is
  // round(439.75) = 440 and the result 440.25. The tone must lie within half a cycle per half of
  // the expected pitch, here 0.5 Hz, or the wrong whole number is chosen.
  const double whole = std::round(expected * halfSeconds - turns);
  return (whole + turns) / halfSeconds;
}

double windowedAmplitude(std::span<const float> s, double sampleRate, double frequency) {
  const double n = static_cast<double>(s.size());
  const double w = 2.0 * std::numbers::pi * frequency / sampleRate;
  double re = 0.0, im = 0.0, gain = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double x = 2.0 * std::numbers::pi * static_cast<double>(i) / n;
    // The weight is 0.00006 at the first sample and rises to 1 in the middle, so the cut ends of
    // the signal leak little into other frequencies.
    const double window = 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2.0 * x) -
                          0.01168 * std::cos(3.0 * x);
    re += window * s[i] * std::cos(w * static_cast<double>(i));
    im += window * s[i] * std::sin(w * static_cast<double>(i));
    gain += window;
  }
  // Dividing by the summed weights undoes the window's gain; the 2 is there because correlating a
  // sine with its own frequency yields half its amplitude.
  return 2.0 * std::hypot(re, im) / gain;
}

std::vector<double> onsets(std::span<const float> signal, int minSilence) {
  std::vector<double> found;
  int silent = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // Only exact zeros count as silence; a lone zero inside a sound is sorted out by minSilence.
    if (signal[i] == 0.0f) {
      ++silent;
      continue;
    }
    // Without the test for silent > 0, a minSilence of 0 would report every sounding sample. A
    // signal that begins with sound has no onset at its start.
    if (silent > 0 && silent >= minSilence) found.push_back(static_cast<double>(i));
    silent = 0;
  }
  return found;
}

std::vector<double> gateEdges(std::span<const float> signal) {
  std::vector<double> edges = onsets(signal, 100);
  // The first onset is dropped, so a signal with a single one yields no edges.
  if (!edges.empty()) edges.erase(edges.begin());
  return edges;
}

double gridSpread(std::span<const double> times, double period) {
  if (times.empty()) return 0.0;
  double lowest = 0.0, highest = 0.0;
  for (const double t : times) {
    // Distance to the nearest grid line, counted from the first time: 0, 101 and 198 with period
    // 100 are off by 0, 1 and -2, a spread of 3.
    const double offGrid = (t - times[0]) - std::round((t - times[0]) / period) * period;
    lowest = std::min(lowest, offGrid);
    highest = std::max(highest, offGrid);
  }
  return highest - lowest;
}

double paceSpread(std::span<const double> times) {
  const double n = static_cast<double>(times.size());
  if (times.size() < 2) return 0.0;
  double meanI = (n - 1) / 2, meanT = 0;
  for (const double t : times) meanT += t / n;
  double covariance = 0, variance = 0;
  for (std::size_t i = 0; i < times.size(); ++i) {
    covariance += (i - meanI) * (times[i] - meanT);
    variance += (i - meanI) * (i - meanI);
  }
  // The slope of the least-squares line through the times is the period, taken from the data and
  // not given as in gridSpread. Times 0, 10, 26 give 13, residuals 1, -2, 1 and a spread of 3.
  const double period = covariance / variance;
  double lowest = 0.0, highest = 0.0;
  for (std::size_t i = 0; i < times.size(); ++i) {
    const double residual = times[i] - (meanT + (i - meanI) * period);
    lowest = std::min(lowest, residual);
    highest = std::max(highest, residual);
  }
  return highest - lowest;
}

}  // namespace vexa::test
