/*
 * Checks the arithmetic between a number and the pictures on an LCD, without any widget. A value
 * goes through lcdPlaces to one offset per place, lcdPicture turns an offset into a picture number
 * for a digit size, and lcdText reads offsets back as text. Offsets are relative to the plain
 * zero: digits are 0 to 9, and digits with a point are the same less 10.
 */
#include "controls/LcdDigits.h"

#include <gtest/gtest.h>
#include <string>

namespace vexa {
namespace {

constexpr int B = kLcdBlank;
constexpr int M = kLcdMinus;
constexpr int kBlankFill = 1;
constexpr int kZeroFill = 0;

// A digit with its decimal point.
constexpr int pointed(int digit) {
  // Maps 0 to 9 onto -10 to -1, so a pointed 0 in the small set is picture 110 - 10 = 100.
  return digit - 10;
}

// One conversion: the arguments of lcdPlaces and the offsets expected from left to right.
struct Shown {
  const char* name;
  double value;
  int digitCount;
  int leadingChar;
  std::vector<int> offsets;
};

void PrintTo(const Shown& shown, std::ostream* os) {
  *os << shown.name;
}

class LcdPlacesOfValue : public ::testing::TestWithParam<Shown> {};

TEST_P(LcdPlacesOfValue, FillsThePlaces) {
  const Shown& shown = GetParam();
  const LcdPlaces places = lcdPlaces(shown.value, shown.digitCount, shown.leadingChar);
  EXPECT_FALSE(places.failed);
  EXPECT_EQ(places.offsets, shown.offsets);
}

// A number too long for its places keeps its leading digits, so 123456 in five places shows 12345.
// A leading character of 0 puts the minus first; 2 also fills with zeros but leaves the minus
// beside the number. 0.1 + 0.2 is slightly more than 0.3 in binary, and 15 significant digits hide
// the excess. The result for 1e15 fits the text 1e+15 with both e and + shown as zeros.
INSTANTIATE_TEST_SUITE_P(
    Values, LcdPlacesOfValue,
    ::testing::Values(
        Shown{"Thousand", 1000, 5, kBlankFill, {B, 1, 0, 0, 0}},
        Shown{"ThousandZeroFilled", 1000, 5, kZeroFill, {0, 1, 0, 0, 0}},
        Shown{"OneDecimal", 440.5, 5, kBlankFill, {B, 4, 4, pointed(0), 5}},
        Shown{"OneDecimalNeedsFourPlaces", 440.5, 4, kBlankFill, {4, 4, pointed(0), 5}},
        Shown{"TwoDecimals", 2.27, 5, kBlankFill, {B, B, pointed(2), 2, 7}},
        Shown{"NegativeZeroFilled", -12, 5, kZeroFill, {M, 0, 0, 1, 2}},
        Shown{"NegativeBlankFilled", -12, 5, kBlankFill, {B, B, M, 1, 2}},
        Shown{"NegativeWithOtherZeroFill", -12, 5, 2, {0, 0, M, 1, 2}},
        Shown{"NegativeFraction", -0.5, 5, kBlankFill, {B, B, M, pointed(0), 5}},
        Shown{"SixDigitsInFivePlaces", 123456, 5, kBlankFill, {1, 2, 3, 4, 5}},
        Shown{"Zero", 0, 5, kBlankFill, {B, B, B, B, 0}},
        Shown{"FourDigitsInFourPlaces", 1234, 4, kBlankFill, {1, 2, 3, 4}},
        Shown{"FifteenSignificantDigits", 0.1 + 0.2, 5, kBlankFill, {B, B, B, pointed(0), 3}},
        Shown{"ExponentLettersAreZeros", 1e15, 5, kBlankFill, {1, 0, 0, 1, 5}},
        Shown{"NoPlaces", 7, 0, kBlankFill, {}}),
    [](const ::testing::TestParamInfo<Shown>& info) { return info.param.name; });

class LcdPlacesFailure : public ::testing::TestWithParam<std::string> {};

TEST_P(LcdPlacesFailure, PutsTheMinusInEveryPlace) {
  // This overload takes text, which allows malformed input that no double would produce.
  const LcdPlaces places = lcdPlaces(GetParam(), 5, kBlankFill);
  EXPECT_TRUE(places.failed);
  // The failure fills the whole display with minus signs, whatever could have been shown of the
  // text.
  EXPECT_EQ(places.offsets, (std::vector<int>{M, M, M, M, M}));
}

// A point with no digit before it, and a digit with two points (no such picture).
INSTANTIATE_TEST_SUITE_P(Texts, LcdPlacesFailure, ::testing::Values(".5", "1..5"));

// Offsets as displayed and the text they read as.
struct ReadBack {
  const char* name;
  std::vector<int> offsets;
  const char* text;
};

void PrintTo(const ReadBack& readBack, std::ostream* os) {
  *os << readBack.name;
}

class LcdTextOfPlaces : public ::testing::TestWithParam<ReadBack> {};

TEST_P(LcdTextOfPlaces, ReadsWhatThePlacesShow) {
  EXPECT_EQ(lcdText(GetParam().offsets), GetParam().text);
}

// Reading back gives what is visible, not the original number: zero fill stays in "-0012", and a
// cut-off number stays cut off. Blanks and the offsets 10, 12 and 13 add no characters.
INSTANTIATE_TEST_SUITE_P(
    Places, LcdTextOfPlaces,
    ::testing::Values(ReadBack{"PointInsideADigit", {B, 4, 4, pointed(0), 5}, "440.5"},
                      ReadBack{"ZeroFillIsShown", {M, 0, 0, 1, 2}, "-0012"},
                      ReadBack{"MinusBeforeADigitWithPoint", {B, B, M, pointed(0), 5}, "-0.5"},
                      ReadBack{"CutOffNumber", {1, 2, 3, 4, 5}, "12345"},
                      ReadBack{"Failure", {M, M, M, M, M}, "-----"},
                      ReadBack{"AllBlank", {B, B, B, B, B}, ""},
                      ReadBack{"NoPlaces", {}, ""},
                      ReadBack{"PicturesNeverUsed", {10, 12, 13}, ""}),
    [](const ::testing::TestParamInfo<ReadBack>& info) { return info.param.name; });

TEST(LcdPicture, CountsFromThePlainZeroOfTheDigitSize) {
  EXPECT_EQ(lcdPicture(0, 0), 110);
  EXPECT_EQ(lcdPicture(0, pointed(0)), 100);
  EXPECT_EQ(lcdPicture(0, B), 121);
  // The large set starts at 210, so the minus at offset 14 is 224.
  EXPECT_EQ(lcdPicture(1, M), 224);
  EXPECT_EQ(lcdPicture(5, 9), 219);  // any size other than 0 is large
}

}  // namespace
}  // namespace vexa
