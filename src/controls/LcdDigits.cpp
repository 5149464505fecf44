/*
 * Turns a text or number into one picture offset per place, and such offsets back into text.
 * lcdPlaces works in three steps: characters become offsets, free places are filled in front, and
 * the row is cut to the count and checked. The overload for numbers only formats first.
 */
#include "controls/LcdDigits.h"

#include <algorithm>
#include <string>

#include "common/NumberFormat.h"

namespace vexa {

namespace {

constexpr int kLowestOffset = -10;  // the zero with a decimal point
constexpr int kHighestOffset = kLcdMinus;
constexpr int kPointShift = 10;

LcdPlaces failure(int digitCount) {
  return {std::vector<int>(static_cast<std::size_t>(std::max(digitCount, 0)), kLcdMinus), true};
}

bool isPicture(int offset) {
  return offset >= kLowestOffset && offset <= kHighestOffset;
}

}  // namespace

LcdPlaces lcdPlaces(std::string_view text, int digitCount, int leadingChar) {
  std::vector<int> characters;
  for (const char c : text) {
    if (c == '-') {
      characters.push_back(kLcdMinus);
    } else if (c == '.') {
      if (characters.empty()) return failure(digitCount);
      // The point takes no place of its own: in "4.5" the 4 becomes -6 and the 5 follows as its
      // own place.
      characters.back() -= kPointShift;
    } else {
      characters.push_back(c >= '0' && c <= '9' ? c - '0' : kLcdZero);
    }
  }

  const int fillCount = std::max(digitCount - static_cast<int>(characters.size()), 0);
  std::vector<int> offsets(static_cast<std::size_t>(fillCount), lcdLeadingOffset(leadingChar));
  auto rest = characters.begin();
  // Moves the minus ahead of the fill: "-4.5" in five places gives 14, 0, 0, -6, 5. With blanks it
  // stays next to its digit.
  if (!characters.empty() && characters.front() == kLcdMinus && leadingChar == 0) {
    offsets.insert(offsets.begin(), kLcdMinus);
    ++rest;
  }
  offsets.insert(offsets.end(), rest, characters.end());
  // Never lengthens the row, since the fill already brought it up to digitCount; it only cuts the
  // right end.
  offsets.resize(static_cast<std::size_t>(std::max(digitCount, 0)));

  // Runs after the cut, so a bad place that was cut off does not fail the text.
  if (!std::all_of(offsets.begin(), offsets.end(), isPicture)) return failure(digitCount);
  return {offsets, false};
}

LcdPlaces lcdPlaces(double value, int digitCount, int leadingChar) {
  return lcdPlaces(formatGeneral(value), digitCount, leadingChar);
}

std::string lcdText(std::span<const int> offsets) {
  std::string text;
  for (const int offset : offsets) {
    if (offset >= kLcdZero && offset <= 9) {
      text += static_cast<char>('0' + offset);
    } else if (offset >= kLowestOffset && offset < kLcdZero) {
      // Undoes the shift: -6 reads as "4" followed by the point.
      text += static_cast<char>('0' + offset + kPointShift);
      text += '.';
    } else if (offset == kLcdMinus) {
      text += '-';
    }
  }
  return text;
}

int lcdLeadingOffset(int leadingChar) {
  return leadingChar == 1 ? kLcdBlank : kLcdZero;
}

int lcdPicture(int digitSize, int offset) {
  return (digitSize == 0 ? 110 : 210) + offset;
}

}  // namespace vexa
