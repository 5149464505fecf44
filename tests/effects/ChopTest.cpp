/*
 * Checks how two knobs from 0 to 100 set up a gate that switches the tone on and off. One knob
 * becomes a mark share and then a six-bit mask of sounding ticks; the other becomes a pulse rate
 * in hertz and then the length of a tick. Tables walk the whole knob range, and the caption tests
 * tie the text to what is heard, not to the raw knob position.
 */
#include "effects/Chop.h"

#include <gtest/gtest.h>

#include <string>

#include <bit>

#include "audio/AudioFormat.h"

namespace vexa::chop_tests {
namespace {

// Both knob limits are inclusive. The rows of the table join without gap or overlap, so each value
// from 0 to 100 is tried once.
struct MarkRow {
  std::int16_t firstKnob;
  std::int16_t lastKnob;
  std::int16_t firstMark;  // chopMark of firstKnob
  std::int16_t lastMark;   // chopMark of lastKnob
  int markTicks;           // of the six ticks of a cycle
};

class ChopMarkShare : public ::testing::TestWithParam<MarkRow> {};

TEST_P(ChopMarkShare, EveryKnobValueGivesItsMarkTicksPerCycle) {
  const MarkRow& row = GetParam();
  for (std::int16_t knob = row.firstKnob; knob <= row.lastKnob; ++knob) {
    // A fresh Chop per knob value keeps an earlier setting from influencing the result.
    Chop chop;
    chop.markChanged(knob);
    if (knob == row.firstKnob) {
      EXPECT_EQ(chop.fields().chopMark, row.firstMark);
    }
    if (knob == row.lastKnob) {
      EXPECT_EQ(chop.fields().chopMark, row.lastMark);
    }
    const std::uint8_t mask = chop.gate().markMask;
    EXPECT_EQ(std::popcount(mask), row.markTicks) << "knob " << knob;
    // The count alone would accept scattered ticks; this demands the lowest bits in a row, so
    // three ticks must give 0b000111.
    EXPECT_EQ(mask, (1u << row.markTicks) - 1) << "knob " << knob << ": the first ticks sound";
  }
}

// The mark is the knob value over 0.6, rounded: 13 gives 21.67, so 22, and the ticks with phases 0
// and 20 lie below it. From 61 on the mark is above 100, the phase of the last tick, and the tone
// no longer pauses.
INSTANTIATE_TEST_SUITE_P(Table, ChopMarkShare,
                         ::testing::Values(MarkRow{0, 0, 0, 0, 0}, MarkRow{1, 12, 2, 20, 1},
                                           MarkRow{13, 24, 22, 40, 2}, MarkRow{25, 36, 42, 60, 3},
                                           MarkRow{37, 48, 62, 80, 4}, MarkRow{49, 60, 82, 100, 5},
                                           MarkRow{61, 100, 102, 167, 6}));

// The gate's mask marks the ticks of a cycle whose phase (20 k in the k-th interval) is below
// the mark share.
TEST(ChopMarkMask, MarksTheTicksWhosePhaseIsBelowTheMark) {
  for (std::int16_t knob = 0; knob <= 100; ++knob) {
    Chop chop;
    chop.markChanged(knob);
    const std::uint8_t mask = chop.gate().markMask;
    EXPECT_EQ(mask, chopMarkMask(chop.fields().chopMark));
    for (int k = 0; k < 6; ++k) {
      // The comparison is strict: at knob 12 the mark is 20, so the tick with phase 20 stays
      // silent.
      EXPECT_EQ((mask >> k) & 1u, 20 * k < chop.fields().chopMark) << "knob " << knob << ", " << k;
    }
    EXPECT_EQ(mask >> 6, 0u) << "six ticks a cycle";
  }
}

struct PulseRow {
  std::int16_t firstKnob;
  std::int16_t lastKnob;
  std::int16_t chopRate;
};

class ChopPulseRate : public ::testing::TestWithParam<PulseRow> {};

TEST_P(ChopPulseRate, EveryKnobValueGivesItsRateAndAnExactCycle) {
  const PulseRow& row = GetParam();
  for (std::int16_t knob = row.firstKnob; knob <= row.lastKnob; ++knob) {
    Chop chop;
    chop.pulseChanged(knob);
    EXPECT_EQ(chop.fields().chopRate, row.chopRate) << "knob " << knob;
    // The tick follows from the rounded rate, not from the knob: both 28 and 32 give 5 Hz and a
    // cycle of 0.2 s.
    EXPECT_DOUBLE_EQ(chop.gate().tickSeconds * kGateTicksPerCycle, 1.0 / row.chopRate)
        << "knob " << knob;
  }
}

// Halves round to even, so between the ends of the range even rates hold seven knob values and odd
// ones five: 15 / 6 = 2.5 stays at 2, while 21 / 6 = 3.5 goes up to 4.
INSTANTIATE_TEST_SUITE_P(
    Table, ChopPulseRate,
    ::testing::Values(PulseRow{0, 8, 1}, PulseRow{9, 15, 2}, PulseRow{16, 20, 3},
                      PulseRow{21, 27, 4}, PulseRow{28, 32, 5}, PulseRow{33, 39, 6},
                      PulseRow{40, 44, 7}, PulseRow{45, 51, 8}, PulseRow{52, 56, 9},
                      PulseRow{57, 63, 10}, PulseRow{64, 68, 11}, PulseRow{69, 75, 12},
                      PulseRow{76, 80, 13}, PulseRow{81, 87, 14}, PulseRow{88, 92, 15},
                      PulseRow{93, 99, 16}, PulseRow{100, 100, 17}));

struct CaptionCase {
  std::int16_t knob;
  const char* caption;
};

class ChopMarkCaption : public ::testing::TestWithParam<CaptionCase> {};

// The share of the cycle that sounds, with a blank for the sign: knob 1 sounds one tick of six,
// knob 49 to 60 five of six, and only from 61 on the whole cycle.
TEST_P(ChopMarkCaption, ShowsTheShareOfTheCycleThatSounds) {
  Chop chop;
  EXPECT_EQ(chop.markChanged(GetParam().knob), GetParam().caption);
}

// The percentage comes from the sounding ticks: knob 48 has a mark of 80 but opens four ticks of
// six, 66.7 rounded to 67.
INSTANTIATE_TEST_SUITE_P(Table, ChopMarkCaption,
                         ::testing::Values(CaptionCase{30, " 50 %"}, CaptionCase{0, " 0 %"},
                                           CaptionCase{1, " 17 %"}, CaptionCase{48, " 67 %"},
                                           CaptionCase{49, " 83 %"}, CaptionCase{60, " 83 %"},
                                           CaptionCase{61, " 100 %"}, CaptionCase{100, " 100 %"}));

class ChopPulseCaption : public ::testing::TestWithParam<CaptionCase> {};

// Knob value by six in whole hertz, halves to even, and never below the 1 Hz the gate runs at.
TEST_P(ChopPulseCaption, ShowsThePulseRateThatSounds) {
  Chop chop;
  const std::string caption = chop.pulseChanged(GetParam().knob);
  EXPECT_EQ(caption, GetParam().caption);
  EXPECT_EQ(std::to_string(chop.fields().chopRate) + " Hz", caption);
}

INSTANTIATE_TEST_SUITE_P(Table, ChopPulseCaption,
                         ::testing::Values(CaptionCase{30, "5 Hz"}, CaptionCase{0, "1 Hz"},
                                           CaptionCase{3, "1 Hz"}, CaptionCase{9, "2 Hz"},
                                           CaptionCase{15, "2 Hz"}, CaptionCase{16, "3 Hz"},
                                           CaptionCase{99, "16 Hz"}, CaptionCase{100, "17 Hz"}));

}  // namespace
}  // namespace vexa::chop_tests
