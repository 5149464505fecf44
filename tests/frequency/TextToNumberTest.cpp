/*
 * Checks two ways of turning text into a number. The first, mVal, demands that the entire text be
 * a number and returns it as a 64-bit count of ten-thousandths, with 0 for whatever it cannot
 * convert. The second, leadingNumber, reads as far as the text makes sense and returns a float, or
 * nothing when the value is too large for one. Several texts, such as "12abc", "2,5" and "1e",
 * appear in both sets of tables with different results, so the two must not be swapped for each
 * other.
 */
#include "frequency/TextToNumber.h"

#include <gtest/gtest.h>

#include <limits>

namespace vexa {
namespace {

// In ten-thousandths these limits are 922337203685477.5807 and -922337203685477.5808. The negative
// side reaches one step further, which the Range table relies on.
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();

// The expected value is scaled by 10,000, so 2.5 is written as 25'000. A result of 0 can mean a
// real zero or a refused text; the return value does not tell them apart.
struct FixedCase {
  const char* name;
  const char* text;  // nullptr stands for null
  std::int64_t tenThousandths;
};

class MVal : public ::testing::TestWithParam<FixedCase> {};

TEST_P(MVal, ConvertsOrFallsBackToZero) {
  const FixedCase& c = GetParam();
  // A null pointer must not reach string_view, which would read through it to find the length, so
  // it becomes an empty optional. The empty text stays a present value, and the two are tested as
  // separate rows.
  const auto value = c.text ? std::optional<std::string_view>(c.text) : std::nullopt;
  EXPECT_EQ(mVal(value), c.tenThousandths);
}

INSTANTIATE_TEST_SUITE_P(
    NoLeadingNumber, MVal,
    ::testing::Values(FixedCase{"Null", nullptr, 0}, FixedCase{"Empty", "", 0},
                      FixedCase{"Zero", "0", 0}, FixedCase{"NegativeZero", "-0.000", 0},
                      FixedCase{"LettersFirst", "abc5", 0}, FixedCase{"ZeroThenLetters", "0abc", 0},
                      FixedCase{"PointOnly", ".", 0}, FixedCase{"MinusOnly", "-", 0},
                      FixedCase{"TwoSigns", "--5", 0}, FixedCase{"BlanksOnly", " \t\n", 0}),
    [](const auto& info) { return info.param.name; });

// Whole means that the full text forms a number, not that it lacks a fraction. Blanks, tabs and
// line feeds around it are ignored, and an exponent shifts the value before scaling: "1E-2" is
// 0.01, hence 100.
INSTANTIATE_TEST_SUITE_P(
    WholeNumbers, MVal,
    ::testing::Values(
        FixedCase{"Hundred", "100", 1'000'000}, FixedCase{"Decimal", "2.5", 25'000},
        FixedCase{"Negative", "-3", -30'000}, FixedCase{"PlusSign", "+7", 70'000},
        FixedCase{"LeadingZeros", "00012", 120'000}, FixedCase{"TrailingPoint", "5.", 50'000},
        FixedCase{"NoIntegerDigit", ".5", 5'000}, FixedCase{"SmallestStep", "0.0001", 1},
        FixedCase{"Exponent", "1e3", 10'000'000}, FixedCase{"NegativeExponent", "1E-2", 100},
        FixedCase{"SignedExponent", "-2.5e+2", -2'500'000},
        FixedCase{"BlanksAround", " 5 ", 50'000}, FixedCase{"TabFirst", "\t5", 50'000},
        FixedCase{"LineFeedLast", "5\n", 50'000}),
    [](const auto& info) { return info.param.name; });

// A single stray character turns the result into 0 instead of cutting the number short. Blanks are
// tolerated at the ends but not inside, not even between sign and digit.
INSTANTIATE_TEST_SUITE_P(
    NotANumberAsAWhole, MVal,
    ::testing::Values(FixedCase{"TrailingLetters", "12abc", 0},
                      FixedCase{"BlankBetweenDigits", "1 2", 0},
                      FixedCase{"BlankAfterSign", "- 5", 0}, FixedCase{"TwoPoints", "1.2.3", 0},
                      FixedCase{"DecimalComma", "2,5", 0}, FixedCase{"GroupSeparator", "1,000", 0},
                      FixedCase{"ExponentWithoutDigits", "1e", 0}, FixedCase{"Unit", "440 Hz", 0}),
    [](const auto& info) { return info.param.name; });

// Ties go to the even neighbour: 1.00005 is 10000.5 steps and gives 10,000, while 1.00015 is
// 10001.5 and gives 10,002. The long rows need the decimal digits themselves: 2.499949999999999999
// lies too close to the tie at 2.49995 for a double to tell them apart, and would then round up to
// 25,000.
INSTANTIATE_TEST_SUITE_P(
    RoundedToFourDecimals, MVal,
    ::testing::Values(FixedCase{"Down", "1.23454", 12'345}, FixedCase{"Up", "1.23456", 12'346},
                      FixedCase{"TieToEvenDown", "1.00005", 10'000},
                      FixedCase{"TieToEvenUp", "1.00015", 10'002},
                      FixedCase{"NegativeTieToEven", "-1.00015", -10'002},
                      FixedCase{"JustAboveTie", "1.000050000000001", 10'001},
                      FixedCase{"JustBelowHalf", "2.499949999999999999", 24'999},
                      FixedCase{"CarryIntoIntegers", "9.99995", 100'000},
                      FixedCase{"ExponentTie", "1.5e-4", 2},
                      FixedCase{"RoundsToZero", "0.00004", 0},
                      FixedCase{"FarBelowTheStep", "1e-99999999999999999999", 0}),
    [](const auto& info) { return info.param.name; });

// Values out of range give 0 and are not clamped to the nearest limit. The range has to be judged
// after rounding: a last part of .58075 is a tie between 5807 and 5808, goes to the even 5808 and
// so falls outside, whereas .58065 goes down to 5806, one below the largest.
INSTANTIATE_TEST_SUITE_P(
    Range, MVal,
    ::testing::Values(FixedCase{"Largest", "922337203685477.5807", kLargest},
                      FixedCase{"Smallest", "-922337203685477.5808", kSmallest},
                      FixedCase{"JustAbove", "922337203685477.5808", 0},
                      FixedCase{"JustBelow", "-922337203685477.5809", 0},
                      FixedCase{"TieBelowLargest", "922337203685477.58065", kLargest - 1},
                      FixedCase{"TieRoundsOutOfRange", "922337203685477.58075", 0},
                      FixedCase{"WithinByExponent", "1e14", 1'000'000'000'000'000'000},
                      FixedCase{"BeyondByExponent", "1e15", 0},
                      FixedCase{"FarBeyondNegative", "-1e300", 0},
                      FixedCase{"EighteenNines", "999999999999999999", 0},
                      FixedCase{"HugeExponent", "1e99999999999999999999", 0}),
    [](const auto& info) { return info.param.name; });

// An empty optional stands for a number too large for a float. Text without a number is expected
// as 0 instead, so callers can tell the two apart.
struct LeadingCase {
  const char* name;
  const char* text;
  std::optional<float> value;
};

class LeadingNumber : public ::testing::TestWithParam<LeadingCase> {};

// Comparing the optionals checks both that a value is present and that it is exactly equal, with
// no tolerance.
TEST_P(LeadingNumber, ReadsTheNumberAtTheStart) {
  EXPECT_EQ(leadingNumber(GetParam().text), GetParam().value);
}

// Blanks, tabs and line feeds are skipped even inside the number, so "\t-3\n1" reads as -31 and "1
// e - 2" as 0.01. An exponent without digits is dropped and the part before it kept: "7E+x" gives
// 7. Too large a value gives nothing, but one too small for a float, such as 1e-50, gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, LeadingNumber,
    ::testing::Values(
        LeadingCase{"Empty", "", 0.0F}, LeadingCase{"Letters", "abc", 0.0F},
        LeadingCase{"PointOnly", ".", 0.0F}, LeadingCase{"MinusOnly", "-", 0.0F},
        LeadingCase{"TwoSigns", "--5", 0.0F}, LeadingCase{"Whole", "1000", 1000.0F},
        LeadingCase{"Decimal", "440.5", 440.5F}, LeadingCase{"Tenth", "0.1", 0.1F},
        LeadingCase{"Negative", "-.5", -0.5F}, LeadingCase{"PlusSign", "+2", 2.0F},
        LeadingCase{"UnitAfter", " 12.5 Hz", 12.5F}, LeadingCase{"LettersAfter", "12abc", 12.0F},
        LeadingCase{"BlanksInside", "1 000", 1000.0F},
        LeadingCase{"TabsAndLineFeeds", "\t-3\n1", -31.0F},
        LeadingCase{"SecondPointStops", "1.25.3", 1.25F}, LeadingCase{"CommaStops", "2,5", 2.0F},
        LeadingCase{"Exponent", "1e3", 1000.0F}, LeadingCase{"BlanksInExponent", "1 e - 2", 0.01F},
        LeadingCase{"ExponentWithoutDigits", "1e", 1.0F},
        LeadingCase{"ExponentSignWithoutDigits", "7E+x", 7.0F},
        LeadingCase{"NearTheTopOfTheRange", "3.4e38", 3.4e38F},
        LeadingCase{"BeyondSinglePrecision", "1e39", std::nullopt},
        LeadingCase{"BeyondNegative", "-1e39", std::nullopt},
        LeadingCase{"BeyondDoublePrecision", "1e309", std::nullopt},
        LeadingCase{"HugeExponent", "1e99999999999999999999", std::nullopt},
        LeadingCase{"TinyReadsAsZero", "1e-50", 0.0F}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vexa
