#include "effects/Chop.h"

#include <gtest/gtest.h>

#include "audio/AudioFormat.h"

namespace vexa {
namespace {

constexpr std::int32_t kAttenuation = -2000;  // -20 dB, told apart from full volume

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
    Chop chop;
    chop.markChanged(knob);
    if (knob == row.firstKnob) {
      EXPECT_EQ(chop.fields().chopMark, row.firstMark);
    }
    if (knob == row.lastKnob) {
      EXPECT_EQ(chop.fields().chopMark, row.lastMark);
    }
    chop.start();

    // Play two cycles as the buffer would hear them, counting the second.
    std::int32_t volume = kVolumeFull;
    int markTicks = 0;
    int volumeCalls = 0;
    for (int tick = 1; tick <= 12; ++tick) {
      const std::optional<std::int32_t> set = chop.tick(kAttenuation);
      if (set) volume = *set;
      if (tick == 1) {
        EXPECT_TRUE(set.has_value()) << "knob " << knob;
      }
      if (tick > 6) {
        markTicks += volume == kAttenuation ? 1 : 0;
        volumeCalls += set ? 1 : 0;
      }
      EXPECT_TRUE(volume == kAttenuation || volume == kVolumeSilent);
    }
    EXPECT_EQ(markTicks, row.markTicks) << "knob " << knob;
    const bool gated = row.markTicks > 0 && row.markTicks < 6;
    EXPECT_EQ(volumeCalls, gated ? 2 : 0) << "knob " << knob;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ChopMarkShare,
                         ::testing::Values(MarkRow{0, 0, 0, 0, 0}, MarkRow{1, 12, 2, 20, 1},
                                           MarkRow{13, 24, 22, 40, 2}, MarkRow{25, 36, 42, 60, 3},
                                           MarkRow{37, 48, 62, 80, 4}, MarkRow{49, 60, 82, 100, 5},
                                           MarkRow{61, 100, 102, 167, 6}));

TEST(ChopMarkMask, MarksTheTicksTheChopSoundsInEveryCycle) {
  for (std::int16_t knob = 0; knob <= 100; ++knob) {
    Chop chop;
    chop.markChanged(knob);
    const std::uint8_t mask = chopMarkMask(chop.fields().chopMark);
    chop.start();
    // Tick j (1 to 6) begins interval j % 6 of the cycle; six ticks bring the phase round to
    // where chop started.
    std::int32_t volume = kVolumeFull;
    for (int j = 1; j <= 6; ++j) {
      if (const auto set = chop.tick(kAttenuation)) volume = *set;
      const bool marked = (mask >> (j % 6)) & 1u;
      EXPECT_EQ(marked, volume == kAttenuation) << "knob " << knob << ", tick " << j;
    }
  }
}

struct PulseRow {
  std::int16_t firstKnob;
  std::int16_t lastKnob;
  std::int16_t chopRate;
  std::int32_t intervalMs;
};

class ChopPulseRate : public ::testing::TestWithParam<PulseRow> {};

TEST_P(ChopPulseRate, EveryKnobValueGivesItsRateAndInterval) {
  const PulseRow& row = GetParam();
  for (std::int16_t knob = row.firstKnob; knob <= row.lastKnob; ++knob) {
    Chop chop;
    EXPECT_EQ(chop.pulseChanged(knob).intervalMs, row.intervalMs) << "knob " << knob;
    EXPECT_EQ(chop.fields().chopRate, row.chopRate) << "knob " << knob;
    EXPECT_EQ(chop.start(), row.intervalMs) << "knob " << knob;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChopPulseRate,
    ::testing::Values(PulseRow{0, 8, 1, 167}, PulseRow{9, 15, 2, 83}, PulseRow{16, 20, 3, 56},
                      PulseRow{21, 27, 4, 42}, PulseRow{28, 32, 5, 33}, PulseRow{33, 39, 6, 28},
                      PulseRow{40, 44, 7, 24}, PulseRow{45, 51, 8, 21}, PulseRow{52, 56, 9, 19},
                      PulseRow{57, 63, 10, 17}, PulseRow{64, 68, 11, 15}, PulseRow{69, 75, 12, 14},
                      PulseRow{76, 80, 13, 13}, PulseRow{81, 87, 14, 12}, PulseRow{88, 92, 15, 11},
                      PulseRow{93, 99, 16, 10}, PulseRow{100, 100, 17, 10}));

struct CaptionCase {
  std::int16_t knob;
  const char* caption;
};

class ChopMarkCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(ChopMarkCaption, ShowsTheMarkShareWithABlankForTheSign) {
  Chop chop;
  EXPECT_EQ(chop.markChanged(GetParam().knob), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Table, ChopMarkCaption,
                         ::testing::Values(CaptionCase{30, " 50 %"}, CaptionCase{0, " 0 %"},
                                           CaptionCase{1, " 2 %"}, CaptionCase{60, " 100 %"},
                                           CaptionCase{61, " 100 %"}, CaptionCase{100, " 100 %"}));

class ChopPulseCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(ChopPulseCaption, ShowsKnobValueBySixInWholeHertzHalvesToEven) {
  Chop chop;
  EXPECT_EQ(chop.pulseChanged(GetParam().knob).caption, GetParam().caption);
}

// Knob 3 reads "0 Hz" although the rate is raised to 1.
INSTANTIATE_TEST_SUITE_P(Table, ChopPulseCaption,
                         ::testing::Values(CaptionCase{30, "5 Hz"}, CaptionCase{0, "0 Hz"},
                                           CaptionCase{3, "0 Hz"}, CaptionCase{9, "2 Hz"},
                                           CaptionCase{15, "2 Hz"}, CaptionCase{16, "3 Hz"},
                                           CaptionCase{99, "16 Hz"}, CaptionCase{100, "17 Hz"}));

// Mark 50 (knob 30): phases 20, 40 and 0 sound, 60, 80 and 100 are silent.
class ChopGate : public ::testing::Test {
 protected:
  void SetUp() override {
    chop.markChanged(30);
    chop.pulseChanged(30);
    chop.start();
  }
  Chop chop;
};

TEST_F(ChopGate, TheMarkPlaysAtTheAttenuationSelectedWhenItBegins) {
  EXPECT_EQ(chop.tick(-1000), -1000);
  EXPECT_EQ(chop.tick(-3000), std::nullopt);  // still the mark: the switch set it already
  EXPECT_EQ(chop.tick(-3000), kVolumeSilent);
  for (int tick = 4; tick <= 5; ++tick) EXPECT_EQ(chop.tick(-3000), std::nullopt) << tick;
  EXPECT_EQ(chop.tick(-3000), -3000);  // phase 0
}

TEST_F(ChopGate, VolumeFollowsTheGateAndItsAbsence) {
  EXPECT_EQ(chop.volume(kAttenuation), kAttenuation);  // started, no tick yet
  chop.tick(kAttenuation);
  EXPECT_EQ(chop.volume(-1000), -1000);  // mark
  chop.tick(kAttenuation);
  chop.tick(kAttenuation);
  EXPECT_EQ(chop.volume(-1000), kVolumeSilent);  // space
  EXPECT_EQ(chop.stop(-1000), -1000);            // off in the space: back to the attenuation
  EXPECT_EQ(chop.volume(-1000), -1000);
}

TEST_F(ChopGate, SwitchedOnAgainTheFirstTickSetsTheVolume) {
  chop.tick(kAttenuation);  // mark
  chop.stop(kAttenuation);
  chop.start();
  EXPECT_EQ(chop.fields().chopPhase, 0);
  EXPECT_EQ(chop.tick(kAttenuation), kAttenuation);  // mark again, still set
}

}  // namespace
}  // namespace vexa
