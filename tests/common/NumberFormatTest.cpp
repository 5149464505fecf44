/*
 * Checks the exact text the number formatters return, digit for digit. Each suite feeds a table of
 * rows to one parameterised test, which formats the row's number and compares the result with the
 * expected string. The rows share no state, so their order doesn't matter, and a new case needs
 * only a new row.
 */
#include "common/NumberFormat.h"

#include <gtest/gtest.h>


namespace vexa {
namespace {

struct Case {
  double in;
  const char* out;
};

class GeneralSingle : public ::testing::TestWithParam<Case> {};
// The cast picks the single-precision overload. Without it the double would be formatted with
// fifteen digits and 1/3 would no longer give 0.3333333.
TEST_P(GeneralSingle, SevenSignificantDigits) {
  EXPECT_EQ(formatGeneral(static_cast<float>(GetParam().in)), GetParam().out);
}
// Seven integer digits still print plainly, so 1234567.8 rounds to 1234568, while 1e7 needs eight
// and turns to exponent form. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Table, GeneralSingle,
    ::testing::Values(Case{1000, "1000"}, Case{1, "1"}, Case{440.5, "440.5"}, Case{0, "0"},
                      Case{-0.0, "0"}, Case{2205.9, "2205.9"}, Case{31.3477, "31.3477"},
                      Case{-3, "-3"}, Case{0.1, "0.1"}, Case{1.0 / 3.0, "0.3333333"},
                      Case{1234567.8, "1234568"}, Case{1e7, "1E+07"}, Case{0.00001, "1E-05"}));

class GeneralDouble : public ::testing::TestWithParam<Case> {};
TEST_P(GeneralDouble, FifteenSignificantDigits) {
  EXPECT_EQ(formatGeneral(GetParam().in), GetParam().out);
}
// The same switch one width up: 123456789012345.6 fills all fifteen digits with its integer part
// and rounds to end in 346, while 1e15 needs sixteen and becomes 1E+15.
INSTANTIATE_TEST_SUITE_P(Table, GeneralDouble,
                         ::testing::Values(Case{1000, "1000"}, Case{2.27, "2.27"},
                                           Case{-0.5, "-0.5"}, Case{1.0 / 3.0, "0.333333333333333"},
                                           Case{123456789012345.6, "123456789012346"},
                                           Case{1e15, "1E+15"}));

class SignPlace : public ::testing::TestWithParam<Case> {};
TEST_P(SignPlace, BlankForTheSignAndNoLeadingZero) {
  EXPECT_EQ(formatSignPlace(GetParam().in), GetParam().out);
}
// The first character is the sign's place, a blank or a minus. The zero before the point goes, so
// -0.5 gives "-.5", but 0 itself keeps its digit.
INSTANTIATE_TEST_SUITE_P(Table, SignPlace,
                         ::testing::Values(Case{0.5, " .5"}, Case{1, " 1"}, Case{0, " 0"},
                                           Case{50, " 50"}, Case{0.07, " .07"}, Case{-3, "-3"},
                                           Case{-0.5, "-.5"}, Case{167, " 167"}));

struct FixedCase {
  double in;
  int decimals;
  const char* out;
};

class Fixed : public ::testing::TestWithParam<FixedCase> {};
TEST_P(Fixed, ExactDecimalsNoGrouping) {
  EXPECT_EQ(formatFixed(GetParam().in, GetParam().decimals), GetParam().out);
}
// Exact ties go to the even digit: 2.5 gives 2, 3.5 gives 4, and -12.25, which binary holds
// exactly, gives -12.2. A negative that rounds to zero drops its minus.
INSTANTIATE_TEST_SUITE_P(Table, Fixed,
                         ::testing::Values(FixedCase{1000, 1, "1000.0"}, FixedCase{31.347, 1, "31.3"},
                                           FixedCase{0.04, 1, "0.0"}, FixedCase{-0.04, 1, "0.0"},
                                           FixedCase{-12.25, 1, "-12.2"},
                                           FixedCase{995.05, 1, "995.0"},  // 995.04999... in binary
                                           FixedCase{2.5, 0, "2"}, FixedCase{3.5, 0, "4"},
                                           FixedCase{1.0, 2, "1.00"}, FixedCase{12345.678, 0, "12346"}));

class Percent : public ::testing::TestWithParam<FixedCase> {};
TEST_P(Percent, FractionAsPerCent) {
  EXPECT_EQ(formatPercent(GetParam().in, GetParam().decimals), GetParam().out);
}
// The decimals count after scaling by 100, so 0.125 with one decimal is 12.5%.
INSTANTIATE_TEST_SUITE_P(Table, Percent,
                         ::testing::Values(FixedCase{0.5, 0, "50%"}, FixedCase{0, 0, "0%"},
                                           FixedCase{1, 0, "100%"}, FixedCase{0.07, 0, "7%"},
                                           FixedCase{0.125, 1, "12.5%"}));

class Grouped : public ::testing::TestWithParam<FixedCase> {};
TEST_P(Grouped, ThousandsSeparated) {
  EXPECT_EQ(formatGrouped(GetParam().in, GetParam().decimals), GetParam().out);
}
// The minus sign takes no part in the grouping: -1234 becomes -1,234, and 100000 gets no comma in
// front.
INSTANTIATE_TEST_SUITE_P(Table, Grouped,
                         ::testing::Values(FixedCase{1000, 1, "1,000.0"}, FixedCase{15.625, 1, "15.6"},
                                           FixedCase{999, 0, "999"}, FixedCase{1234567.5, 1, "1,234,567.5"},
                                           FixedCase{-1234, 0, "-1,234"}, FixedCase{100000, 0, "100,000"}));

}  // namespace
}  // namespace vexa
