// The frequency knob turned by real drag steps: the frequency of its curved scale, the start box
// of the sweep, the displays, the digital selector and the tone heard; and the knob following a
// frequency set with the digital selector, so its next step moves on from there.
#include <gtest/gtest.h>

#include "SignalAnalysis.h"
#include "WindowFixture.h"
#include "WindowReadings.h"

namespace vexa::frequency_knob_tests {
namespace {

using test::stepWheel;
using test::wheelDigits;
using test::WindowFixture;
using Digits = std::array<int, 5>;

constexpr int kRate = 48000;

struct KnobCase {
  const char* name;
  qint16 from;  // set by assignment before the drag
  bool clockwise;
  qint16 position;  // after one drag step
  float frequency;  // 1 + 22.049 v log2(1 + v / 100), rounded once to single precision
  const char* startBox;
  double shown;  // LCDDisplay1, one decimal
  Digits wheels;
};

void PrintTo(const KnobCase& c, std::ostream* os) { *os << c.name; }

class FrequencyKnob : public ::testing::TestWithParam<KnobCase> {
 protected:
  WindowFixture w;
};

TEST_P(FrequencyKnob, OneStepSetsTheFrequencyOfItsScale) {
  const KnobCase& c = GetParam();
  const Form& f = w.form();
  WindowFixture::click(f.bttnOnOff[1]);
  f.ctDial1->setValue(c.from);
  w.turn(f.ctDial1, 1, c.clockwise);

  EXPECT_EQ(f.ctDial1->Value(), c.position);
  EXPECT_EQ(w.state().frequency, c.frequency) << "the full value, not the tenth shown";
  EXPECT_EQ(f.txtSweep[0]->text().toStdString(), c.startBox);
  EXPECT_DOUBLE_EQ(f.LCDDisplay1->Value(), c.shown);
  EXPECT_EQ(wheelDigits(f), c.wheels);

  // Three seconds of the tone fitted at the full frequency: a tone off by even a tenth of a
  // cycle over that time (the 2205.9 Hz loop alone sounds 2205.86 Hz) would fit far weaker.
  const auto heard = w.listen(3 * kRate);
  EXPECT_NEAR(test::amplitudeAt(heard, kRate, c.frequency), 0.5 * 127.5 / 128, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, FrequencyKnob,
    ::testing::Values(
        KnobCase{"Position0", 1, false, 0, 1.0f, "1", 1.0, {0, 0, 0, 1, 0}},
        KnobCase{"Position10", 11, false, 10, 31.318151473999023f, "31.31815", 31.3,
                 {0, 0, 3, 1, 3}},
        KnobCase{"Position100", 99, true, 100, 2205.89990234375f, "2205.9", 2205.9,
                 {2, 2, 0, 5, 9}},
        KnobCase{"StopsAtTheTop", 100, true, 100, 2205.89990234375f, "2205.9", 2205.9,
                 {2, 2, 0, 5, 9}},
        KnobCase{"StopsAtTheBottom", 0, false, 0, 1.0f, "1", 1.0, {0, 0, 0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrequencyKnobAtOneHertz, HoldsOneCycleAtTheSampleRate) {
  WindowFixture w;
  w.form().ctDial1->setValue(1);
  w.turn(w.form().ctDial1, 1, false);
  ASSERT_EQ(w.state().frequency, 1.0f);
  EXPECT_EQ(w.buffer().byteCount(), 48000);
}

// The selector brings the tone back to 1000 Hz after the knob went to the bottom; the knob
// follows to the scale value nearest to it (position 64, 1008.1 Hz), and its next step goes on
// to position 65 (1036.4 Hz), not to the neighbour of where the knob was left.
TEST(FrequencyKnobFollows, TheSelectorAndMovesOnFromThere) {
  WindowFixture w;
  const Form& f = w.form();
  WindowFixture::click(f.bttnOnOff[1]);
  f.ctDial1->setValue(1);
  w.turn(f.ctDial1, 1, false);
  ASSERT_EQ(w.state().frequency, 1.0f);
  ASSERT_EQ(f.ctDial1->Value(), 0);

  stepWheel(f.scrThousands, 1);  // 1001 Hz
  stepWheel(f.scrUnits, -1);     // 1000 Hz
  ASSERT_EQ(w.state().frequency, 1000.0f);
  EXPECT_EQ(f.ctDial1->Value(), 64);
  EXPECT_NEAR(test::measureFrequency(w.listen(), kRate), 1000.0, 0.05);

  w.turn(f.ctDial1, 1, true);
  EXPECT_EQ(f.ctDial1->Value(), 65);
  EXPECT_EQ(w.state().frequency, 1036.4273681640625f);
  EXPECT_EQ(f.txtSweep[0]->text(), "1036.427");
  EXPECT_NEAR(test::measureFrequency(w.listen(), kRate), 1036.45, 0.05);
}

// Above the top of the scale the knob stands at 100; a step back goes to position 99.
TEST(FrequencyKnobFollows, StandsAtTheTopAboveTheScale) {
  WindowFixture w;
  const Form& f = w.form();
  stepWheel(f.scrThousands, 2);
  ASSERT_EQ(w.state().frequency, 3000.0f);
  EXPECT_EQ(f.ctDial1->Value(), 100);

  w.turn(f.ctDial1, 1, false);
  EXPECT_EQ(f.ctDial1->Value(), 99);
  EXPECT_EQ(w.state().frequency, 2168.065673828125f);
}

}  // namespace
}  // namespace vexa::frequency_knob_tests
