#include "frequency/TextToNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "frequency/NumberScanner.h"

namespace vexa {

namespace {

constexpr int kFixedPointDecimals = 4;

// acc * 10 + digit, or nothing when that exceeds limit.
std::optional<std::uint64_t> appendDigit(std::uint64_t acc, char digit, std::uint64_t limit) {
  const auto d = static_cast<std::uint64_t>(digit - '0');
  if (acc > (limit - d) / 10) return std::nullopt;
  return acc * 10 + d;
}

// The number times 10^4, rounded to an integer with ties to even, computed on the decimal
// digits themselves so that no binary rounding creeps into the ties.
std::optional<std::int64_t> toTenThousandths(const ScannedNumber& number) {
  const std::string& digits = number.digits;
  if (digits.empty()) return 0;
  const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) +
                              (number.negative ? 1 : 0);
  // value * 10^4 = digits * 10^shift
  const std::int64_t shift = number.exponent + kFixedPointDecimals;
  const auto length = static_cast<std::int64_t>(digits.size());
  // digits has no leading zero, so it is at least 10^(length - 1); 10^19 exceeds any limit.
  if (length + shift > 19) return std::nullopt;

  const std::int64_t kept = std::max<std::int64_t>(0, std::min(length, length + shift));
  std::uint64_t acc = 0;
  for (std::int64_t i = 0; i < kept; ++i) {
    const auto next = appendDigit(acc, digits[static_cast<std::size_t>(i)], limit);
    if (!next) return std::nullopt;
    acc = *next;
  }
  for (std::int64_t i = 0; i < shift; ++i) {
    const auto next = appendDigit(acc, '0', limit);
    if (!next) return std::nullopt;
    acc = *next;
  }
  if (kept < length && length + shift == kept) {
    // The first dropped digit decides; digits has no trailing zero, so any further dropped
    // digit makes the rest non-zero.
    const char first = digits[static_cast<std::size_t>(kept)];
    const bool moreThanHalf = first > '5' || (first == '5' && kept + 1 < length);
    const bool tie = first == '5' && kept + 1 == length;
    if (moreThanHalf || (tie && acc % 2 == 1)) {
      if (acc == limit) return std::nullopt;
      ++acc;
    }
  }
  return number.negative ? static_cast<std::int64_t>(0 - acc) : static_cast<std::int64_t>(acc);
}

// The number in double precision, correctly rounded, or nothing beyond the double range.
std::optional<double> toDouble(const ScannedNumber& number) {
  if (number.isZero()) return 0.0;
  // The value lies in [10^(order - 1), 10^order).
  const std::int64_t order = static_cast<std::int64_t>(number.digits.size()) + number.exponent;
  if (order > std::numeric_limits<double>::max_exponent10 + 1) return std::nullopt;
  if (order < std::numeric_limits<double>::min_exponent10 - 20) return 0.0;
  const std::string text = number.digits + "e" + std::to_string(number.exponent);
  double magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error == std::errc::result_out_of_range) {
    if (order > 0) return std::nullopt;
    magnitude = 0;
  }
  return number.negative ? -magnitude : magnitude;
}

}  // namespace

std::int64_t mVal(std::optional<std::string_view> value) {
  if (!value || scanLeadingNumber(*value).isZero()) return 0;
  // The whole text is read with "." as the decimal point whatever the user's locale, the same
  // way the window writes numbers, so that a duration typed on any machine reads the same.
  const auto whole = scanWholeNumber(*value);
  if (!whole) return 0;
  return toTenThousandths(*whole).value_or(0);
}

std::optional<float> leadingNumber(std::string_view text) {
  const auto number = toDouble(scanLeadingNumber(text));
  if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*number);
}

}  // namespace vexa
