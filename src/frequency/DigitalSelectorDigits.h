#pragma once
// The arithmetic of the digital selector: five digit wheels (thousands, hundreds, tens,
// units, tenths) composing a frequency in hertz from 0.0 to 9999.9, and the wheel digits that
// show a frequency. Pure functions, callable from any thread.

#include <array>
#include <string>

namespace vexa {

// Wheel digits from left to right: thousands, hundreds, tens, units, tenths; each 0 to 9.
using SelectorDigits = std::array<int, 5>;

// The frequency of the five wheels: tenths / 10 + (units + 10 * tens + 100 * hundreds +
// 1000 * thousands), computed in double precision and rounded once to single precision.
float composeFrequency(int thousands, int hundreds, int tens, int units, int tenths);

// The digits that show `frequency` rounded to a tenth: its "0.0" text is read from the right,
// the last character giving the tenths, the point skipped, then units, tens, hundreds and
// thousands. Digits further left are ignored (10000 Hz shows 0, 0, 0, 0, 0); a non-digit
// character, such as a minus sign, gives 0, and so does a position the text does not reach.
SelectorDigits selectorDigits(float frequency);

// The text of a wheel's box: the digit after one blank, the sign position (7 -> " 7").
std::string wheelText(int digit);

}  // namespace vexa
