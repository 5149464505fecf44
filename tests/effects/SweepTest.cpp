#include "effects/Sweep.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

constexpr std::int64_t kSecond = 10000;

SweepPlan planFor(float start, float end, std::int64_t duration) {
  const SweepPlanResult result = planSweep({start, end, duration, 48000, 48000});
  EXPECT_TRUE(result.plan) << result.refusal;
  return result.plan.value_or(SweepPlan{});
}

TEST(Sweep, WorkedExampleRisesByTheRoundedStepAndEndsBelowTheLimit) {
  const SweepPlan plan = planFor(100, 1000, 100 * kSecond);
  Sweep sweep;
  sweep.start(plan);
  EXPECT_EQ(sweep.displayedFrequency(plan.frequency), 100.0);  // sounds at the start frequency

  int tick = 0;
  SweepTick t;
  do {
    t = sweep.tick(plan.frequency);
    ++tick;
    ASSERT_EQ(t.rate, 9600 + 86 * (tick - 1)) << tick;
  } while (!t.endFrequency && tick < 2000);
  EXPECT_EQ(tick, 1005);
  EXPECT_EQ(t.rate, 95944);  // the last rate set is the last one below the limit
  EXPECT_EQ(t.endFrequency, 1000.0f);
  EXPECT_EQ(sweep.fields().sweepDirection, -1);
}

TEST(Sweep, RefreshesTheDisplayEveryEleventhTickWithTheNextRate) {
  const SweepPlan plan = planFor(100, 1000, 100 * kSecond);
  Sweep sweep;
  sweep.start(plan);
  for (int tick = 1; tick <= 33; ++tick) {
    const SweepTick t = sweep.tick(plan.frequency);
    EXPECT_EQ(t.display.has_value(), tick % 11 == 0) << tick;
  }
  // After 33 ticks the next rate is 9600 + 33 x 86 = 12438: 129.5625 Hz shows as 130.
  EXPECT_EQ(sweep.displayedFrequency(plan.frequency), 130.0);
}

TEST(Sweep, TickCountCarriesOnIntoTheNextSweep) {
  const SweepPlan plan = planFor(100, 1000, 100 * kSecond);
  Sweep sweep;
  sweep.start(plan);
  for (int tick = 1; tick <= 5; ++tick) sweep.tick(plan.frequency);
  sweep.start(plan);
  for (int tick = 1; tick <= 5; ++tick) EXPECT_FALSE(sweep.tick(plan.frequency).display);
  const SweepTick sixth = sweep.tick(plan.frequency);
  ASSERT_TRUE(sixth.display);
  EXPECT_EQ(*sixth.display, 105.0);      // next rate 9600 + 6 x 86 = 10116: 105.375 Hz
  EXPECT_EQ(sixth.rate, 9600 + 5 * 86);  // the sweep itself restarted
}

TEST(Sweep, AStartAboveTheEndEndsOnTheFirstTick) {
  const SweepPlan plan = planFor(1500, 1000, 10 * kSecond);
  Sweep sweep;
  sweep.start(plan);
  const SweepTick t = sweep.tick(plan.frequency);
  EXPECT_EQ(t.rate, 144000);
  EXPECT_EQ(t.endFrequency, 1000.0f);
}

TEST(Sweep, AStepBelowOneHalfNeverEnds) {
  const SweepPlan plan = planFor(999, 1000, 10000 * kSecond);
  ASSERT_LT(plan.sweepStep, 0.5f);
  Sweep sweep;
  sweep.start(plan);
  for (int tick = 1; tick <= 100000; ++tick) {
    const SweepTick t = sweep.tick(plan.frequency);
    ASSERT_EQ(t.rate, 95904) << tick;
    ASSERT_FALSE(t.endFrequency) << tick;
  }
}

}  // namespace
}  // namespace vexa
