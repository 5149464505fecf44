/*
 * Keeps two Booleans apart: state_, the stored property, and lit_, which picks the picture.
 * setState writes both, while initProperties and readProperties write state_ alone, so loading
 * leaves the lamp as it was painted until the next setState. A left click ends in activate, which
 * flips the state before raising Click.
 */
#include "controls/LED.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/FocusOutline.h"
#include "controls/PictureFile.h"
#include "controls/Twips.h"
#include "controls/accessible/AccessibleEvents.h"

namespace vexa {

namespace {

const QString kOffPicture = QStringLiteral(":/led/off.png");
const QString kOnPicture = QStringLiteral(":/led/on.png");

}  // namespace

LED::LED(QWidget* parent) : LookControl(parent) {
  setFixedSize(twipsToPixels(180), twipsToPixels(165));
}

void LED::setState(bool state) {
  const bool flipped = state_ != state;
  // Stored before the signal, so a host that reads State() in its handler gets the new value.
  // Writing an equal value still signals the host, but not assistive technology.
  state_ = state;
  emit propertyChanged(QStringLiteral("State"));
  lit_ = state;
  update();
  if (flipped) notifyCheckedChanged(this);
}

QString LED::shownPicture() const {
  return lit_ ? kOnPicture : kOffPicture;
}

void LED::initProperties() {
  initLook();
  state_ = false;
}

void LED::readProperties(const PropertyBag& bag) {
  readLook(bag);
  state_ = bag.readBool(u"State", false);
}

void LED::writeProperties(PropertyBag& bag) const {
  writeLook(bag);
  bag.writeBool(QStringLiteral("State"), state_, false);
}

void LED::enabledWritten(bool enabled) {
  setEnabled(enabled);
}

void LED::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(QPoint(0, 0), pictureFile(shownPicture(), paintDensity(painter)));
  if (showsFocusOutline()) drawFocusOutline(painter, rect());
}

void LED::mousePressEvent(QMouseEvent* event) {
  // Pressing another button clears the flag, so a left release after it is no click.
  pressed_ = event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
}

void LED::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) activate();
}

void LED::activate() {
  if (!Enabled()) return;
  setState(!state_);
  emit Click();
}

}  // namespace vexa
