/*
 * Checks the arithmetic behind the knob without a widget: how a mouse movement around the centre
 * changes the value, and which of the knob's picture cells shows a value. Both are plain calls
 * whose result depends on their arguments alone, so each table row stands by itself.
 */
#include "controls/DialStep.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

// The knob is 37 x 37 px, so both centre lines lie at 18.5.
constexpr float kHalf = 18.5F;

// The new point comes before the old one, in the order dialStep takes them; swapping them reverses
// the turn.
struct Step {
  const char* name;
  qint16 value;
  DialPoint now;
  DialPoint last;
  qint16 expected;
};

// gtest finds this by argument type and prints the row's name in place of its raw bytes.
void PrintTo(const Step& step, std::ostream* os) {
  *os << step.name;
}

class DialStepTable : public ::testing::TestWithParam<Step> {};

TEST_P(DialStepTable, MovesTheValue) {
  const Step& step = GetParam();
  EXPECT_EQ(dialStep(step.value, step.now, step.last, kHalf, kHalf), step.expected);
}

// Each axis adds at most one step, whatever the distance, and clockwise counts up. From 30, 5 to
// 31, 6 the move right in the upper half and the move down in the right half each add one: 50
// becomes 52. Going right and up instead, they cancel and 50 stays. The result is limited to 0 to
// 100, even when the value started outside.
INSTANTIATE_TEST_SUITE_P(
    Steps, DialStepTable,
    ::testing::Values(Step{"UpperHalfRight", 50, {10, 5}, {5, 5}, 51},
                      Step{"UpperHalfLeft", 50, {5, 5}, {10, 5}, 49},
                      Step{"LowerHalfRight", 50, {10, 30}, {5, 30}, 49},
                      Step{"LowerHalfLeft", 50, {5, 30}, {10, 30}, 51},
                      Step{"LeftHalfDown", 50, {5, 10}, {5, 5}, 49},
                      Step{"LeftHalfUp", 50, {5, 5}, {5, 10}, 51},
                      Step{"RightHalfDown", 50, {30, 10}, {30, 5}, 51},
                      Step{"RightHalfUp", 50, {30, 5}, {30, 10}, 49},
                      Step{"NoMovement", 50, {30, 5}, {30, 5}, 50},
                      Step{"UpperRightRightAndDown", 50, {31, 6}, {30, 5}, 52},
                      Step{"UpperRightRightAndUp", 50, {31, 5}, {30, 6}, 50},
                      Step{"LowerLeftLeftAndUp", 50, {5, 30}, {6, 31}, 52},
                      Step{"LowerRightLeftAndDown", 50, {30, 31}, {31, 30}, 52},
                      Step{"UpperLeftLeftAndDown", 50, {5, 6}, {6, 5}, 48},
                      Step{"OnVerticalCentreLineCountsRight", 50, {kHalf, 10}, {kHalf, 5}, 51},
                      Step{"OnHorizontalCentreLineCountsLower", 50, {10, kHalf}, {5, kHalf}, 49},
                      Step{"ClockwiseAtTheTopStaysAt100", 100, {10, 5}, {5, 5}, 100},
                      Step{"TwoUpAt99StopsAt100", 99, {31, 6}, {30, 5}, 100},
                      Step{"AnticlockwiseAtTheBottomStaysAt0", 0, {5, 5}, {10, 5}, 0},
                      Step{"TwoDownAt1StopsAt0", 1, {5, 6}, {6, 5}, 0},
                      Step{"AboveTheRangeIsLimited", 150, {30, 5}, {30, 5}, 100}),
    [](const ::testing::TestParamInfo<Step>& info) { return info.param.name; });

struct CellCase {
  qint16 value;
  int cell;
};

void PrintTo(const CellCase& c, std::ostream* os) {
  *os << c.value << " shows " << c.cell;
}

class DialCellTable : public ::testing::TestWithParam<CellCase> {};

TEST_P(DialCellTable, IsTheNearestCell) {
  EXPECT_EQ(dialCell(GetParam().value), GetParam().cell);
}

// The 101 values share cells 0 to 60, so a cell is value * 0.6 rounded: 2 gives 1.2 and shows 1, 3
// gives 1.8 and shows 2. No whole value falls on a tie.
INSTANTIATE_TEST_SUITE_P(Cells, DialCellTable,
                         ::testing::Values(CellCase{0, 0}, CellCase{1, 1}, CellCase{2, 1},
                                           CellCase{3, 2}, CellCase{50, 30}, CellCase{99, 59},
                                           CellCase{100, 60}));

}  // namespace
}  // namespace vexa
