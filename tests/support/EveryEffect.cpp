/*
 * Works the window's widgets with simulated clicks, keys and values, then asks the generator and
 * the lamps whether each effect took hold. The sweep is checked as soon as it is started, so that
 * a refusal is reported with the window's own message.
 */
#include "EveryEffect.h"

#include <gtest/gtest.h>
#include <QtTest/QTest>

#include "ui/GeneratorWindow.h"

namespace vexa::test {

namespace {

constexpr QPoint kSwitchKey(12, 11);  // on the key picture of a switch
constexpr QPoint kLampFace(6, 5);     // on the picture of a lamp

void type(QLineEdit* box, const QString& text) {
  // Selecting and deleting the old content first makes the typed text replace it instead of
  // joining it.
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

}  // namespace

void startEveryEffect(GeneratorWindow& window, int sweepSeconds) {
  const Form& form = window.form();
  const Generator& generator = window.generator();
  QTest::mouseClick(form.bttnOnOff[1], Qt::LeftButton, {}, kSwitchKey);
  type(form.txtSweep[0], "100");
  type(form.txtSweep[1], "1000");
  type(form.txtSweep[2], QString::number(sweepSeconds));
  QTest::mouseClick(form.cmbSweep, Qt::LeftButton);
  ASSERT_TRUE(generator.sweep().running()) << form.lblSweepMessage->text().toStdString();

  form.hscrolPercent->setFocus(Qt::OtherFocusReason);
  // A changed page step or starting value shows up in the check below, before the lamps are
  // clicked.
  for (int i = 0; i < 5; ++i) QTest::keyClick(form.hscrolPercent, Qt::Key_PageUp);
  ASSERT_EQ(form.hscrolPercent->Value(), 50);
  QTest::mouseClick(form.LED1, Qt::LeftButton, {}, kLampFace);
  QTest::mouseClick(form.chkChop, Qt::LeftButton, {}, kLampFace);
  form.hscMod->setValue(100);

  // Checked together at the end, because a later click could have switched off an effect started
  // earlier.
  ASSERT_TRUE(form.bttnOnOff[1]->Value()) << "the generator is on";
  ASSERT_TRUE(generator.wobbling()) << "wobbulation";
  ASSERT_TRUE(form.chkChop->State()) << "chop";
  ASSERT_TRUE(generator.modulating()) << "modulation";
  ASSERT_TRUE(generator.sweep().running()) << "the sweep still runs";
  ASSERT_TRUE(window.displayRefresh().isActive()) << "the display follows";
}

}  // namespace vexa::test
