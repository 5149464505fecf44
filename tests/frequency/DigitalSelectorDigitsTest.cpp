/*
 * Checks the conversion between a frequency and the five decimal wheel digits in both directions.
 * One table pins how selectorDigits splits a frequency, including values the wheels cannot hold,
 * and its digits are also composed and split again. A second table pins composeFrequency by
 * itself, and a loop then sends all 100000 wheel settings through both.
 */
#include "frequency/DigitalSelectorDigits.h"

#include <gtest/gtest.h>

#include <tuple>

namespace vexa {
namespace {

struct DigitsCase {
  const char* name;
  float frequency;
  SelectorDigits digits;  // thousands, hundreds, tens, units, tenths
};

class ShownDigits : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(ShownDigits, ShowTheFrequencyRoundedToATenth) {
  EXPECT_EQ(selectorDigits(GetParam().frequency), GetParam().digits);
}

// Compares digits, not frequencies, because the wheels can lose part of the input: 12345.6 shows 2
// 3 4 5 6, which composes to 2345.6.
TEST_P(ShownDigits, ComposeBackIntoTheRoundedFrequency) {
  const float composed = std::apply(composeFrequency, GetParam().digits);
  EXPECT_EQ(selectorDigits(composed), GetParam().digits);
}

// The name becomes the test's suffix, so it must be unique in the table and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ShownDigits,
    ::testing::Values(DigitsCase{"StartUp", 1000.0F, {1, 0, 0, 0, 0}},
                      DigitsCase{"AllNines", 9999.9F, {9, 9, 9, 9, 9}},
                      DigitsCase{"WithTenths", 440.5F, {0, 4, 4, 0, 5}},
                      DigitsCase{"KnobBottom", 1.0F, {0, 0, 0, 1, 0}},
                      DigitsCase{"KnobTop", 2205.9F, {2, 2, 0, 5, 9}},
                      DigitsCase{"SmallestStep", 0.1F, {0, 0, 0, 0, 1}},
                      DigitsCase{"MoreDecimalsRoundDown", 31.3477F, {0, 0, 3, 1, 3}},
                      DigitsCase{"MoreDecimalsRoundUp", 31.36F, {0, 0, 3, 1, 4}},
                      DigitsCase{"BelowHalfATenth", 0.04F, {0, 0, 0, 0, 0}},
                      DigitsCase{"TenThousandShowsOnlyZeros", 10000.0F, {0, 0, 0, 0, 0}},
                      DigitsCase{"FiveIntegerDigitsLoseTheFirst", 12345.6F, {2, 3, 4, 5, 6}},
                      DigitsCase{"RoundingCarriesBeyondTheWheels", 9999.96F, {0, 0, 0, 0, 0}},
                      DigitsCase{"MinusSignReadsAsZero", -123.4F, {0, 1, 2, 3, 4}}),
    [](const auto& info) { return info.param.name; });

struct ComposeCase {
  SelectorDigits digits;
  float frequency;
};

class Composed : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(Composed, IsTenthsPlusTheWeightedDigits) {
  EXPECT_EQ(std::apply(composeFrequency, GetParam().digits), GetParam().frequency);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Composed,
    ::testing::Values(ComposeCase{{1, 0, 0, 0, 0}, 1000.0F}, ComposeCase{{9, 9, 9, 9, 9}, 9999.9F},
                      ComposeCase{{0, 4, 4, 0, 5}, 440.5F}, ComposeCase{{0, 0, 0, 0, 1}, 0.1F},
                      ComposeCase{{0, 0, 3, 1, 3}, 31.3F}, ComposeCase{{0, 0, 0, 0, 0}, 0.0F},
                      ComposeCase{{1, 2, 3, 4, 5}, 1234.5F}));

// Every wheel setting survives the round trip through the single-precision frequency, so the
// wheels show exactly what the user turned them to.
TEST(SelectorRoundTrip, EveryWheelSettingShowsItself) {
  // The value counts tenths, so 12345 gives the digits 1 2 3 4 5, or 1234.5.
  for (int value = 0; value < 100000; ++value) {
    const SelectorDigits digits{value / 10000, value / 1000 % 10, value / 100 % 10, value / 10 % 10,
                                value % 10};
    // ASSERT ends the loop at the first mismatch instead of reporting thousands.
    ASSERT_EQ(selectorDigits(std::apply(composeFrequency, digits)), digits) << "value " << value;
  }
}

TEST(WheelText, IsTheDigitAfterTheSignPlace) {
  EXPECT_EQ(wheelText(0), " 0");
  EXPECT_EQ(wheelText(1), " 1");
  EXPECT_EQ(wheelText(9), " 9");
}

}  // namespace
}  // namespace vexa
