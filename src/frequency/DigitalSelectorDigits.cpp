#include "frequency/DigitalSelectorDigits.h"

#include "common/NumberFormat.h"

namespace vexa {

namespace {

// Receiving wheel (index into SelectorDigits) for each character counted from the right of
// the "0.0" text; -1 for the decimal point.
constexpr std::array<int, 6> kWheelFromRight{4, -1, 3, 2, 1, 0};

}  // namespace

float composeFrequency(int thousands, int hundreds, int tens, int units, int tenths) {
  const int integerPart = units + 10 * tens + 100 * hundreds + 1000 * thousands;
  return static_cast<float>(tenths / 10.0 + integerPart);
}

SelectorDigits selectorDigits(float frequency) {
  const std::string text = formatFixed(frequency, 1);
  SelectorDigits digits{};
  for (std::size_t k = 0; k < kWheelFromRight.size() && k < text.size(); ++k) {
    const int wheel = kWheelFromRight[k];
    const char c = text[text.size() - 1 - k];
    if (wheel >= 0 && c >= '0' && c <= '9') digits[static_cast<std::size_t>(wheel)] = c - '0';
  }
  return digits;
}

std::string wheelText(int digit) {
  return " " + std::to_string(digit);
}

}  // namespace vexa
