#pragma once
// The number-to-text forms of the read-outs and text boxes. "." is always the decimal point
// and "," the group separator, whatever the user's locale, so every text reads back the same
// way. Pure functions, callable from any thread.

#include <string>

namespace vexa {

// Shortest general form with at most 7 (single precision) or 15 (double) significant digits:
// no trailing zeros, no grouping, no leading blank; very large or small values take an
// exponent ("1E+15"). 1000 -> "1000", 440.5 -> "440.5", 0 -> "0", -0.5 -> "-0.5".
std::string formatGeneral(float v);
std::string formatGeneral(double v);

// The general double form with a blank in the place of the sign of a non-negative number and
// no zero before the decimal point: 0.5 -> " .5", 1 -> " 1", 0 -> " 0", -3 -> "-3".
std::string formatSignPlace(double v);

// Exactly `decimals` decimals, at least one integer digit, no grouping: (1000, 1) -> "1000.0".
std::string formatFixed(double v, int decimals);

// A fraction as per cent with `decimals` decimals: (0.5, 0) -> "50%".
std::string formatPercent(double fraction, int decimals);

// Exactly `decimals` decimals with the integer digits grouped by three: (1000, 1) -> "1,000.0".
std::string formatGrouped(double v, int decimals);

}  // namespace vexa
