/*
 * Drives a real switch widget with simulated mouse events and property calls, then reads the
 * outcome back through its getters, its signals and the picture it reports. A shared fixture gives
 * the tests a fresh switch of 113 by 24 pixels. Property writes must be announced by name, and
 * property bags carry the state out of one switch and into another. The last test renders the
 * widget and compares pixels, so the state is checked on the drawn image too.
 */
#include "controls/kySwitch.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "ShowsPicture.h"

namespace vexa::ky_switch_tests {
namespace {

const QString kOff = ":/switch/off.png";
const QString kOn = ":/switch/on.png";
// Lies within the key at the left; on the same row, x = 60 is already the caption and takes no
// click.
constexpr QPoint kOnTheKey(10, 10);

class KySwitchTest : public ::testing::Test {
 protected:
  // Qt aborts when a widget is created without a QApplication, so one must exist before the
  // fixture is built.
  KySwitchTest() {
    key.resize(113, 24);
    key.initProperties();
  }

  kySwitch key;
};

TEST_F(KySwitchTest, ANewSwitchIsOffWithItsDesignCaption) {
  EXPECT_FALSE(key.Value());
  EXPECT_FALSE(key.Enabled());
  EXPECT_EQ(key.Caption(), "0 db");
  EXPECT_EQ(key.shownPicture(), kOff);
}

TEST_F(KySwitchTest, EachClickOnTheKeyFlipsItAndThenRaisesClick) {
  std::vector<std::pair<bool, QString>> seenInClick;
  // The slot records value and picture while Click is being raised, which shows that both have
  // changed by then. The connection lives as long as key, but the lambda refers to a local vector,
  // so no click may follow once the test body has ended.
  QObject::connect(&key, &kySwitch::Click,
                   [&] { seenInClick.emplace_back(key.Value(), key.shownPicture()); });

  QTest::mouseClick(&key, Qt::LeftButton, Qt::NoModifier, kOnTheKey);
  QTest::mouseClick(&key, Qt::LeftButton, Qt::NoModifier, kOnTheKey);
  QTest::mouseClick(&key, Qt::LeftButton, Qt::NoModifier, kOnTheKey);

  const std::vector<std::pair<bool, QString>> expected{{true, kOn}, {false, kOff}, {true, kOn}};
  EXPECT_EQ(seenInClick, expected);
  EXPECT_FALSE(key.Enabled());  // a switch whose Enabled is False still toggles
}

TEST_F(KySwitchTest, ClicksBesideTheKeyOrWithTheRightButtonDoNothing) {
  QSignalSpy clicks(&key, &kySwitch::Click);
  QTest::mouseClick(&key, Qt::LeftButton, Qt::NoModifier, {60, 10});  // on the caption
  QTest::mouseClick(&key, Qt::RightButton, Qt::NoModifier, kOnTheKey);
  // Press and release are sent apart because a click needs both on the key: pressing at x = 10 and
  // letting go at x = 60 leaves the value as it was.
  QTest::mousePress(&key, Qt::LeftButton, Qt::NoModifier, kOnTheKey);
  QTest::mouseRelease(&key, Qt::LeftButton, Qt::NoModifier, {60, 10});  // dragged off the key
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_FALSE(key.Value());
}

TEST_F(KySwitchTest, WritingValueShowsItsPictureAtOnceWithoutClick) {
  QSignalSpy clicks(&key, &kySwitch::Click);
  key.setValue(true);
  EXPECT_EQ(key.shownPicture(), kOn);
  key.setValue(true);
  EXPECT_EQ(key.shownPicture(), kOn);
  key.setValue(false);
  EXPECT_EQ(key.shownPicture(), kOff);
  EXPECT_EQ(clicks.count(), 0);
}

struct Write {
  const char* reported;
  std::function<void(kySwitch&)> write;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Write.
void PrintTo(const Write& write, std::ostream* os) {
  *os << write.reported;
}

class KySwitchWrite : public KySwitchTest, public ::testing::WithParamInterface<Write> {};

TEST_P(KySwitchWrite, TellsTheHostWhichPropertyChanged) {
  QSignalSpy changed(&key, &kySwitch::propertyChanged);
  GetParam().write(key);
  // One write must give one signal, not two. The assertion stops the test here because front() on
  // an empty list is undefined.
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.front().front().toString(), GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(
    Properties, KySwitchWrite,
    ::testing::Values(Write{"BackColor", [](kySwitch& s) { s.setBackColor(0x00FF00); }},
                      Write{"ForeColor", [](kySwitch& s) { s.setForeColor(0x0000FF); }},
                      Write{"Enabled", [](kySwitch& s) { s.setEnabledProperty(true); }},
                      Write{"Font", [](kySwitch& s) { s.setFontProperty(QFont("Serif", 12)); }},
                      Write{"BackStyle", [](kySwitch& s) { s.setBackStyle(1); }},
                      Write{"BorderStyle", [](kySwitch& s) { s.setBorderStyle(1); }},
                      Write{"value", [](kySwitch& s) { s.setValue(true); }},
                      Write{"Caption", [](kySwitch& s) { s.setCaption("+10 db"); }}));

TEST_F(KySwitchTest, StaysTwentyFourPixelsHighAtAnyWidth) {
  key.resize(254, 80);
  EXPECT_EQ(key.size(), QSize(254, 24));
}

TEST_F(KySwitchTest, LoadingTheStoredFormShowsItsValueAndCaption) {
  PropertyBag stored;
  // These keys are in lower case while saving writes "Font" and "Caption", so loading has to find
  // a property whatever the case of its name.
  stored.setValue("font", QFont("Serif", 8));
  stored.setValue("value", QVariant::fromValue<qint16>(-1));
  stored.setValue("caption", "Sine");
  QSignalSpy clicks(&key, &kySwitch::Click);
  key.readProperties(stored);
  EXPECT_TRUE(key.Value());
  EXPECT_EQ(key.shownPicture(), kOn);
  EXPECT_EQ(key.Caption(), "Sine");
  EXPECT_EQ(key.Font(), QFont("Serif", 8));
  EXPECT_EQ(clicks.count(), 0);
}

// Caption and value are moved off their defaults first; otherwise a load that ignored absent keys
// would pass as well.
TEST_F(KySwitchTest, LoadingWithoutCaptionOrValueGivesTheDefaults) {
  key.setCaption("Square");
  key.setValue(true);
  key.readProperties(PropertyBag());
  EXPECT_EQ(key.Caption(), "0 db");
  EXPECT_FALSE(key.Value());
  EXPECT_EQ(key.shownPicture(), kOff);
  EXPECT_EQ(key.Font(), key.font());
}

// Properties still at their defaults are left out of the bag, which is why loading must supply the
// default for an absent key.
TEST_F(KySwitchTest, ANewSwitchSavesNothing) {
  PropertyBag bag;
  key.writeProperties(bag);
  EXPECT_TRUE(bag.keys().isEmpty());
}

TEST_F(KySwitchTest, SavesInOrderAndLoadsIntoANewSwitchTheSameProperties) {
  key.setBackColor(0x102030);
  key.setForeColor(0x405060);
  key.setEnabledProperty(true);
  key.setFontProperty(QFont("Serif", 14));
  key.setBackStyle(1);
  key.setBorderStyle(2);
  key.setValue(true);
  key.setCaption("48000");

  PropertyBag bag;
  key.writeProperties(bag);
  EXPECT_EQ(bag.keys(), (QStringList{"BackColor", "ForeColor", "Enabled", "Font", "BackStyle",
                                     "BorderStyle", "value", "Caption"}));
  EXPECT_EQ(bag.value(u"value").value<qint16>(), -1);

  // The copy is not put through initProperties, so readProperties alone must bring it to the
  // stored state.
  kySwitch copy;
  copy.readProperties(bag);
  EXPECT_EQ(copy.BackColor(), 0x102030);
  EXPECT_EQ(copy.ForeColor(), 0x405060);
  EXPECT_TRUE(copy.Enabled());
  EXPECT_EQ(copy.Font(), QFont("Serif", 14));
  EXPECT_EQ(copy.BackStyle(), 1);
  EXPECT_EQ(copy.BorderStyle(), 2);
  EXPECT_TRUE(copy.Value());
  EXPECT_EQ(copy.shownPicture(), kOn);
  EXPECT_EQ(copy.Caption(), "48000");
}

TEST_F(KySwitchTest, DrawsTheKeyAndCaptionOnTheSlateBackground) {
  const QImage idle = key.grab().toImage();
  EXPECT_EQ(idle.pixelColor(0, 0), QColor(73, 82, 84));
  // The caption area right of the key can differ between the two grabs only if the text was really
  // drawn.
  key.setCaption("");
  const QImage withoutCaption = key.grab().toImage();
  EXPECT_NE(idle.copy(32, 2, 60, 20), withoutCaption.copy(32, 2, 60, 20));

  const QImage on = QPixmap(kOn).toImage();
  ASSERT_FALSE(on.isNull()) << "the key pictures are embedded";
  key.setValue(true);
  EXPECT_TRUE(test::showsPicture(key.grab().toImage(), {2, 2}, on));
}

}  // namespace
}  // namespace vexa::ky_switch_tests
