#pragma once
// What the digit places of the LCD display show. A place shows one of 25 digit pictures,
// addressed by its offset from the plain zero: the digits 0..9 are offsets 0..9, the same
// digit with a decimal point at its lower right is the digit - 10, the blank 11 and the minus
// 14. Pure functions, callable from any thread.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

inline constexpr int kLcdZero = 0;
inline constexpr int kLcdBlank = 11;
inline constexpr int kLcdMinus = 14;

struct LcdPlaces {
  // One offset per place, leftmost first; none when there are fewer than one place.
  std::vector<int> offsets;
  // The text could not be shown; then every place holds the minus.
  bool failed = false;
};

// `text` in `digitCount` places. Each character takes a place: "-" the minus, a digit its own
// value and any other character a zero, except that "." puts the decimal point into the place
// before it. The free leading places are filled with blanks when `leadingChar` is 1 and with
// zeros otherwise; when it is 0 a leading minus goes in front of those zeros. A text longer
// than the places loses its right end. A "." with nothing before it fails, and so does a place
// that would need a picture outside the set (a digit with two points).
LcdPlaces lcdPlaces(std::string_view text, int digitCount, int leadingChar);

// The same for the text of `value`: rounded to 15 significant digits, no trailing zeros.
LcdPlaces lcdPlaces(double value, int digitCount, int leadingChar);

// What the places show, read back as text: the digits, "." after a digit with its point and
// "-" for the minus; blanks and the pictures the rendering never uses read as nothing. Five
// places of blank, 4, 4, 0 with point, 5 read "440.5"; five minus signs "-----".
std::string lcdText(std::span<const int> offsets);

// The offset that fills a free place: the blank when `leadingChar` is 1, the zero otherwise.
int lcdLeadingOffset(int leadingChar);

// The number of the digit picture for `offset`: 110 + offset for small digits (digitSize 0),
// 210 + offset for large ones (any other digitSize).
int lcdPicture(int digitSize, int offset);

}  // namespace vexa
