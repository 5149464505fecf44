/*
 * Feeds the two key filters of the number boxes a text, a caret position and a key, and checks
 * whether the key is let through. The rows live in tables, and a parameterised test per filter
 * hands each row to its filter and compares the answer. Nothing is typed into a real box, and no
 * state passes from one row to the next. The integer and decimal tables mirror one another where
 * the filters agree, so the places where their rows differ mark the intended differences: Enter,
 * the point and the limit on decimals.
 */
#include "frequency/InputFilter.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

// The settings of the sweep boxes: nine characters, two decimals for the frequencies.
constexpr std::int16_t kMaxLength = 9;
constexpr std::int16_t kDecimals = 2;

// One key press and the verdict expected. The text is the content before the key takes effect, and
// selStart counts the characters in front of the caret, so 0 is the very start.
struct IntegerCase {
  const char* name;
  const char16_t* text;
  int selStart;
  int key;
  bool accepted;
  // Comes last so that rows can leave it out and get the nine-character limit. The two NoRoom rows
  // set it to 0.
  std::int16_t maxLength = kMaxLength;
};

class IntegerFilter : public ::testing::TestWithParam<IntegerCase> {};

// Runs for the rows of the three IntegerFilter tables below; the prefixes Length, Keys and Minus
// keep their test names apart.
TEST_P(IntegerFilter, AcceptsOnlyKeysThatKeepAWholeNumber) {
  const IntegerCase& c = GetParam();
  EXPECT_EQ(IntegerKeyFilter(c.text, c.selStart, c.maxLength, c.key), c.accepted);
}

// At nine characters or more, backspace is the one key here that still passes. A minus at position
// 0 is refused as well, although it would be well placed, so the length rule outweighs the placing
// rule. Eight characters leave room for one more. With a limit of 0 the empty text already counts
// as full, since its length 0 has reached the limit.
INSTANTIATE_TEST_SUITE_P(
    Length, IntegerFilter,
    ::testing::Values(IntegerCase{"FullBoxTakesBackspace", u"123456789", 9, kKeyBackspace, true},
                      IntegerCase{"FullBoxRejectsDigit", u"123456789", 9, '0', false},
                      IntegerCase{"FullBoxRejectsEnter", u"123456789", 9, kKeyEnter, false},
                      IntegerCase{"FullBoxRejectsMinus", u"123456789", 0, '-', false},
                      IntegerCase{"OverfullBoxTakesBackspace", u"1234567890", 10, kKeyBackspace,
                                  true},
                      IntegerCase{"OverfullBoxRejectsDigit", u"1234567890", 10, '1', false},
                      IntegerCase{"EightCharactersTakeADigit", u"12345678", 8, '9', true},
                      IntegerCase{"NoRoomTakesOnlyBackspace", u"", 0, '1', false, 0},
                      IntegerCase{"NoRoomBackspace", u"", 0, kKeyBackspace, true, 0}),
    [](const auto& info) { return info.param.name; });

// The slash and the colon are the characters directly below '0' and directly above '9', so these
// two rows catch a digit range that is one too wide at either end. Enter and the point are refused
// here but accepted by the decimal filter.
INSTANTIATE_TEST_SUITE_P(Keys, IntegerFilter,
                         ::testing::Values(IntegerCase{"Digit", u"12", 2, '5', true},
                                           IntegerCase{"LowestDigit", u"12", 2, '0', true},
                                           IntegerCase{"HighestDigit", u"12", 2, '9', true},
                                           IntegerCase{"Backspace", u"12", 2, kKeyBackspace, true},
                                           IntegerCase{"EnterRejected", u"12", 2, kKeyEnter, false},
                                           IntegerCase{"PointRejected", u"12", 2, '.', false},
                                           IntegerCase{"EmptyBoxDigit", u"", 0, '7', true},
                                           IntegerCase{"EmptyBoxMinus", u"", 0, '-', true},
                                           IntegerCase{"EmptyBoxPoint", u"", 0, '.', false},
                                           IntegerCase{"Letter", u"12", 2, 'a', false},
                                           IntegerCase{"Blank", u"12", 2, ' ', false},
                                           IntegerCase{"Plus", u"12", 2, '+', false},
                                           IntegerCase{"Comma", u"12", 2, ',', false},
                                           IntegerCase{"BelowTheDigits", u"12", 2, '/', false},
                                           IntegerCase{"AboveTheDigits", u"12", 2, ':', false}),
                         [](const auto& info) { return info.param.name; });

// A minus needs the caret at 0 and a text that holds no minus yet. "1-0" shows that the whole text
// is searched: a check of the first character alone would let a second minus in.
INSTANTIATE_TEST_SUITE_P(Minus, IntegerFilter,
                         ::testing::Values(IntegerCase{"AtTheStart", u"100", 0, '-', true},
                                           IntegerCase{"AfterTheStart", u"100", 1, '-', false},
                                           IntegerCase{"AtTheEnd", u"100", 3, '-', false},
                                           IntegerCase{"Twice", u"-100", 0, '-', false},
                                           IntegerCase{"PastedMinusInside", u"1-0", 0, '-', false}),
                         [](const auto& info) { return info.param.name; });

// Rows are filled in by position, and the sixth value here is decimals, whereas in IntegerCase it
// is maxLength. Both are 16-bit integers, so a value in the wrong place would compile without
// complaint.
struct DecimalCase {
  const char* name;
  const char16_t* text;
  int selStart;
  int key;
  bool accepted;
  std::int16_t decimals = kDecimals;
  std::int16_t maxLength = kMaxLength;
};

class DecimalFilter : public ::testing::TestWithParam<DecimalCase> {};

// The filter takes maxLength before decimals, the reverse of their order in DecimalCase, so the
// arguments are passed by field name and must keep this order.
TEST_P(DecimalFilter, AcceptsOnlyKeysThatKeepADecimalNumber) {
  const DecimalCase& c = GetParam();
  EXPECT_EQ(DecimalKeyFilter(c.text, c.selStart, c.maxLength, c.decimals, c.key), c.accepted);
}

// Unlike in the integer filter, Enter passes a full or overfull box here, along with backspace.
// Digits, the point and the minus are still held to the limit.
INSTANTIATE_TEST_SUITE_P(
    Length, DecimalFilter,
    ::testing::Values(DecimalCase{"FullBoxTakesBackspace", u"123456789", 9, kKeyBackspace, true},
                      DecimalCase{"FullBoxTakesEnter", u"123456789", 9, kKeyEnter, true},
                      DecimalCase{"FullBoxRejectsDigit", u"123456789", 9, '0', false},
                      DecimalCase{"FullBoxRejectsPoint", u"123456789", 9, '.', false},
                      DecimalCase{"FullBoxRejectsMinus", u"123456789", 0, '-', false},
                      DecimalCase{"OverfullBoxTakesEnter", u"1234567890", 10, kKeyEnter, true},
                      DecimalCase{"EightCharactersTakeADigit", u"12345678", 8, '9', true}),
    [](const auto& info) { return info.param.name; });

// A point is accepted even in an empty box, so a number may begin with it. The comma is refused,
// which leaves the point as the sole decimal mark.
INSTANTIATE_TEST_SUITE_P(Keys, DecimalFilter,
                         ::testing::Values(DecimalCase{"Digit", u"12", 2, '5', true},
                                           DecimalCase{"LowestDigit", u"12", 2, '0', true},
                                           DecimalCase{"HighestDigit", u"12", 2, '9', true},
                                           DecimalCase{"Enter", u"12", 2, kKeyEnter, true},
                                           DecimalCase{"Backspace", u"12", 2, kKeyBackspace, true},
                                           DecimalCase{"FirstPoint", u"12", 2, '.', true},
                                           DecimalCase{"EmptyBoxDigit", u"", 0, '7', true},
                                           DecimalCase{"EmptyBoxMinus", u"", 0, '-', true},
                                           DecimalCase{"EmptyBoxPoint", u"", 0, '.', true},
                                           DecimalCase{"Letter", u"12", 2, 'a', false},
                                           DecimalCase{"Blank", u"12", 2, ' ', false},
                                           DecimalCase{"Plus", u"12", 2, '+', false},
                                           DecimalCase{"Comma", u"12", 2, ',', false},
                                           DecimalCase{"BelowTheDigits", u"12", 2, '/', false},
                                           DecimalCase{"AboveTheDigits", u"12", 2, ':', false}),
                         [](const auto& info) { return info.param.name; });

// Used-up decimals do not block a minus: "1.25" takes one at 0, as the sign adds nothing behind
// the point. The caret and duplicate rules hold there too, so position 1 and "-1.25" are refused.
INSTANTIATE_TEST_SUITE_P(
    Minus, DecimalFilter,
    ::testing::Values(DecimalCase{"AtTheStart", u"100", 0, '-', true},
                      DecimalCase{"AfterTheStart", u"100", 1, '-', false},
                      DecimalCase{"Twice", u"-100", 0, '-', false},
                      DecimalCase{"FullDecimalsAtTheStart", u"1.25", 0, '-', true},
                      DecimalCase{"FullDecimalsBeforeThePoint", u"1.25", 1, '-', false},
                      DecimalCase{"FullDecimalsTwice", u"-1.25", 0, '-', false}),
    [](const auto& info) { return info.param.name; });

// With two decimals allowed, "1.25" is full behind its point, which sits at index 1. Carets 2, 3
// and 4 lie behind it and refuse a digit; carets 0 and 1 still take one, as it lands among the
// integer digits. "1.234" already exceeds the limit and is expected to take a digit. In "12.3.4"
// the count starts at the first point, giving three characters, "3.4", which meets that row's
// limit of 3; counting from the last point would give one and let the digit in.
INSTANTIATE_TEST_SUITE_P(
    Decimals, DecimalFilter,
    ::testing::Values(DecimalCase{"FullDecimalsDigitAtTheEnd", u"1.25", 4, '3', false},
                      DecimalCase{"FullDecimalsDigitBetweenDecimals", u"1.25", 3, '3', false},
                      DecimalCase{"FullDecimalsDigitRightAfterThePoint", u"1.25", 2, '3', false},
                      DecimalCase{"FullDecimalsDigitBeforeThePoint", u"1.25", 1, '3', true},
                      DecimalCase{"FullDecimalsDigitAtTheStart", u"1.25", 0, '3', true},
                      DecimalCase{"FullDecimalsSecondPoint", u"1.25", 0, '.', false},
                      DecimalCase{"FullDecimalsLetter", u"1.25", 0, 'a', false},
                      DecimalCase{"FullDecimalsEnter", u"1.25", 4, kKeyEnter, true},
                      DecimalCase{"FullDecimalsBackspace", u"1.25", 4, kKeyBackspace, true},
                      DecimalCase{"OneDecimalDigitAfterThePoint", u"1.2", 3, '5', true},
                      DecimalCase{"OneDecimalSecondPoint", u"1.2", 3, '.', false},
                      DecimalCase{"PointOnlySecondPoint", u".", 1, '.', false},
                      DecimalCase{"PointOnlyDigit", u".", 1, '5', true},
                      DecimalCase{"MoreDecimalsThanAllowedDigit", u"1.234", 5, '5', true},
                      DecimalCase{"FirstPointCounts", u"12.3.4", 6, '5', false, 3},
                      DecimalCase{"NoDecimalsDigitAfterThePoint", u"12.", 3, '5', false, 0},
                      DecimalCase{"NoDecimalsDigitBeforeThePoint", u"12.", 0, '5', true, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vexa
