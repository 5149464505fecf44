#pragma once
// One cycle of a sum of harmonics, sampled at equal steps: the band-limited shapes are built
// from it. Pure function, any thread.

#include <span>
#include <vector>

namespace vexa {

// values[j] = sum over k of amplitudes[k - 1] * sin(2 pi k j / points), for j = 0 .. points - 1:
// harmonic k has amplitudes[k - 1]. Needs points >= 1 and fewer harmonics than points / 2.
// Costs in the order of points * log(points), however many harmonics there are.
std::vector<double> harmonicSum(std::span<const double> amplitudes, int points);

}  // namespace vexa
