#include "frequency/InputFilter.h"

namespace vexa {

namespace {

bool isDigitKey(int key) {
  return key >= '0' && key <= '9';
}

bool contains(std::u16string_view text, char16_t c) {
  return text.find(c) != std::u16string_view::npos;
}

// A minus can only be typed as the first character, and only once.
bool minusAllowed(std::u16string_view text, int selStart) {
  return selStart == 0 && !contains(text, u'-');
}

}  // namespace

bool IntegerKeyFilter(std::u16string_view text, int selStart, std::int16_t maxLength, int key) {
  // Backspace only ever shortens the text, so it also mends a text that is too long.
  if (key == kKeyBackspace) return true;
  const auto length = static_cast<std::int64_t>(text.size());
  if (length > maxLength) return false;
  if (length == maxLength) return false;
  if (isDigitKey(key)) return true;
  if (key == '-') return minusAllowed(text, selStart);
  return false;
}

bool DecimalKeyFilter(std::u16string_view text, int selStart, std::int16_t maxLength,
                      std::int16_t decimals, int key) {
  if (key == kKeyEnter || key == kKeyBackspace) return true;
  const auto length = static_cast<std::int64_t>(text.size());
  if (length >= maxLength) return false;
  const std::size_t point = text.find(u'.');
  // Position of the first "." counted from 1, 0 when there is none.
  const std::int64_t p =
      point == std::u16string_view::npos ? 0 : static_cast<std::int64_t>(point) + 1;
  if (p != 0 && length - p == decimals) {
    if (selStart >= p) return false;
    if (isDigitKey(key)) return true;
    if (key == '-') return minusAllowed(text, selStart);
    return false;
  }
  if (isDigitKey(key)) return true;
  if (key == '.') return p == 0;
  if (key == '-') return minusAllowed(text, selStart);
  return false;
}

}  // namespace vexa
