#include "common/Rounding.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace vexa {

double roundHalfEven(double v) {
  // std::nearbyint follows the current rounding mode, which is round-to-nearest-even unless
  // someone changed it; compute it explicitly so the result never depends on global state.
  const double floor = std::floor(v);
  const double diff = v - floor;
  if (diff < 0.5) return floor;
  if (diff > 0.5) return floor + 1.0;
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

template <typename Int>
std::optional<Int> tryRoundTo(double v) {
  if (std::isnan(v)) return std::nullopt;
  const double r = roundHalfEven(v);
  // The lowest value is a power of two, exact as a double; the highest is not (for 64 bits it
  // rounds up to 2^63, one past it), so the test is against the lowest's negation, exclusive.
  const double lowest = static_cast<double>(std::numeric_limits<Int>::min());
  if (r < lowest || r >= -lowest) return std::nullopt;
  return static_cast<Int>(r);
}

template std::optional<std::int16_t> tryRoundTo<std::int16_t>(double);
template std::optional<std::int32_t> tryRoundTo<std::int32_t>(double);
template std::optional<std::int64_t> tryRoundTo<std::int64_t>(double);

namespace {
template <typename Int>
Int roundOrThrow(double v, const char* width) {
  if (auto r = tryRoundTo<Int>(v)) return *r;
  throw ArithmeticOverflow(std::string("value does not fit a ") + width + " integer");
}
}  // namespace

std::int16_t roundToInt16(double v) { return roundOrThrow<std::int16_t>(v, "16-bit"); }
std::int32_t roundToInt32(double v) { return roundOrThrow<std::int32_t>(v, "32-bit"); }

std::int32_t divTruncate(double dividend, double divisor) {
  const std::int32_t a = roundToInt32(dividend);
  const std::int32_t b = roundToInt32(divisor);
  if (b == 0) throw ArithmeticOverflow("division by zero");
  if (a == std::numeric_limits<std::int32_t>::min() && b == -1) {
    throw ArithmeticOverflow("quotient does not fit a 32-bit integer");
  }
  return a / b;  // C++ integer division truncates toward zero
}

}  // namespace vexa
