/*
 * Checks rounding to the nearest whole number with ties to even, the narrowing to integer widths
 * built on it, and a division that rounds its operands first. Results that don't fit are expected
 * as an ArithmeticOverflow from the named functions and as an empty optional from tryRoundTo.
 */
#include "common/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vexa {
namespace {

struct RoundCase {
  double in;
  double out;
};

class RoundHalfEven : public ::testing::TestWithParam<RoundCase> {};

// One row drives all three functions, so its result must fit 16 bits; 32767.4 is about as high as
// a row can go. For -0.5 a negative zero would pass too, since it compares equal to 0.
TEST_P(RoundHalfEven, TiesGoToTheEvenNeighbour) {
  EXPECT_EQ(roundHalfEven(GetParam().in), GetParam().out);
  EXPECT_EQ(roundToInt32(GetParam().in), static_cast<std::int32_t>(GetParam().out));
  EXPECT_EQ(roundToInt16(GetParam().in), static_cast<std::int16_t>(GetParam().out));
}

INSTANTIATE_TEST_SUITE_P(Table, RoundHalfEven,
                         ::testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2},
                                           RoundCase{3.5, 4}, RoundCase{-0.5, 0},
                                           RoundCase{-1.5, -2}, RoundCase{-2.5, -2},
                                           RoundCase{2.4999, 2}, RoundCase{2.5001, 3},
                                           RoundCase{-2.6, -3}, RoundCase{1102.5, 1102},
                                           RoundCase{110.25, 110}, RoundCase{32767.4, 32767}));

TEST(RoundToWidth, OutOfRangeIsReportedNotWrapped) {
  EXPECT_THROW(roundToInt16(32767.5), ArithmeticOverflow);  // rounds to 32768
  EXPECT_EQ(roundToInt16(-32768.5), -32768);                // ties to even: -32768 fits
  EXPECT_THROW(roundToInt16(-32769), ArithmeticOverflow);
  EXPECT_THROW(roundToInt32(2147483648.0), ArithmeticOverflow);
  // The range applies to the rounded value: the input lies below the minimum but rounds onto it.
  EXPECT_EQ(roundToInt32(-2147483648.4), std::numeric_limits<std::int32_t>::min());
  EXPECT_THROW(roundToInt32(std::nan("")), ArithmeticOverflow);
  EXPECT_THROW(roundToInt32(INFINITY), ArithmeticOverflow);
  EXPECT_FALSE(tryRoundTo<std::int16_t>(40000.0).has_value());
  EXPECT_EQ(tryRoundTo<std::int64_t>(1e15).value(), 1000000000000000LL);
  // The 64-bit limit is no double: its nearest, 2^63, lies one past it.
  EXPECT_FALSE(tryRoundTo<std::int64_t>(9223372036854775808.0).has_value());
  // Unlike the upper limit, -2^63 is exactly a double and must be accepted.
  EXPECT_EQ(tryRoundTo<std::int64_t>(-9223372036854775808.0).value(),
            std::numeric_limits<std::int64_t>::min());
  // This is 2^63 - 1024, the largest double below 2^63.
  EXPECT_EQ(tryRoundTo<std::int64_t>(9223372036854774784.0).value(), 9223372036854774784LL);
}

struct DivCase {
  double a, b;
  std::int32_t q;
};

class DivTruncate : public ::testing::TestWithParam<DivCase> {};

TEST_P(DivTruncate, RoundsOperandsThenTruncatesTowardZero) {
  EXPECT_EQ(divTruncate(GetParam().a, GetParam().b), GetParam().q);
}

// Rounding comes before dividing: 999.5 becomes 1000 and gives 500, where dividing first would
// truncate 499.75 to 499. The quotient drops its fraction toward zero, so -7 / 2 is -3.
INSTANTIATE_TEST_SUITE_P(Table, DivTruncate,
                         ::testing::Values(DivCase{48000, 10, 4800}, DivCase{11025, 10, 1102},
                                           DivCase{7, 2, 3}, DivCase{-7, 2, -3},
                                           DivCase{7, -2, -3}, DivCase{999.5, 2, 500},
                                           DivCase{1001, 2, 500}, DivCase{2.5, 1, 2}));

TEST(DivTruncateErrors, DivisorZeroAndOverflowAreReported) {
  EXPECT_THROW(divTruncate(1, 0), ArithmeticOverflow);
  EXPECT_THROW(divTruncate(1, 0.4), ArithmeticOverflow);  // 0.4 rounds to 0
  // The quotient would be 2^31, one more than 32 bits can hold.
  EXPECT_THROW(divTruncate(-2147483648.0, -1), ArithmeticOverflow);
}

}  // namespace
}  // namespace vexa
