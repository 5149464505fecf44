// The window without a mouse: Tab reaches every control in order, keys work the focused one,
// and every control says what it does.
#include <QApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "WindowReadings.h"
#include "ui/DigitalSelector.h"
#include "ui/FormLayout.h"

namespace vexa {
namespace {

// Left to right, top to bottom, frame by frame, and round to the start again; a switch group is
// one stop, at the switch that is on.
TEST(KeyboardAccess, TabWalksEveryControlInOrder) {
  const std::vector<QString> order = {
      "ctDial1", "scrThousands", "scrHundreds", "scrTens", "scrUnits", "scrDecimal",
      "bttnShape(0)", "bttnSamples(3)", "bttnBuffer(2)", "ctDial2", "bttnDB(0)",
      "LED1", "hscrolPercent", "HScroll1", "Command2",
      "chkChop", "hscrChop", "HScroll2", "hscMod",
      "txtSweep(0)", "txtSweep(1)", "txtSweep(2)", "cmbSweep", "cmbEndSweep",
      "bttnOnOff(0)", "bttnProg(5)", "ctDial1"};
  test::WindowFixture w;
  QApplication::setActiveWindow(&w.window);
  w.window.findChild<QWidget*>(order[0])->setFocus(Qt::TabFocusReason);
  for (std::size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), order[i])
        << "after " << order[i - 1].toStdString();
  }
}

// Where focus is shows in the window itself, on every Tab stop as Tab reaches it (a digit box
// covers the middle of its wheel, so the window is looked at, not the control alone).
TEST(KeyboardAccess, EveryTabStopShowsWhereFocusIs) {
  test::WindowFixture w;
  QApplication::setActiveWindow(&w.window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
  const auto lookAt = [&w](const QWidget* control) {
    const QRect area(control->mapTo(&w.window, QPoint(0, 0)), control->size());
    return w.window.grab(area).toImage();
  };
  std::vector<QWidget*> stops;
  std::vector<QImage> plain;
  for (const QString& name : tabOrder()) {
    auto* control = w.window.findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name.toStdString();
    if (control->focusPolicy() & Qt::TabFocus) stops.push_back(control);
  }
  stops.back()->setFocus(Qt::OtherFocusReason);  // Tab then reaches the first
  for (const QWidget* control : stops) plain.push_back(lookAt(control));
  for (std::size_t i = 0; i < stops.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), stops[i]);
    EXPECT_NE(lookAt(stops[i]), plain[i])
        << stops[i]->objectName().toStdString() << " looks the same with focus";
  }
}

// A focused wheel takes a typed digit, as a spin box does, and the tone follows.
TEST(KeyboardAccess, ATypedDigitSetsAFocusedWheel) {
  struct Case {
    QScrollBar* Form::*wheel;
    char key;
    float frequency;
  };
  test::WindowFixture w;
  QApplication::setActiveWindow(&w.window);
  for (const Case& c : {Case{&Form::scrHundreds, '4', 1400.0f}, Case{&Form::scrThousands, '0', 400.0f},
                        Case{&Form::scrDecimal, '7', 400.7f}, Case{&Form::scrUnits, '9', 409.7f},
                        Case{&Form::scrTens, '2', 429.7f}}) {
    QScrollBar* wheel = w.form().*c.wheel;
    wheel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(wheel, c.key);
    EXPECT_EQ(wheelDigit(*wheel), c.key - '0') << c.key;
    EXPECT_EQ(w.state().frequency, c.frequency) << c.key;
  }
  QTest::keyClick(w.form().scrUnits, 'x');
  EXPECT_EQ(w.state().frequency, 429.7f) << "a letter sets nothing";
}

// Inside a switch group the arrows move to the next or previous switch, round at the ends, and
// switch it on; Tab then stops at the new choice.
TEST(KeyboardAccess, ArrowsMoveAndChooseWithinASwitchGroup) {
  struct Case {
    Qt::Key key;
    int shape;
  };
  test::WindowFixture w;
  QApplication::setActiveWindow(&w.window);
  w.form().bttnShape[0]->setFocus(Qt::TabFocusReason);
  for (const Case& c : {Case{Qt::Key_Down, 1}, Case{Qt::Key_Right, 2}, Case{Qt::Key_Down, 3},
                        Case{Qt::Key_Down, 0}, Case{Qt::Key_Up, 3}, Case{Qt::Key_Left, 2}}) {
    QTest::keyClick(QApplication::focusWidget(), c.key);
    EXPECT_EQ(QApplication::focusWidget(), w.form().bttnShape[static_cast<std::size_t>(c.shape)]);
    EXPECT_EQ(w.state().shape, c.shape);
    EXPECT_EQ(test::switchesOn(w.form().bttnShape), std::vector<int>{c.shape});
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.form().bttnSamples[3]) << "the group was one stop";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), w.form().bttnShape[2]) << "back to the choice";
}

// Return works a focused switch or lamp as Space does.
TEST(KeyboardAccess, ReturnPressesAFocusedSwitchOrLamp) {
  test::WindowFixture w;
  QApplication::setActiveWindow(&w.window);
  w.form().bttnOnOff[1]->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.form().bttnOnOff[1], Qt::Key_Return);
  EXPECT_TRUE(w.buffer().isPlaying());
  w.form().LED1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.form().LED1, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(w.window.generator().wobbling());
}

TEST(KeyboardAccess, KeysTurnTheLevelKnobAndSpaceSwitchesOn) {
  test::WindowFixture w;
  QApplication::setActiveWindow(&w.window);
  w.form().ctDial2->setFocus();
  QTest::keyClick(w.form().ctDial2, Qt::Key_PageUp);
  EXPECT_EQ(w.state().level, 0.6f) << "from the 50 the knob stands at, up ten";
  EXPECT_EQ(w.form().lblVol->text(), "60%");
  QTest::keyClick(w.form().ctDial2, Qt::Key_End);
  EXPECT_EQ(w.state().level, 1.0f);

  w.form().bttnOnOff[1]->setFocus();
  QTest::keyClick(w.form().bttnOnOff[1], Qt::Key_Space);
  EXPECT_TRUE(w.buffer().isPlaying());
  EXPECT_TRUE(w.form().bttnOnOff[1]->Value());
  EXPECT_FALSE(w.form().bttnOnOff[0]->Value());
}

TEST(KeyboardAccess, EveryControlSaysWhatItDoes) {
  test::WindowFixture w;
  for (const QString& name : tabOrder()) {
    const auto* widget = w.window.findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr) << name.toStdString();
    EXPECT_FALSE(widget->toolTip().isEmpty()) << name.toStdString();
  }
  EXPECT_EQ(w.form().ctDial2->toolTip(), "Output level");
  EXPECT_EQ(w.form().hscrolPercent->toolTip(), "Wobble depth");
  EXPECT_EQ(w.form().hscrChop->toolTip(), "Chop mark share");
  EXPECT_EQ(w.form().HScroll2->toolTip(), "Chop pulses per second");
  EXPECT_EQ(w.form().HScroll1->toolTip(), "Playback rate");
  EXPECT_EQ(w.form().Command2->toolTip(), "Restore the buffer's own rate");
}

}  // namespace
}  // namespace vexa
