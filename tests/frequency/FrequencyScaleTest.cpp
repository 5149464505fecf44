#include "frequency/FrequencyScale.h"

#include <gtest/gtest.h>

#include "common/NumberFormat.h"

namespace vexa {
namespace {

struct ScaleCase {
  std::int16_t position;
  float frequency;  // exact single-precision result
};

class KnobScale : public ::testing::TestWithParam<ScaleCase> {};

// Positions 5, 7, 62, 96 and 99 come out one unit in the last place differently when the
// product of position and constant is not formed in single precision, or the constant is
// not held in single precision.
TEST_P(KnobScale, GivesTheExactSinglePrecisionValue) {
  EXPECT_EQ(knobFrequency(GetParam().position), GetParam().frequency);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KnobScale,
    ::testing::Values(ScaleCase{0, 1.0F}, ScaleCase{1, 1.316519856452942F},
                      ScaleCase{5, 8.76007080078125F}, ScaleCase{7, 16.06554412841797F},
                      ScaleCase{10, 31.318151473999023F}, ScaleCase{62, 952.449951171875F},
                      ScaleCase{96, 2056.010009765625F}, ScaleCase{99, 2168.065673828125F},
                      ScaleCase{100, 2205.89990234375F}));

TEST(KnobScaleText, RunsFromOneTo2205Point9) {
  EXPECT_EQ(formatGeneral(knobFrequency(0)), "1");
  EXPECT_EQ(formatGeneral(knobFrequency(100)), "2205.9");
}

TEST(KnobScaleShape, RisesWithEveryPositionInFinerStepsAtTheLowEnd) {
  for (std::int16_t v = 1; v <= 100; ++v) {
    EXPECT_GT(knobFrequency(v), knobFrequency(v - 1)) << "position " << v;
  }
  EXPECT_LT(knobFrequency(1) - knobFrequency(0), 1.0F);
  const float topStep = knobFrequency(100) - knobFrequency(99);
  EXPECT_GT(topStep, 37.0F);
  EXPECT_LT(topStep, 38.0F);
}

}  // namespace
}  // namespace vexa

namespace vexa {
namespace {

TEST(KnobPosition, EveryScaleValueFindsItsOwnPosition) {
  for (std::int16_t v = 0; v <= 100; ++v) EXPECT_EQ(knobPositionFor(knobFrequency(v)), v) << v;
}

struct PositionCase {
  float frequency;
  std::int16_t position;
};

class KnobPositionFor : public ::testing::TestWithParam<PositionCase> {};

TEST_P(KnobPositionFor, NearestScaleValueAndTheEnds) {
  EXPECT_EQ(knobPositionFor(GetParam().frequency), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Table, KnobPositionFor,
                         ::testing::Values(PositionCase{0.1f, 0}, PositionCase{1.0f, 0},
                                           PositionCase{2205.9f, 100}, PositionCase{9999.9f, 100},
                                           PositionCase{10000.0f, 100},
                                           // Just off a scale value, either side.
                                           PositionCase{knobFrequency(40) + 0.5f, 40},
                                           PositionCase{knobFrequency(80) - 0.5f, 80}));

}  // namespace
}  // namespace vexa
