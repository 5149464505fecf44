#pragma once
// The arithmetic of the system: every conversion of a fractional value to an integer rounds to
// the nearest integer with ties to the even neighbour, into a named width; integer division
// truncates toward zero. Pure functions, callable from any thread.

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace vexa {

// Raised when a rounded value does not fit the width asked for (or is not a number).
// Never wrapped silently.
class ArithmeticOverflow : public std::range_error {
 public:
  using std::range_error::range_error;
};

// Nearest integer of v, ties to even, as a double (no width check).
double roundHalfEven(double v);

// Nearest integer of v, ties to even, or nothing when it is NaN or outside Int's range.
template <typename Int>
std::optional<Int> tryRoundTo(double v);

// The same, raising ArithmeticOverflow instead of returning nothing.
std::int16_t roundToInt16(double v);
std::int32_t roundToInt32(double v);

// Integer division of the two operands, each first rounded to a 32-bit integer, truncating
// toward zero. Raises ArithmeticOverflow for a divisor of 0.
std::int32_t divTruncate(double dividend, double divisor);

}  // namespace vexa
