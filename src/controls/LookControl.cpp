/*
 * Stores the look properties and turns keyboard input into the subclass's activate. Each setter
 * stores first and signals afterwards, so a handler reads the new value. initLook and readLook
 * write the fields directly: they emit nothing and do not call enabledWritten.
 */
#include "controls/LookControl.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "controls/accessible/ControlAccessibility.h"

namespace vexa {

LookControl::LookControl(QWidget* parent) : QWidget(parent), font_(font()) {
  installControlAccessibility();
  setFocusPolicy(Qt::StrongFocus);
}

void LookControl::keyPressEvent(QKeyEvent* event) {
  if (focusCue_.keyPressed()) update();
  const bool pressKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                        event->key() == Qt::Key_Enter;
  // The keypad's Enter carries KeypadModifier, so that one is masked out; with Shift, Ctrl or Alt
  // held the key goes to QWidget instead.
  if (pressKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // A repeat is swallowed here rather than passed on, so the parent does not see it either.
    if (!event->isAutoRepeat()) activate();
  } else {
    QWidget::keyPressEvent(event);
  }
}

void LookControl::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (focusCue_.focusIn(event->reason())) update();
}

void LookControl::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (focusCue_.focusOut()) update();
}

void LookControl::setBackColor(qint32 color) {
  backColor_ = color;
  emit propertyChanged(QStringLiteral("BackColor"));
}

void LookControl::setForeColor(qint32 color) {
  foreColor_ = color;
  emit propertyChanged(QStringLiteral("ForeColor"));
}

void LookControl::setEnabledProperty(bool enabled) {
  enabled_ = enabled;
  emit propertyChanged(QStringLiteral("Enabled"));
  // Comes after the signal, so a host's handler runs before the subclass has reacted to the new
  // value.
  enabledWritten(enabled);
}

void LookControl::setFontProperty(const QFont& font) {
  font_ = font;
  emit propertyChanged(QStringLiteral("Font"));
}

void LookControl::setBackStyle(qint16 style) {
  backStyle_ = style;
  emit propertyChanged(QStringLiteral("BackStyle"));
}

void LookControl::setBorderStyle(qint16 style) {
  borderStyle_ = style;
  emit propertyChanged(QStringLiteral("BorderStyle"));
}

void LookControl::enabledWritten(bool) {}

void LookControl::initLook() {
  backColor_ = 0;
  foreColor_ = 0;
  enabled_ = false;
  font_ = font();
  backStyle_ = 0;
  borderStyle_ = 0;
}

void LookControl::readLook(const PropertyBag& bag) {
  backColor_ = bag.readInt32(u"BackColor", 0);
  foreColor_ = bag.readInt32(u"ForeColor", 0);
  enabled_ = bag.readBool(u"Enabled", false);
  // The fallback is the font inherited at the time of loading, not one fixed when the control was
  // made.
  font_ = bag.readFont(u"Font", font());
  backStyle_ = bag.readInt16(u"BackStyle", 0);
  borderStyle_ = bag.readInt16(u"BorderStyle", 0);
}

// The defaults must match those of readLook. A value equal to its default is left out of the bag,
// so with differing defaults it would come back changed.
void LookControl::writeLook(PropertyBag& bag) const {
  bag.writeInt32(QStringLiteral("BackColor"), backColor_, 0);
  bag.writeInt32(QStringLiteral("ForeColor"), foreColor_, 0);
  bag.writeBool(QStringLiteral("Enabled"), enabled_, false);
  // A font equal to the inherited one is not stored, so the control takes up the host's font again
  // when loaded.
  bag.writeFont(QStringLiteral("Font"), font_, font());
  bag.writeInt16(QStringLiteral("BackStyle"), backStyle_, 0);
  bag.writeInt16(QStringLiteral("BorderStyle"), borderStyle_, 0);
}

}  // namespace vexa
