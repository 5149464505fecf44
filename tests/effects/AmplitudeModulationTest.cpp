/*
 * Checks an amplitude envelope that runs up and down between -1 and +1 at a speed set by a bar.
 * The bar value becomes a step per millisecond, the step drives a Swing that is advanced in
 * seconds, and the place read back from it supplies factor and direction for the next envelope.
 * Further cases cover what moving the bar does to the envelope and the factor.
 */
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

// Value 51 gives 0.2 / 50 = 0.004. Even 0 has a step, since the divisor is then 101.
INSTANTIATE_TEST_SUITE_P(Table, AmpModStep,
                         ::testing::Values(StepCase{100, 0.2f}, StepCase{1, 0.002f},
                                           StepCase{51, 0.004f}, StepCase{0, 0.2f / 101.0f}));

TEST(AmplitudeModulation, FromFullScaleTheEnvelopeTurnsAtOnceAndFalls) {
  AmplitudeModulation mod;
  Swing envelope = mod.envelope(1.0f, 100);
  EXPECT_EQ(envelope.low, -1.0);
  EXPECT_EQ(envelope.high, 1.0);
  envelope.advance(0.001);
  EXPECT_NEAR(envelope.value, 0.8, 1e-6) << "a fifth per millisecond at bar 100";
  EXPECT_TRUE(envelope.falling);
}

TEST(AmplitudeModulation, TheDirectionReadBackCarriesIntoTheNextEnvelope) {
  AmplitudeModulation mod;
  // takePlace returns the factor but keeps the direction itself. At -0.25 the envelope could go
  // either way, so the kept direction decides.
  EXPECT_EQ(mod.takePlace(SwingPlace{-0.25f, true}), -0.25f);
  EXPECT_EQ(mod.ampDirection(), -1);
  const Swing falling = mod.envelope(-0.25f, 50);
  EXPECT_TRUE(falling.falling);
  EXPECT_EQ(falling.value, -0.25);
  mod.takePlace(SwingPlace{0.5f, false});
  EXPECT_FALSE(mod.envelope(0.5f, 50).falling);
}

class AmpModSwing : public ::testing::TestWithParam<std::int16_t> {};

// A half swing (from +1 to -1) takes 2 / step milliseconds: 10 x (101 - value).
TEST_P(AmpModSwing, AHalfSwingTakesTenTimesOneHundredAndOneLessTheValueMilliseconds) {
  const std::int16_t value = GetParam();
  const double half = 10.0 * (101 - value) / 1000.0;
  AmplitudeModulation mod;
  Swing envelope = mod.envelope(1.0f, value);
  // Advances add up on the same envelope. At value 91, half is 0.1 s, and the three calls reach 0,
  // -1 and, after turning, +1.
  envelope.advance(half * 0.5);
  EXPECT_NEAR(envelope.value, 0.0, 1e-4);
  envelope.advance(half * 0.5);
  EXPECT_NEAR(envelope.value, -1.0, 1e-4);
  envelope.advance(half);
  EXPECT_NEAR(envelope.value, 1.0, 1e-4);
  // The tolerance above would let a slight overshoot pass; these bounds do not.
  EXPECT_GE(envelope.value, -1.0);
  EXPECT_LE(envelope.value, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AmpModSwing, ::testing::Values(100, 91, 51, 1));

struct BarCase {
  std::int16_t value;
  float factorBefore;
  bool modulating;
  float factorAfter;
  bool rebuild;
};

class AmpModBarMoved : public ::testing::TestWithParam<BarCase> {};

TEST_P(AmpModBarMoved, RunsTheEnvelopeOrStopsItAndRestoresTheFactor) {
  const BarCase& c = GetParam();
  const AmpModBar bar = hscModMoved(c.value, c.factorBefore);
  EXPECT_EQ(bar.modulating, c.modulating);
  EXPECT_EQ(bar.ampFactor, c.factorAfter);
  EXPECT_EQ(bar.rebuild, c.rebuild);
}

// Value 0 stops the envelope and sets the factor back to 1, with a rebuild only if it was
// something else. Above 0 the factor stays, so the envelope goes on from where it was.
INSTANTIATE_TEST_SUITE_P(Table, AmpModBarMoved,
                         ::testing::Values(BarCase{0, -0.4f, false, 1.0f, true},
                                           BarCase{0, 0.0f, false, 1.0f, true},
                                           BarCase{0, 1.0f, false, 1.0f, false},
                                           BarCase{1, -0.4f, true, -0.4f, false},
                                           BarCase{100, 1.0f, true, 1.0f, false}));

TEST(AmplitudeModulation, CaptionIsThePlainWholeNumber) {
  EXPECT_EQ(lblAmpModCaption(0), "0");
  EXPECT_EQ(lblAmpModCaption(55), "55");
  EXPECT_EQ(lblAmpModCaption(100), "100");
}

}  // namespace
}  // namespace vexa
