// The controls without a mouse: keys and the wheel turn a focused knob through the same path
// as a drag step; Space works a focused switch or lamp like a click.
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include "controls/DialStep.h"
#include "controls/LED.h"
#include "controls/kyDial.h"
#include "controls/kySwitch.h"

namespace vexa {
namespace {

struct KeyCase {
  const char* name;
  qint16 from;
  int key;
  std::optional<qint16> to;
  // A stepped knob's neighbouring positions set the same quantity (one for each tenth of its
  // travel here): an arrow goes on to the nearest position that sets another one, or to the end
  // where none does.
  bool stepped = false;
};

class DialKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DialKeys, StepsAndLimits) {
  const DialQuantity tenths = [](qint16 position) { return std::min(position / 10, 9); };
  const KeyCase& c = GetParam();
  EXPECT_EQ(dialKeyStep(c.from, c.key, c.stepped ? tenths : DialQuantity{}), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DialKeys,
    ::testing::Values(KeyCase{"UpOneStep", 50, Qt::Key_Up, 51},
                      KeyCase{"RightOneStep", 50, Qt::Key_Right, 51},
                      KeyCase{"DownOneStep", 50, Qt::Key_Down, 49},
                      KeyCase{"LeftOneStep", 50, Qt::Key_Left, 49},
                      KeyCase{"PageUpTen", 50, Qt::Key_PageUp, 60},
                      KeyCase{"PageDownTen", 50, Qt::Key_PageDown, 40},
                      KeyCase{"PageUpStopsAtTheTop", 95, Qt::Key_PageUp, 100},
                      KeyCase{"PageDownStopsAtTheBottom", 5, Qt::Key_PageDown, 0},
                      KeyCase{"UpAtTheTopStays", 100, Qt::Key_Up, 100},
                      KeyCase{"HomeIsZero", 37, Qt::Key_Home, 0},
                      KeyCase{"EndIsHundred", 37, Qt::Key_End, 100},
                      KeyCase{"OtherKeysDoNothing", 37, Qt::Key_A, std::nullopt},
                      KeyCase{"SpaceDoesNothing", 37, Qt::Key_Space, std::nullopt},
                      KeyCase{"SteppedUpToTheNextTenth", 52, Qt::Key_Up, 60, true},
                      KeyCase{"SteppedDownToTheTenthBelow", 52, Qt::Key_Down, 49, true},
                      KeyCase{"SteppedRightLikeUp", 50, Qt::Key_Right, 60, true},
                      KeyCase{"SteppedLeftFromATenthsStart", 50, Qt::Key_Left, 49, true},
                      KeyCase{"SteppedUpWithNothingNewAboveGoesToTheTop", 91, Qt::Key_Up, 100, true},
                      KeyCase{"SteppedDownAtTheBottomStays", 0, Qt::Key_Down, 0, true},
                      KeyCase{"SteppedPageUpStillTen", 52, Qt::Key_PageUp, 62, true},
                      KeyCase{"SteppedHomeStillZero", 52, Qt::Key_Home, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialKeyboard, KeysAndWheelRaiseDialChangeAndTheHandlerHasTheLastWord) {
  kyDial dial;
  dial.setValue(50);
  std::vector<int> seen;
  QObject::connect(&dial, &kyDial::DialChange, [&](qint16& nValue) {
    seen.push_back(nValue);
    if (nValue == 60) nValue = 42;  // a handler that writes the value back wins
  });
  QTest::keyClick(&dial, Qt::Key_Up);
  QTest::keyClick(&dial, Qt::Key_End);
  QTest::keyClick(&dial, Qt::Key_Home);
  QTest::keyClick(&dial, Qt::Key_PageUp);
  QTest::keyClick(&dial, Qt::Key_PageUp);
  QTest::keyClick(&dial, Qt::Key_PageUp);
  QTest::keyClick(&dial, Qt::Key_PageUp);
  QTest::keyClick(&dial, Qt::Key_PageUp);
  QTest::keyClick(&dial, Qt::Key_PageUp);
  EXPECT_EQ(seen, (std::vector<int>{51, 100, 0, 10, 20, 30, 40, 50, 60}));
  EXPECT_EQ(dial.Value(), 42);
  EXPECT_EQ(dial.cell(), dialCell(42));

  // Two notches up, then half a notch down twice (a high-resolution wheel): three turns.
  seen.clear();
  const auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(18, 18), dial.mapToGlobal(QPointF(18, 18)), {}, QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&dial, &event);
  };
  wheel(240);
  wheel(-60);
  wheel(-60);
  EXPECT_EQ(seen, (std::vector<int>{43, 44, 43}));
}

TEST(SwitchKeyboard, SpaceAndReturnToggleLikeAClick) {
  kySwitch key;
  QSignalSpy clicks(&key, &kySwitch::Click);
  QTest::keyClick(&key, Qt::Key_Space);
  EXPECT_TRUE(key.Value());
  QTest::keyClick(&key, Qt::Key_Space);
  EXPECT_FALSE(key.Value());
  QTest::keyClick(&key, Qt::Key_Return);
  EXPECT_TRUE(key.Value());
  QTest::keyClick(&key, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_TRUE(key.Value()) << "a modified Return is not a press";
  EXPECT_EQ(clicks.count(), 3);
  EXPECT_EQ(key.focusPolicy(), Qt::StrongFocus);
}

// Holding Space repeats the key; a switch or lamp changes once per press, not with every
// repeat (an effect would flip on and off audibly).
TEST(SwitchAndLampKeyboard, HeldSpaceActsOnce) {
  const auto holdSpace = [](QWidget& control) {
    for (const bool repeat : {false, true, true, true}) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
      QApplication::sendEvent(&control, &press);
    }
  };
  kySwitch key;
  QSignalSpy keyClicks(&key, &kySwitch::Click);
  holdSpace(key);
  EXPECT_TRUE(key.Value());
  EXPECT_EQ(keyClicks.count(), 1);

  LED lamp;
  lamp.setEnabledProperty(true);
  QSignalSpy lampClicks(&lamp, &LED::Click);
  holdSpace(lamp);
  EXPECT_TRUE(lamp.State());
  EXPECT_EQ(lampClicks.count(), 1);
}

TEST(LampKeyboard, SpaceTogglesOnlyAnEnabledLamp) {
  LED lamp;
  QSignalSpy clicks(&lamp, &LED::Click);
  QTest::keyClick(&lamp, Qt::Key_Space);
  EXPECT_FALSE(lamp.State()) << "a new lamp is not Enabled";
  lamp.setEnabledProperty(true);
  QTest::keyClick(&lamp, Qt::Key_Space);
  EXPECT_TRUE(lamp.State());
  EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
}  // namespace vexa
