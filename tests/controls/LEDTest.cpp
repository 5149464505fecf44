/*
 * Checks a small lamp widget that flips between an off and an on picture when clicked. Clicks are
 * sent as real mouse events, and the outcome is read from the state, the resource path of the
 * shown picture and the emitted signals. A click counts once the Enabled property is true; the
 * lamp then changes state and picture before it raises Click. Loading stored properties is a
 * separate path that changes the values but leaves the picture and the widget's own enabled flag
 * as they were.
 */
#include "controls/LED.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "ShowsPicture.h"

namespace vexa::led_tests {
namespace {

// Only the paths are kept at namespace scope. A QPixmap needs a running QGuiApplication, so
// pictures are loaded inside the tests.
const QString kOff = ":/led/off.png";
const QString kOn = ":/led/on.png";

class LedTest : public ::testing::Test {
 protected:
  LedTest() { lamp.initProperties(); }

  // The point (6, 5) is near the middle of the 12 by 11 pixel lamp.
  void click() { QTest::mouseClick(&lamp, Qt::LeftButton, Qt::NoModifier, {6, 5}); }

  LED lamp;
};

TEST_F(LedTest, ANewLampIsOffAndIgnoresClicks) {
  QSignalSpy clicks(&lamp, &LED::Click);
  click();
  EXPECT_FALSE(lamp.Enabled());
  EXPECT_FALSE(lamp.State());
  EXPECT_EQ(lamp.shownPicture(), kOff);
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(LedTest, AnEnabledLampFlipsOnEachClickAndThenRaisesClick) {
  lamp.setEnabledProperty(true);
  // Created after Enabled is written, so the count of 2 below covers just the two state changes.
  QSignalSpy changed(&lamp, &LED::propertyChanged);
  std::vector<std::pair<bool, QString>> seenInClick;
  // Records what a handler sees during the signal: state and picture must both be new by then, not
  // updated after Click returns.
  QObject::connect(&lamp, &LED::Click,
                   [&] { seenInClick.emplace_back(lamp.State(), lamp.shownPicture()); });

  click();
  click();

  const std::vector<std::pair<bool, QString>> expected{{true, kOn}, {false, kOff}};
  EXPECT_EQ(seenInClick, expected);
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed.front().front().toString(), "State");
}

TEST_F(LedTest, OnlyALeftClickOnTheLampCounts) {
  lamp.setEnabledProperty(true);
  QSignalSpy clicks(&lamp, &LED::Click);
  QTest::mouseClick(&lamp, Qt::RightButton, Qt::NoModifier, {6, 5});
  QTest::mousePress(&lamp, Qt::LeftButton, Qt::NoModifier, {6, 5});
  // The lamp is 12 pixels wide, so x = 30 lies outside it and the press must not become a click.
  QTest::mouseRelease(&lamp, Qt::LeftButton, Qt::NoModifier, {30, 5});  // dragged off it
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_FALSE(lamp.State());
}

TEST_F(LedTest, WritingEnabledFalseMakesTheLampDeafUntilItIsWrittenTrue) {
  lamp.setEnabledProperty(true);
  lamp.setEnabledProperty(false);
  // Writing the property also switches QWidget's enabled flag, which loading does not do.
  EXPECT_FALSE(lamp.isEnabled());
  QSignalSpy clicks(&lamp, &LED::Click);
  click();
  EXPECT_EQ(clicks.count(), 0);

  lamp.setEnabledProperty(true);
  EXPECT_TRUE(lamp.isEnabled());
  click();
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_TRUE(lamp.State());
}

TEST_F(LedTest, WritingStateShowsTheLampAtOnceWithoutClick) {
  QSignalSpy clicks(&lamp, &LED::Click);
  lamp.setState(true);
  EXPECT_EQ(lamp.shownPicture(), kOn);
  lamp.setState(false);
  EXPECT_EQ(lamp.shownPicture(), kOff);
  EXPECT_EQ(clicks.count(), 0);
}

// A setter call and the property name it must report; the name can differ from the setter's, as
// setEnabledProperty reports "Enabled".
struct Write {
  const char* reported;
  std::function<void(LED&)> write;
};

void PrintTo(const Write& write, std::ostream* os) {
  *os << write.reported;
}

class LedWrite : public LedTest, public ::testing::WithParamInterface<Write> {};

TEST_P(LedWrite, TellsTheHostWhichPropertyChanged) {
  // The spy starts after initProperties has run in the fixture, so exactly one report is expected
  // from the write.
  QSignalSpy changed(&lamp, &LED::propertyChanged);
  GetParam().write(lamp);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.front().front().toString(), GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(
    Properties, LedWrite,
    ::testing::Values(Write{"BackColor", [](LED& l) { l.setBackColor(0x00FF00); }},
                      Write{"ForeColor", [](LED& l) { l.setForeColor(0x0000FF); }},
                      Write{"Enabled", [](LED& l) { l.setEnabledProperty(true); }},
                      Write{"Font", [](LED& l) { l.setFontProperty(QFont("Serif", 12)); }},
                      Write{"BackStyle", [](LED& l) { l.setBackStyle(1); }},
                      Write{"BorderStyle", [](LED& l) { l.setBorderStyle(1); }},
                      Write{"State", [](LED& l) { l.setState(true); }}));

TEST_F(LedTest, StaysTwelveByElevenPixels) {
  EXPECT_EQ(lamp.size(), QSize(12, 11));
  lamp.resize(40, 40);
  EXPECT_EQ(lamp.size(), QSize(12, 11));
}

TEST_F(LedTest, LoadingTheStoredFormEnablesClicks) {
  PropertyBag stored;
  // Stored booleans are 16-bit, with -1 for true. The lower-case key also relies on the bag
  // matching names without regard to case.
  stored.setValue("enabled", QVariant::fromValue<qint16>(-1));
  stored.setValue("font", QFont("Serif", 8));
  lamp.readProperties(stored);
  EXPECT_TRUE(lamp.Enabled());
  EXPECT_EQ(lamp.Font(), QFont("Serif", 8));
  click();
  EXPECT_TRUE(lamp.State());
}

TEST_F(LedTest, LoadingTouchesNeitherThePictureNorTheWidgetsEnabledState) {
  // Turns the widget's own flag on, so that the load below, which holds no Enabled key, has
  // something it could wrongly switch off.
  lamp.setEnabledProperty(true);
  PropertyBag stored;
  stored.setValue("State", QVariant::fromValue<qint16>(-1));
  lamp.readProperties(stored);
  EXPECT_TRUE(lamp.State());
  EXPECT_EQ(lamp.shownPicture(), kOff);
  // The absent key resets the property to false while isEnabled stays true: the two flags can
  // differ after a load.
  EXPECT_FALSE(lamp.Enabled());
  EXPECT_TRUE(lamp.isEnabled());
}

TEST_F(LedTest, SavesInOrderAndLoadsIntoANewLampTheSameProperties) {
  PropertyBag bag;
  lamp.writeProperties(bag);
  // A new lamp has default values throughout, and defaults are not stored.
  EXPECT_TRUE(bag.keys().isEmpty());

  // Each value differs from its default, otherwise its key would be missing from the list below.
  lamp.setBackColor(7);
  lamp.setForeColor(8);
  lamp.setEnabledProperty(true);
  lamp.setFontProperty(QFont("Serif", 14));
  lamp.setBackStyle(1);
  lamp.setBorderStyle(1);
  lamp.setState(true);
  lamp.writeProperties(bag);
  EXPECT_EQ(bag.keys(), (QStringList{"BackColor", "ForeColor", "Enabled", "Font", "BackStyle",
                                     "BorderStyle", "State"}));

  // initProperties is not called here, so the values checked come from loading the bag.
  LED copy;
  copy.readProperties(bag);
  EXPECT_EQ(copy.BackColor(), 7);
  EXPECT_EQ(copy.ForeColor(), 8);
  EXPECT_TRUE(copy.Enabled());
  EXPECT_EQ(copy.Font(), QFont("Serif", 14));
  EXPECT_EQ(copy.BackStyle(), 1);
  EXPECT_EQ(copy.BorderStyle(), 1);
  EXPECT_TRUE(copy.State());
}

TEST_F(LedTest, DrawsTheLampItShows) {
  const QImage on = QPixmap(kOn).toImage();
  // A missing resource would make showsPicture return false as well; stopping here names the real
  // cause.
  ASSERT_FALSE(on.isNull()) << "the lamp pictures are embedded";
  lamp.setState(true);
  EXPECT_TRUE(test::showsPicture(lamp.grab().toImage(), {0, 0}, on));
}

}  // namespace
}  // namespace vexa::led_tests
