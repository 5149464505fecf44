// The digital selector worked through its five wheels: the frequency they compose, the start box
// of the sweep, the digit boxes with their blanking, the displays and the tone that plays; and
// the wheels following a frequency set elsewhere.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ManualRefresh.h"
#include "SignalAnalysis.h"
#include "WindowFixture.h"
#include "WindowReadings.h"

namespace vexa::digital_selector_tests {
namespace {

using test::stepWheel;
using test::wheelBoxes;
using test::wheelDigits;
using test::WindowFixture;
using Digits = std::array<int, 5>;
using Boxes = std::array<std::string, 5>;

enum Wheel { Thousands, Hundreds, Tens, Units, Tenths };

constexpr int kRate = 48000;

TEST(DigitalSelectorStart, StandsAt1000WithTheStartBoxFilled) {
  WindowFixture w;
  const Form& f = w.form();
  EXPECT_EQ(wheelDigits(f), (Digits{1, 0, 0, 0, 0}));
  EXPECT_EQ(wheelBoxes(f), (Boxes{" 1", " 0", " 0", " 0", " 0"}));
  EXPECT_EQ(w.state().frequency, 1000.0f);
  EXPECT_EQ(f.txtSweep[0]->text(), "1000");
  for (QScrollBar* wheel : test::wheelsOf(f)) {
    // Every wheel runs from 9 at the top to 0 at the bottom, holding minus its digit.
    EXPECT_EQ(wheel->minimum(), -9);
    EXPECT_EQ(wheel->maximum(), 0);
  }
}

// --- Turning wheels --------------------------------------------------------------------------

struct WheelTurn {
  Wheel wheel;
  int steps;  // up (raising the digit) when positive
};

struct SelectorCase {
  const char* name;
  std::vector<WheelTurn> turns;  // from 1000.0 Hz, in order
  float frequency;               // composed and stored
  const char* startBox;
  Digits wheels;
  Boxes boxes;
  double shown;  // LCDDisplay1: the last tone built
  double heard;  // the tone that plays
};

void PrintTo(const SelectorCase& c, std::ostream* os) { *os << c.name; }

class SelectorWheels : public ::testing::TestWithParam<SelectorCase> {
 protected:
  WindowFixture w;
};

TEST_P(SelectorWheels, ComposeTheFrequencyAndRebuildTheTone) {
  const SelectorCase& c = GetParam();
  const Form& f = w.form();
  WindowFixture::click(f.bttnOnOff[1]);
  const auto wheels = test::wheelsOf(f);
  for (const WheelTurn& t : c.turns) stepWheel(wheels[t.wheel], t.steps);

  EXPECT_EQ(w.state().frequency, c.frequency);
  EXPECT_EQ(f.txtSweep[0]->text().toStdString(), c.startBox);
  EXPECT_EQ(wheelDigits(f), c.wheels);
  EXPECT_EQ(wheelBoxes(f), c.boxes);
  EXPECT_DOUBLE_EQ(f.LCDDisplay1->Value(), c.shown);
  EXPECT_NEAR(test::measureFrequency(w.listen(), kRate), c.heard, c.heard * 1e-4);
}

// All at 0 would compose 0 Hz: that turn is refused and the wheels show the tone that plays.
// A box blanks only when its own wheel changes: the hundreds box still shows 0 after the
// thousands went to 0, and blanks once its own wheel went up and back to 0.
INSTANTIATE_TEST_SUITE_P(
    Turns, SelectorWheels,
    ::testing::Values(
        SelectorCase{"AllNines",
                     {{Thousands, 8}, {Hundreds, 9}, {Tens, 9}, {Units, 9}, {Tenths, 9}},
                     9999.9f, "9999.9", {9, 9, 9, 9, 9}, {" 9", " 9", " 9", " 9", " 9"},
                     9999.9, 9999.87},
        SelectorCase{"TenthsUpAt440",
                     {{Hundreds, 4}, {Tens, 4}, {Thousands, -1}, {Tenths, 5}},
                     440.5f, "440.5", {0, 4, 4, 0, 5}, {"", " 4", " 4", " 0", " 5"}, 440.5,
                     440.5},
        SelectorCase{"AllZerosAreRefused", {{Thousands, -1}}, 1000.0f, "1000", {1, 0, 0, 0, 0},
                     {" 1", " 0", " 0", " 0", " 0"}, 1000.0, 1000.0},
        SelectorCase{"HundredsBlankAfterTheirOwnTurn",
                     {{Thousands, 1}, {Hundreds, 1}, {Tens, 9}, {Units, 9}, {Thousands, -2},
                      {Hundreds, -1}},
                     99.0f, "99", {0, 0, 9, 9, 0}, {"", "", " 9", " 9", " 0"}, 99.0, 99.0},
        SelectorCase{"NineGoesNoFurtherAndDoesNotCarry", {{Units, 9}, {Units, 1}}, 1009.0f,
                     "1009", {1, 0, 0, 9, 0}, {" 1", " 0", " 0", " 9", " 0"}, 1009.0, 1009.0},
        SelectorCase{"ZeroGoesNoLower", {{Tenths, -1}, {Tens, -1}}, 1000.0f, "1000",
                     {1, 0, 0, 0, 0}, {" 1", " 0", " 0", " 0", " 0"}, 1000.0, 1000.0},
        SelectorCase{"SeveralWheels", {{Thousands, 1}, {Hundreds, 2}, {Tenths, 3}}, 2200.3f,
                     "2200.3", {2, 2, 0, 0, 3}, {" 2", " 2", " 0", " 0", " 3"}, 2200.3, 2200.3}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The arrows as clicked -------------------------------------------------------------------

struct ArrowCase {
  const char* name;
  bool upper;  // the arrow at the top of the wheel, or the one at the bottom
  int digit;   // the units digit after one click, from 5
};

void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

class SelectorArrows : public ::testing::TestWithParam<ArrowCase> {
 protected:
  WindowFixture w;
};

// The wheel shows 9 at the top and 0 at the bottom, so its upper arrow raises the digit.
TEST_P(SelectorArrows, UpperArrowRaisesLowerArrowLowers) {
  const ArrowCase& c = GetParam();
  QScrollBar* units = w.form().scrUnits;
  stepWheel(units, 5);
  ASSERT_EQ(w.state().frequency, 1005.0f);

  const QPoint at(units->width() / 2, c.upper ? 3 : units->height() - 3);
  QTest::mouseClick(units, Qt::LeftButton, {}, at);
  EXPECT_EQ(wheelDigit(*units), c.digit);
  EXPECT_EQ(w.state().frequency, 1000.0f + static_cast<float>(c.digit));
  EXPECT_EQ(w.form().txtUnits->text().toStdString(), " " + std::to_string(c.digit));
}

INSTANTIATE_TEST_SUITE_P(Arrows, SelectorArrows,
                         ::testing::Values(ArrowCase{"Upper", true, 6},
                                           ArrowCase{"Lower", false, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Dragging a thumb ----------------------------------------------------------------------

TEST(SelectorThumbDrag, ChangesTheFrequencyOnceOnRelease) {
  WindowFixture w;
  QScrollBar* tens = w.form().scrTens;
  QSignalSpy startBoxChanges(w.form().txtSweep[0], &QLineEdit::textChanged);

  // What the scroll bar does while its thumb is dragged: the slider is down and its position
  // moves; with tracking off the value follows only on release.
  tens->setSliderDown(true);
  for (int digit : {1, 2, 3, 4, 5}) tens->setSliderPosition(-digit);
  EXPECT_EQ(w.state().frequency, 1000.0f) << "nothing changes during the drag";
  EXPECT_EQ(startBoxChanges.count(), 0);
  EXPECT_DOUBLE_EQ(w.form().LCDDisplay1->Value(), 1000.0);

  tens->setSliderDown(false);
  EXPECT_EQ(w.state().frequency, 1050.0f);
  EXPECT_EQ(startBoxChanges.count(), 1) << "one composition, on release";
  EXPECT_EQ(w.form().txtSweep[0]->text(), "1050");
  EXPECT_DOUBLE_EQ(w.form().LCDDisplay1->Value(), 1050.0);
  EXPECT_EQ(wheelDigits(w.form()), (Digits{1, 0, 5, 0, 0}));
}

// --- Following a frequency set elsewhere -----------------------------------------------------

struct ShownCase {
  const char* name;
  float frequency;
  Digits wheels;
  double shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class SelectorShows : public ::testing::TestWithParam<ShownCase> {
 protected:
  WindowFixture w;
};

// Only a sweep's end reaches frequencies the wheels cannot compose: a one-step sweep ends on it.
TEST_P(SelectorShows, TheFrequencyOfARebuildRoundedToATenth) {
  const ShownCase& c = GetParam();
  test::ManualRefresh display(w.window);
  w.window.route()(&Generator::startSweep, c.frequency, c.frequency, 1000);
  w.segment(4800);  // the step's 100 ms on the output's clock
  display.refresh();
  ASSERT_FALSE(w.window.generator().sweep().running());
  EXPECT_EQ(wheelDigits(w.form()), c.wheels);
  EXPECT_EQ(w.state().frequency, c.frequency) << "showing it leaves the frequency alone";
  EXPECT_DOUBLE_EQ(w.form().LCDDisplay1->Value(), c.shown);
}

// Only the last four integer digits and the tenths have a wheel.
INSTANTIATE_TEST_SUITE_P(
    Frequencies, SelectorShows,
    ::testing::Values(ShownCase{"TenThousand", 10000.0f, {0, 0, 0, 0, 0}, 10000.0},
                      ShownCase{"TwelveThousandAndAHalf", 12345.5f, {2, 3, 4, 5, 5}, 12345.5},
                      ShownCase{"TwoDecimals", 31.36f, {0, 0, 3, 1, 4}, 31.4},
                      ShownCase{"AFraction", 2.26f, {0, 0, 0, 2, 3}, 2.3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexa::digital_selector_tests
