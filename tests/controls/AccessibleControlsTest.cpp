// The four controls as a screen reader meets them: role, name, value or checked state, the
// actions it can take, and the events that tell it of every change (and only of changes).
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

#include "AccessibilityRecorder.h"
#include "controls/LCDDisplay.h"
#include "controls/LED.h"
#include "controls/kyDial.h"
#include "controls/kySwitch.h"

namespace vexa::accessible_controls_tests {
namespace {

using test::accessible;

// The switch's key is 25 x 21 pixels at 2, 2, so this point lies well inside it.
constexpr QPoint kOnTheKey(10, 10);

// The recorder comes first, so the controls' interfaces are made while it listens.
class AccessibleControl : public ::testing::Test {
 protected:
  // As a member of the base class it is built before the control in a derived fixture and
  // destroyed after it, so events from the control's whole life find a live recorder.
  test::AccessibilityRecorder heard;
};

// Throws instead of returning null, so a control without the interface fails its test with a
// message and the callers can use the result unchecked.
QAccessibleValueInterface* valueOf(QObject* control) {
  QAccessibleValueInterface* value = accessible(control)->valueInterface();
  if (value == nullptr) throw std::logic_error("no value interface");
  return value;
}

// --- kyDial ---

class AccessibleDial : public AccessibleControl {
 protected:
  AccessibleDial() { dial.setAccessibleName("Level"); }
  kyDial dial;
};

// The interfaces are fetched once and asked again after setValue, so they must read the dial live
// and not keep a copy from when they were made.
TEST_F(AccessibleDial, IsADialWithItsPositionAsValue) {
  QAccessibleInterface* iface = accessible(&dial);
  EXPECT_EQ(iface->role(), QAccessible::Dial);
  EXPECT_EQ(iface->text(QAccessible::Name), "Level");
  EXPECT_TRUE(iface->state().focusable);
  QAccessibleValueInterface* value = valueOf(&dial);
  EXPECT_EQ(value->minimumValue(), 0);
  EXPECT_EQ(value->maximumValue(), 100);
  EXPECT_EQ(value->minimumStepSize(), 1);
  dial.setValue(42);
  EXPECT_EQ(value->currentValue(), 42);
  EXPECT_EQ(iface->text(QAccessible::Value), "42") << "the bare value while the host gives no text";
}

TEST_F(AccessibleDial, ReadsTheQuantityInTheHostsWords) {
  // The text is computed from the dial's value whenever it is needed. Page Up takes the new dial
  // from 0 to 10, hence "10%".
  dial.setValueText([this] { return QStringLiteral("%1%").arg(dial.Value()); });
  QTest::keyClick(&dial, Qt::Key_PageUp);
  EXPECT_EQ(accessible(&dial)->text(QAccessible::Value), "10%");
}

TEST_F(AccessibleDial, AnnouncesEachNewValueOrTextOnce) {
  QString unit = " Hz";
  // The unit is captured by reference, so changing it later alters the text without telling the
  // dial. The dial can notice only at the next setValue, which has to compare the text as well as
  // the position.
  dial.setValueText([&] { return QString::number(dial.Value()) + unit; });
  // Drops whatever the setup announced, so the counts below start at zero.
  heard.clear();
  QTest::keyClick(&dial, Qt::Key_Up);  // a turn by the user
  EXPECT_EQ(heard.count(&dial, QAccessible::ValueChanged), 1);
  dial.setValue(1);  // the host sets what it already shows: nothing new
  EXPECT_EQ(heard.count(&dial, QAccessible::ValueChanged), 1);
  unit = " kHz";
  dial.setValue(1);  // the same position, but the quantity changed
  EXPECT_EQ(heard.count(&dial, QAccessible::ValueChanged), 2);
  dial.setValue(100);
  EXPECT_EQ(heard.count(&dial, QAccessible::ValueChanged), 3);
  QTest::keyClick(&dial, Qt::Key_Up);  // at the end: DialChange, but no new value
  EXPECT_EQ(heard.count(&dial, QAccessible::ValueChanged), 3);
}

// The requested value is an int and may lie outside the dial's range; turnedTo is where the knob
// must end, limited to 0 to 100. The name becomes the test's suffix, so it must be unique and
// alphanumeric.
struct SetCase {
  const char* name;
  int requested;
  qint16 turnedTo;
};

// AccessibleControl is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DialValueSetByAssistiveTechnology : public AccessibleControl,
                                          public ::testing::WithParamInterface<SetCase> {};

TEST_P(DialValueSetByAssistiveTechnology, TurnsTheKnobAsTheUserWould) {
  kyDial dial;
  QSignalSpy turns(&dial, &kyDial::DialChange);
  valueOf(&dial)->setCurrentValue(GetParam().requested);
  // However far the value jumps, it counts as one turn. BelowTheBottom is limited to 0, where a
  // new dial already stands, and still raises DialChange once.
  EXPECT_EQ(turns.count(), 1);
  EXPECT_EQ(dial.Value(), GetParam().turnedTo);
}

INSTANTIATE_TEST_SUITE_P(Values, DialValueSetByAssistiveTechnology,
                         ::testing::Values(SetCase{"Within", 40, 40}, SetCase{"Top", 100, 100},
                                           SetCase{"AboveTheTop", 150, 100},
                                           SetCase{"BelowTheBottom", -5, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AccessibleDial, AValueSetByAssistiveTechnologyIsWhatTheHandlerLeaves) {
  // The signal passes its value by reference, so the handler replaces the 80 with 30 before the
  // dial settles. Both the dial and its interface must then report 30.
  QObject::connect(&dial, &kyDial::DialChange, [](qint16& nValue) { nValue = 30; });
  valueOf(&dial)->setCurrentValue(80);
  EXPECT_EQ(dial.Value(), 30);
  EXPECT_EQ(valueOf(&dial)->currentValue(), 30);
}

// --- kySwitch ---

class AccessibleSwitch : public AccessibleControl {
 protected:
  AccessibleSwitch() {
    key.resize(113, 24);
    key.initProperties();
  }
  kySwitch key;
};

// Joining a group changes the role on the interface already held, so the role must be worked out
// at each query and not fixed at creation.
TEST_F(AccessibleSwitch, IsACheckableButtonNamedByItsCaption) {
  QAccessibleInterface* iface = accessible(&key);
  EXPECT_EQ(iface->role(), QAccessible::Button);
  EXPECT_EQ(iface->text(QAccessible::Name), "0 db");
  EXPECT_TRUE(iface->state().checkable);
  EXPECT_FALSE(iface->state().checked);
  key.setGroupMember(true);
  EXPECT_EQ(iface->role(), QAccessible::RadioButton);
}

TEST_F(AccessibleSwitch, ANewCaptionIsANewName) {
  key.setCaption("Sine");
  EXPECT_EQ(accessible(&key)->text(QAccessible::Name), "Sine");
  // The recorder isn't cleared first, so a count of one also requires that the fixture's setup
  // announced no new name.
  EXPECT_EQ(heard.count(&key, QAccessible::NameChanged), 1);
}

TEST_F(AccessibleSwitch, ItsCheckedStateFollowsClicksAndWrites) {
  QAccessibleInterface* iface = accessible(&key);
  // A click by the user and a write by the host must each announce the change once: on by the
  // click is one, off by setValue(false) is two, and the repeated write in between adds none.
  QTest::mouseClick(&key, Qt::LeftButton, Qt::NoModifier, kOnTheKey);
  EXPECT_TRUE(iface->state().checked);
  EXPECT_EQ(heard.count(&key, QAccessible::StateChanged), 1);
  key.setValue(true);  // already on: nothing new
  EXPECT_EQ(heard.count(&key, QAccessible::StateChanged), 1);
  key.setValue(false);  // switched off by its host, as a group does
  EXPECT_FALSE(iface->state().checked);
  EXPECT_EQ(heard.count(&key, QAccessible::StateChanged), 2);
}

TEST_F(AccessibleSwitch, PressingItIsAClick) {
  QAccessibleActionInterface* actions = accessible(&key)->actionInterface();
  // The pointer is used right below, so a missing interface has to end the test here.
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
            QStringList{"Space"});
  QSignalSpy clicks(&key, &kySwitch::Click);
  // The click has to be raised before doAction returns, because the count and the value are read
  // at once with no event loop in between.
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_TRUE(key.Value());
}

// --- LED ---

class AccessibleLamp : public AccessibleControl {
 protected:
  AccessibleLamp() {
    lamp.initProperties();
    lamp.setAccessibleName("Chop");
  }
  // Goes through the accessible action alone, with no mouse event or focus, as assistive
  // technology would.
  void press() { accessible(&lamp)->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); }
  LED lamp;
};

TEST_F(AccessibleLamp, IsACheckBoxNamedByTheWindowAndUnavailableWhileNotEnabled) {
  QAccessibleInterface* iface = accessible(&lamp);
  EXPECT_EQ(iface->role(), QAccessible::CheckBox);
  EXPECT_EQ(iface->text(QAccessible::Name), "Chop");
  EXPECT_TRUE(iface->state().disabled) << "a new lamp ignores clicks";
  QSignalSpy clicks(&lamp, &LED::Click);
  // The press must respect the disabled state too, or a screen reader could work a lamp that
  // ignores the mouse.
  press();
  EXPECT_EQ(clicks.count(), 0);
  lamp.setEnabledProperty(true);
  EXPECT_FALSE(iface->state().disabled);
}

// Three of the five steps change the lamp: the click turns it on, the press turns it off and the
// last write turns it on again. Enabling it comes first, since a new lamp would ignore the click
// and the press.
TEST_F(AccessibleLamp, ItsCheckedStateFollowsClicksPressesAndWrites) {
  lamp.setEnabledProperty(true);
  QAccessibleInterface* iface = accessible(&lamp);
  QTest::mouseClick(&lamp, Qt::LeftButton, Qt::NoModifier, {6, 5});
  EXPECT_TRUE(iface->state().checked);
  press();
  EXPECT_FALSE(iface->state().checked);
  lamp.setState(false);  // already off: nothing new
  lamp.setState(true);
  EXPECT_TRUE(iface->state().checked);
  EXPECT_EQ(heard.count(&lamp, QAccessible::StateChanged), 3);
}

// --- LCDDisplay ---

class AccessibleDisplay : public AccessibleControl {
 protected:
  // Five places decide where a long number is cut. The purpose goes into the description because
  // the name is taken up by the number shown.
  AccessibleDisplay() {
    display.setDigitCount(5);
    display.setUnit("Hz");
    display.setAccessibleDescription("Frequency");
  }
  QString name() { return accessible(&display)->text(QAccessible::Name); }
  LCDDisplay display;
};

TEST_F(AccessibleDisplay, IsStaticTextReadingTheNumberShownWithItsUnit) {
  QAccessibleInterface* iface = accessible(&display);
  EXPECT_EQ(iface->role(), QAccessible::StaticText);
  EXPECT_EQ(name(), "") << "blank places show no number";
  display.setValue(440.5);
  EXPECT_EQ(name(), "440.5 Hz");
  EXPECT_EQ(iface->text(QAccessible::Value), "440.5 Hz");
  EXPECT_EQ(iface->text(QAccessible::Description), "Frequency");
  // Six digits meet five places: the first five stay and the last is dropped, so the name reads
  // 12345 and not the value that was set.
  display.setValue(123456);
  EXPECT_EQ(name(), "12345 Hz") << "what the places show, cut off as they are";
}

TEST_F(AccessibleDisplay, AnnouncesWhatItShowsWhenThatChanges) {
  display.setValue(1000);
  // The first value has already announced itself; clearing leaves only what follows to be counted.
  heard.clear();
  display.setValue(1000);  // every rebuild of an unchanged tone
  EXPECT_EQ(heard.count(&display, QAccessible::NameChanged), 0);
  display.setValue(2000);
  EXPECT_EQ(heard.count(&display, QAccessible::NameChanged), 1);
  display.setBorderStyle(3);  // the places go blank until the next value
  // Going blank changes the name from "2000 Hz" to nothing, and that is announced like a new
  // number, which makes two.
  EXPECT_EQ(name(), "");
  EXPECT_EQ(heard.count(&display, QAccessible::NameChanged), 2);
}

}  // namespace
}  // namespace vexa::accessible_controls_tests
