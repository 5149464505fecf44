#pragma once
// What the switches of the output selectors stand for, in the order of their groups: the
// generator applies a switch's value and shows the switch of the value in force.

#include <algorithm>
#include <array>
#include <cstdint>

namespace vexa {

inline constexpr std::array<std::int32_t, 4> kSampleRates = {11025, 22050, 24000, 48000};
inline constexpr std::array<std::int32_t, 4> kBufferLengths = {4096, 8192, 16384, 32768};
inline constexpr std::array<std::int32_t, 4> kAttenuations = {0, -1000, -2000, -3000};

// The switch of `value` in `table`; the table's size for a value it does not hold.
template <typename Table>
int switchOf(const Table& table, std::int32_t value) {
  return static_cast<int>(std::find(table.begin(), table.end(), value) - table.begin());
}

}  // namespace vexa
