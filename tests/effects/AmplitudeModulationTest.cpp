#include "effects/AmplitudeModulation.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

struct StepCase {
  std::int16_t value;
  float step;
};

class AmpModStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(AmpModStep, IsPointTwoOverOneHundredAndOneLessTheValue) {
  EXPECT_FLOAT_EQ(ampModStep(GetParam().value), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Table, AmpModStep,
                         ::testing::Values(StepCase{100, 0.2f}, StepCase{1, 0.002f},
                                           StepCase{51, 0.004f}, StepCase{0, 0.2f / 101.0f}));

TEST(AmplitudeModulation, FirstTickClampsToOneAndStartsFalling) {
  AmplitudeModulation mod;
  EXPECT_EQ(mod.tick(1.0f, 100), 1.0f);
  EXPECT_EQ(mod.ampDirection(), -1);
  EXPECT_FLOAT_EQ(mod.tick(1.0f, 100), 0.8f);
}

class AmpModSwing : public ::testing::TestWithParam<std::int16_t> {};

// Ticks from one turn to the next, checking the factor never leaves -1..+1.
int ticksToTurn(AmplitudeModulation& mod, float& factor, std::int16_t value) {
  const std::int16_t direction = mod.ampDirection();
  int ticks = 0;
  do {
    factor = mod.tick(factor, value);
    ++ticks;
    EXPECT_GE(factor, -1.0f);
    EXPECT_LE(factor, 1.0f);
  } while (mod.ampDirection() == direction && ticks < 100000);
  return ticks;
}

TEST_P(AmpModSwing, AHalfSwingTakesAboutTenTimesOneHundredAndOneLessTheValue) {
  const std::int16_t value = GetParam();
  const int expected = 10 * (101 - value);
  AmplitudeModulation mod;
  float factor = mod.tick(1.0f, value);  // clamps at +1

  int ticks = ticksToTurn(mod, factor, value);
  EXPECT_EQ(factor, -1.0f);
  EXPECT_GE(ticks, expected);
  EXPECT_LE(ticks, expected + 1);

  ticks = ticksToTurn(mod, factor, value);
  EXPECT_EQ(factor, 1.0f);
  EXPECT_GE(ticks, expected);
  EXPECT_LE(ticks, expected + 1);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AmpModSwing, ::testing::Values(100, 91, 51, 1));

struct BarCase {
  std::int16_t value;
  float factorBefore;
  int intervalMs;
  float factorAfter;
  bool rebuild;
};

class AmpModBarMoved : public ::testing::TestWithParam<BarCase> {};

TEST_P(AmpModBarMoved, RunsTheTimerOrStopsItAndRestoresTheFactor) {
  const BarCase& c = GetParam();
  const AmpModBar bar = hscModMoved(c.value, c.factorBefore);
  EXPECT_EQ(bar.intervalMs, c.intervalMs);
  EXPECT_EQ(bar.ampFactor, c.factorAfter);
  EXPECT_EQ(bar.rebuild, c.rebuild);
}

INSTANTIATE_TEST_SUITE_P(Table, AmpModBarMoved,
                         ::testing::Values(BarCase{0, -0.4f, 0, 1.0f, true},
                                           BarCase{0, 0.0f, 0, 1.0f, true},
                                           BarCase{0, 1.0f, 0, 1.0f, false},
                                           BarCase{1, -0.4f, 1, -0.4f, false},
                                           BarCase{100, 1.0f, 1, 1.0f, false}));

TEST(AmplitudeModulation, CaptionIsThePlainWholeNumber) {
  EXPECT_EQ(lblAmpModCaption(0), "0");
  EXPECT_EQ(lblAmpModCaption(55), "55");
  EXPECT_EQ(lblAmpModCaption(100), "100");
}

}  // namespace
}  // namespace vexa
