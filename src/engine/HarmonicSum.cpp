#include "engine/HarmonicSum.h"

#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

namespace vexa {

namespace {

using Complex = std::complex<double>;

// In-place radix-2 transform of a power-of-two length; `inverse` turns the sign of the
// exponent (and leaves the scaling to the caller).
void fft(std::vector<Complex>& a, bool inverse) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; (j & bit) != 0; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const double angle = (inverse ? 2.0 : -2.0) * std::numbers::pi / static_cast<double>(len);
    const std::size_t half = len / 2;
    for (std::size_t j = 0; j < half; ++j) {
      // Each twiddle from its own angle: no error piles up along a long stage.
      const Complex w = std::polar(1.0, angle * static_cast<double>(j));
      for (std::size_t i = j; i < n; i += len) {
        const Complex u = a[i];
        const Complex v = a[i + half] * w;
        a[i] = u + v;
        a[i + half] = u - v;
      }
    }
  }
}

// exp(i pi k^2 / n), with k^2 reduced modulo 2n first so the angle stays exact for large k.
Complex chirp(std::int64_t k, std::int64_t n) {
  const std::int64_t square = (k * k) % (2 * n);
  return std::polar(1.0, std::numbers::pi * static_cast<double>(square) / static_cast<double>(n));
}

}  // namespace

std::vector<double> harmonicSum(std::span<const double> amplitudes, int points) {
  // The inverse transform of length `points` of the spectrum that holds harmonic k at bin k,
  // for any length (Bluestein's chirp): jk = (j^2 + k^2 - (j - k)^2) / 2 turns it into a
  // convolution, which power-of-two transforms compute.
  const std::int64_t n = points;
  std::size_t size = 1;
  while (size < static_cast<std::size_t>(2 * n - 1)) size <<= 1;

  std::vector<Complex> a(size);
  for (std::size_t k = 1; k <= amplitudes.size(); ++k) {
    // sin(x) = Im(exp(ix)): harmonic k enters as its amplitude at bin k.
    a[k] = amplitudes[k - 1] * chirp(static_cast<std::int64_t>(k), n);
  }
  std::vector<Complex> b(size);
  for (std::int64_t m = 0; m < n; ++m) {
    const Complex c = std::conj(chirp(m, n));
    b[static_cast<std::size_t>(m)] = c;
    if (m > 0) b[size - static_cast<std::size_t>(m)] = c;
  }
  fft(a, false);
  fft(b, false);
  for (std::size_t i = 0; i < size; ++i) a[i] *= b[i];
  fft(a, true);

  std::vector<double> values(static_cast<std::size_t>(n));
  const double scale = 1.0 / static_cast<double>(size);
  for (std::int64_t j = 0; j < n; ++j) {
    values[static_cast<std::size_t>(j)] =
        (chirp(j, n) * a[static_cast<std::size_t>(j)]).imag() * scale;
  }
  return values;
}

}  // namespace vexa
