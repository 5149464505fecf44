/*
 * Checks the planner that turns start, end, duration and sample rates into a pitch sweep, made by
 * playing one fixed tone at changing rates. The tone is built at about half the higher of the two
 * frequencies, so the sweep uses rates up to about twice the tone's own. A result holds either a
 * plan or a refusal text, and the tests make sure of the plan before they read it. Accepted plans
 * are also run through Sweep, to see that the rates stay playable until the sweep ends.
 */
#include "effects/SweepPlan.h"

#include <gtest/gtest.h>

#include <limits>

#include "effects/Sweep.h"

namespace vexa::sweep_plan_tests {
namespace {

// The 64-bit type matters: the refusal table multiplies this by 1'000'000'000, which would
// overflow 32 bits.
constexpr std::int64_t kSecond = 10000;  // the duration box's unit: ten-thousandths
// NaN compares false with 0 either way, so a check for "0 or less" would let it through; the NaN
// rows below expect the same refusal as for 0.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// One rate fills both rate members of the request. Cases where the two differ are written out in
// braces instead.
SweepRequest request(float start, float end, std::int64_t duration, std::int32_t rate = 48000) {
  return {start, end, duration, rate, rate};
}

TEST(SweepPlan, WorkedExample) {
  const SweepPlanResult result = planSweep(request(100.0f, 1000.0f, 100 * kSecond));
  // Stops before the dereference below and prints the refusal, so that a failure explains itself.
  ASSERT_TRUE(result.plan) << result.refusal;
  const SweepPlan& plan = *result.plan;
  EXPECT_EQ(plan.sweepStart, 100.0f);
  EXPECT_EQ(plan.sweepEnd, 1000.0f);
  EXPECT_EQ(plan.frequency, 500.0f);
  // 100 seconds give 1000 ticks, so a tick lasts a tenth of a second.
  EXPECT_EQ(plan.ticks, 1000.0f);
  EXPECT_EQ(plan.sweepCentre, 48000);
  // A pitch becomes a rate by pitch x centre / tone: 100 x 48000 / 500 = 9600, and 1000 Hz gives
  // 96000. The step is the distance over the ticks, 86400 / 1000 = 86.4, and keeps its fraction.
  EXPECT_EQ(plan.sweepCurrent, 9600);
  EXPECT_EQ(plan.sweepLimit, 96000);
  EXPECT_FLOAT_EQ(plan.sweepStep, 86.4f);
}

struct FrequencyCase {
  float end;
  float frequency;
};

class SweepTone : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(SweepTone, IsTheRoundedEndHalvedTowardZero) {
  const float end = GetParam().end;
  // With start equal to end, the one value under test decides the tone.
  const SweepPlanResult result = planSweep(request(end, end, kSecond));
  ASSERT_TRUE(result.plan) << result.refusal;
  EXPECT_EQ(result.plan->frequency, GetParam().frequency);
}

INSTANTIATE_TEST_SUITE_P(Table, SweepTone,
                         ::testing::Values(FrequencyCase{1000.0f, 500.0f},
                                           FrequencyCase{1001.0f, 500.0f},
                                           FrequencyCase{999.5f, 500.0f}, FrequencyCase{3.0f, 1.0f},
                                           FrequencyCase{2.0f, 1.0f}, FrequencyCase{1.5f, 1.0f},
                                           FrequencyCase{22079.0f, 11039.0f}));

// Building at half the end, 239 Hz, would need a first rate of about 200837 for 1000 Hz, above the
// 200000 that the acceptance test allows. Half the start keeps the first rate at twice the centre.
TEST(SweepPlan, AFallingSweepIsBuiltAtHalfItsStart) {
  const SweepPlanResult result = planSweep(request(1000.0f, 478.0f, 10 * kSecond));
  ASSERT_TRUE(result.plan) << result.refusal;
  EXPECT_EQ(result.plan->frequency, 500.0f);
  EXPECT_EQ(result.plan->sweepCurrent, 96000);
  EXPECT_EQ(result.plan->sweepLimit, 45888);  // 478 x 96
}

// The name is printed on failure and also becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct RefusalCase {
  const char* name;
  SweepRequest request;
  const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class SweepRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SweepRefusal, GivesNoPlanButTheReason) {
  const SweepPlanResult result = planSweep(GetParam().request);
  EXPECT_FALSE(result.plan);
  EXPECT_EQ(result.refusal, GetParam().reason);
}

constexpr const char* kStart = "Start frequency must be above 0";
constexpr const char* kEnd = "End frequency must be above 0";
// An end of 1.4 rounds to 1 and halves to 0, which leaves no tone to play; 1.5 rounds to 2 and
// halves to 1.
constexpr const char* kEndLow = "End frequency must be at least 1.5 Hz";
// The highest tone each rate carries faithfully, named in the refusal.
constexpr const char* kEndHigh = "End frequency must be at most 22080.0 Hz";
// The upper bounds are 0.46 of the sample rate: 11025 x 0.46 = 5071.5 and 48000 x 0.46 = 22080.
constexpr const char* kEndHigh11025 = "End frequency must be at most 5071.5 Hz";
constexpr const char* kStartHigh = "Start frequency must be at most 22080.0 Hz";
constexpr const char* kStartHigh11025 = "Start frequency must be at most 5071.5 Hz";
constexpr const char* kDuration = "Duration must be a whole number of seconds from 1 to 999999999";

// Messages are compared word for word. Zero, negative and NaN share one, while huge and infinite
// values meet the upper bound. The last four rows lie within the fixed bounds and fail once their
// rates are worked out, so the frequency named there depends on the sweep.
INSTANTIATE_TEST_SUITE_P(
    Table, SweepRefusal,
    ::testing::Values(
        RefusalCase{"EndZero", request(100, 0, kSecond), kEnd},
        RefusalCase{"EndNegative", request(100, -1000, kSecond), kEnd},
        RefusalCase{"EndNaN", request(100, kNaN, kSecond), kEnd},
        RefusalCase{"StartZero", request(0, 1000, kSecond), kStart},
        RefusalCase{"StartNegative", request(-100, 1000, kSecond), kStart},
        RefusalCase{"StartNaN", request(kNaN, 1000, kSecond), kStart},
        RefusalCase{"DurationZeroOrEmpty", request(100, 1000, 0), kDuration},
        RefusalCase{"DurationNegative", request(100, 1000, -10 * kSecond), kDuration},
        RefusalCase{"DurationBeyondTheBox", request(100, 1000, 1'000'000'000 * kSecond), kDuration},
        RefusalCase{"EndOneGivesNoTone", request(1, 1, kSecond), kEndLow},
        RefusalCase{"EndRoundingToOne", request(1, 1.4f, kSecond), kEndLow},
        RefusalCase{"EndTwiceTheSampleRate", request(1000, 96000, kSecond), kEndHigh},
        RefusalCase{"EndAboveLowSampleRate", request(20, 22050, kSecond, 11025), kEndHigh11025},
        RefusalCase{"EndHuge", request(100, 1e30f, kSecond), kEndHigh},
        RefusalCase{"EndAtHalfTheRate", request(100, 24000, kSecond), kEndHigh},
        RefusalCase{"EndJustAboveTheHighest", request(100, 22080.1f, kSecond), kEndHigh},
        RefusalCase{"FullRangeAt11025", request(20, 20000, 10 * kSecond, 11025), kEndHigh11025},
        RefusalCase{"StartAboveTheHighest", request(5071.6f, 100, kSecond, 11025), kStartHigh11025},
        RefusalCase{"EndInfinite", request(100, kInfinity, kSecond), kEndHigh},
        RefusalCase{"StartHuge", request(1e30f, 1000, kSecond), kStartHigh},
        RefusalCase{"StartInfinite", request(kInfinity, 1000, kSecond), kStartHigh},
        // 0.1 Hz plays at 0.48 samples a second, 0.2 Hz at 0.96: rounded, 0 and 1.
        RefusalCase{"FirstRateRoundsToZero", request(0.001f, 20000, kSecond),
                    "Start frequency must be at least 0.2 Hz for this sweep"},
        RefusalCase{"FallingLimitRoundsToZero", request(5000, 0.1f, kSecond, 11025),
                    "End frequency must be at least 0.2 Hz for this sweep"},
        // Built at 500 Hz, played at 300 samples a second per hertz: 666.6 Hz is 199980.
        RefusalCase{"LimitAboveMaximum", {100, 1000, kSecond, 150000, 48000},
                    "End frequency must be at most 666.6 Hz for this sweep"},
        RefusalCase{"FallingFirstAboveMaximum", {1000, 100, kSecond, 150000, 48000},
                    "Start frequency must be at most 666.6 Hz for this sweep"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both rates are whole samples per second, so the exact quotient is rounded: Audio11025 builds its
// tone at 2500 Hz, and 20 x 11025 / 2500 = 88.2 becomes 88.
struct AcceptCase {
  const char* name;
  SweepRequest request;
  std::int32_t firstRate;
  std::int32_t limit;
};

void PrintTo(const AcceptCase& c, std::ostream* os) {
  *os << c.name;
}

class SweepAcceptance : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(SweepAcceptance, PlansASweepWhoseEveryRateIsPlayable) {
  const AcceptCase& c = GetParam();
  const SweepPlanResult result = planSweep(c.request);
  ASSERT_TRUE(result.plan) << result.refusal;
  EXPECT_TRUE(result.refusal.empty());
  EXPECT_EQ(result.plan->sweepCurrent, c.firstRate);
  EXPECT_EQ(result.plan->sweepLimit, c.limit);

  Sweep sweep;
  sweep.start(*result.plan);
  // Bounds the loop, so that a sweep which does not end fails the test and does not hang it. The 2
  // leaves room for a duration shorter than one tick.
  const int maxTicks = static_cast<int>(2 * result.plan->ticks) + 2;
  bool ended = false;
  for (int tick = 0; tick < maxTicks && !ended; ++tick) {
    const SweepTick t = sweep.tick();
    EXPECT_GE(t.rate, 1);
    EXPECT_LE(t.rate, 200000);
    ended = t.endFrequency.has_value();
  }
  EXPECT_TRUE(ended);
}

// Fractions of a second are planned too, down to a single ten-thousandth. Equal start and end hold
// the rate at 96000, yet that sweep must still end.
INSTANTIATE_TEST_SUITE_P(
    Table, SweepAcceptance,
    ::testing::Values(AcceptCase{"Audio11025", request(20, 5000, 10 * kSecond, 11025), 88, 22050},
                      AcceptCase{"Audio22050", request(20, 10000, 10 * kSecond, 22050), 88, 44100},
                      AcceptCase{"Audio24000", request(20, 11000, 10 * kSecond, 24000), 87, 48000},
                      AcceptCase{"EndAtTheHighest", request(100, 22080, kSecond), 435, 96000},
                      AcceptCase{"Audio48000", request(20, 20000, 10 * kSecond, 48000), 96, 96000},
                      AcceptCase{"WorkedExample", request(100, 1000, 100 * kSecond), 9600, 96000},
                      // A falling sweep is built at half its start: it spans what a rising one
                      // does, down from twice the own rate.
                      AcceptCase{"StartAboveEnd", request(1500, 1000, 10 * kSecond), 96000, 64000},
                      AcceptCase{"FallingInLessThanATick", request(1500, 1000, kSecond / 20),
                                 96000, 64000},
                      AcceptCase{"FallingThreeToOne", request(3000, 1000, kSecond), 96000, 32000},
                      AcceptCase{"FallingAcrossTheBand", request(5000, 20, 10 * kSecond), 96000,
                                 384},
                      AcceptCase{"FallingFromTheTopOfTheBand", request(20000, 20, kSecond), 96000,
                                 96},
                      AcceptCase{"StartAtEnd", request(1000, 1000, 10 * kSecond), 96000, 96000},
                      AcceptCase{"ShortestDuration", request(100, 1000, 1), 9600, 96000}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexa::sweep_plan_tests
