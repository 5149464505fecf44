#include "common/NumberFormat.h"

#include <algorithm>
#include <charconv>

namespace vexa {

namespace {

// std::to_chars ignores the C and C++ locales, which the window toolkit sets from the user's
// environment; snprintf would write a decimal comma in some of them.
std::string toChars(double v, std::chars_format format, int precision) {
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, v, format, precision);
  std::string s(text, result.ptr);
  std::replace(s.begin(), s.end(), 'e', 'E');
  return s;
}

std::string general(double v, int significantDigits) {
  if (v == 0.0) return "0";  // also turns -0 into "0"
  return toChars(v, std::chars_format::general, significantDigits);
}

bool allZeroDigits(const std::string& s) {
  for (char c : s) {
    if (c >= '1' && c <= '9') return false;
  }
  return true;
}

}  // namespace

std::string formatGeneral(float v) { return general(v, 7); }
std::string formatGeneral(double v) { return general(v, 15); }

std::string formatSignPlace(double v) {
  std::string s = general(v, 15);
  const bool negative = s.front() == '-';
  const std::size_t digits = negative ? 1 : 0;
  if (s.compare(digits, 2, "0.") == 0) s.erase(digits, 1);
  return negative ? s : " " + s;
}

std::string formatFixed(double v, int decimals) {
  std::string s = toChars(v, std::chars_format::fixed, decimals);
  if (s.front() == '-' && allZeroDigits(s)) s.erase(0, 1);  // no "-0.0"
  return s;
}

std::string formatPercent(double fraction, int decimals) {
  return formatFixed(fraction * 100.0, decimals) + "%";
}

// GCC 12 inlines std::string::insert here and then warns of a memcpy of exabytes at negative
// offsets (its bug 105329, a false positive fixed in GCC 13); only this function is exempt.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
std::string formatGrouped(double v, int decimals) {
  std::string s = formatFixed(v, decimals);
  const std::size_t start = s.front() == '-' ? 1 : 0;
  std::size_t end = s.find('.');
  if (end == std::string::npos) end = s.size();
  for (std::size_t i = end; i > start + 3; i -= 3) s.insert(i - 3, ",");
  return s;
}
#pragma GCC diagnostic pop

}  // namespace vexa
