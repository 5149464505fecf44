#pragma once
// The two text-to-number conversions of the window, both with "." as the decimal point
// whatever the user's locale, so a text reads the same on every machine. Pure functions,
// callable from any thread.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vexa {

// mVal's fixed-point numbers count ten-thousandths: the value 2.5 is 25000.
inline constexpr std::int64_t kTenThousandthsPerUnit = 10000;

// The safe conversion of a text (nothing standing for null) to a fixed-point number: a signed
// count of ten-thousandths, with a range of about +-9.22e14. Never fails; every failure gives 0:
// - null, and a text whose leading number (read as by leadingNumber) is 0 or missing, give 0;
// - otherwise the whole text, blanks, tabs and line feeds allowed only around it, must be one
//   number (optional sign, digits with at most one ".", optional exponent; no group
//   separators), else 0;
// - that number is rounded to four decimals, ties to the even neighbour, and gives 0 when it
//   does not fit the 64-bit count.
// "100" -> 1000000, "2.5" -> 25000, "-3" -> -30000, "12abc" -> 0, "1 2" -> 0.
std::int64_t mVal(std::optional<std::string_view> value);

// The number at the start of the text, read with a full stop as the decimal separator, as
// single precision: blanks, tabs and line feeds are skipped wherever they stand, then an
// optional sign, digits with at most one ".", and an optional exponent; reading stops at the
// first character that cannot continue the number. 0 when the text does not begin with a
// number. The number is first rounded to double precision, then to single precision.
// Nothing when its magnitude lies beyond the single-precision range (about 3.4e38): the caller
// decides what such an entry means. " 12.5 Hz" -> 12.5, "1 000" -> 1000, "abc" -> 0.
std::optional<float> leadingNumber(std::string_view text);

}  // namespace vexa
