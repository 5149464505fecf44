#pragma once
// Reading of a decimal number from text, always with "." as the decimal point and never with
// group separators, whatever the user's locale. A number is an optional sign ("+" or "-"),
// digits with at most one "." among them (at least one digit in all), and an optional
// exponent: "e" or "E", an optional sign and at least one digit. The number is kept exactly
// as written, so callers decide how to round it. Pure functions, callable from any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexa {

// The exact value digits * 10^exponent, with the sign apart.
struct ScannedNumber {
  bool negative = false;
  // The significant digits as characters, without leading or trailing zeros; empty for zero.
  std::string digits;
  // Saturates far beyond any range a caller can use, so it never overflows.
  std::int64_t exponent = 0;

  bool isZero() const { return digits.empty(); }
};

// The number at the start of the text. Blanks, tabs and line feeds are skipped wherever they
// stand, even between the digits; reading stops at the first character that cannot continue
// the number. A text that does not begin with a number reads as zero.
ScannedNumber scanLeadingNumber(std::string_view text);

// The text as one number, with blanks, tabs and line feeds allowed only before and after it;
// nothing when the text holds anything else (inner blanks included) or no number at all.
std::optional<ScannedNumber> scanWholeNumber(std::string_view text);

}  // namespace vexa
