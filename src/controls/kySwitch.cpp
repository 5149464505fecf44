/*
 * Draws a key picture with a caption and flips its value on a click. The value held and the key
 * shown are separate fields, and ChangeState copies the first to the second, repaints and reports
 * a flip to assistive technology. Clicks and presses from assistive technology meet in activate,
 * which raises Click, while setValue reports a property change instead.
 */
#include "controls/kySwitch.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/FocusOutline.h"
#include "controls/Palette.h"
#include "controls/PictureFile.h"
#include "controls/Twips.h"
#include "controls/accessible/AccessibleEvents.h"

namespace vexa {

namespace {

const QString kOffPicture = QStringLiteral(":/switch/off.png");
const QString kOnPicture = QStringLiteral(":/switch/on.png");
const QString kDefaultCaption = QStringLiteral("0 db");
constexpr QRect kKey(twipsToPixels(30), twipsToPixels(30), twipsToPixels(375), twipsToPixels(315));
constexpr QPoint kCaptionAt(twipsToPixels(480), twipsToPixels(30));
constexpr int kHeight = twipsToPixels(360);

// Made once: every switch paints its caption in it.
const QFont& captionFont() {
  static const QFont font = [] {
    QFont comic(QStringLiteral("Comic Sans MS"), 9);
    comic.setBold(true);
    return comic;
  }();
  return font;
}

}  // namespace

kySwitch::kySwitch(QWidget* parent) : LookControl(parent), caption_(kDefaultCaption) {
  setFixedHeight(kHeight);
}

void kySwitch::setValue(bool value) {
  value_ = value;
  // Sent before ChangeState, so a handler already reads the new Value while shownPicture still
  // gives the old picture.
  emit propertyChanged(QStringLiteral("value"));
  ChangeState();
}

void kySwitch::setCaption(const QString& caption) {
  caption_ = caption;
  update();
  // Without a name set by the window, the caption is the switch's accessible name.
  notifyNameChanged(this);
  emit propertyChanged(QStringLiteral("Caption"));
}

void kySwitch::ChangeState() {
  // Must be taken before keyOn_ is overwritten. Setting true on a key already shown on repaints it
  // but announces nothing.
  const bool flipped = keyOn_ != value_;
  keyOn_ = value_;
  update();
  if (flipped) notifyCheckedChanged(this);
}

QString kySwitch::shownPicture() const {
  // Follows the key shown, not value_, so the picture waits for ChangeState.
  return keyOn_ ? kOnPicture : kOffPicture;
}

void kySwitch::initProperties() {
  initLook();
  // Leaves keyOn_ alone, so the picture changes only when ChangeState next runs.
  value_ = false;
}

void kySwitch::readProperties(const PropertyBag& bag) {
  readLook(bag);
  value_ = bag.readBool(u"value", false);
  // Brings the picture in line with the loaded value, without raising Click or propertyChanged.
  ChangeState();
  caption_ = bag.readString(u"Caption", kDefaultCaption);
  update();
  notifyNameChanged(this);
}

void kySwitch::writeProperties(PropertyBag& bag) const {
  writeLook(bag);
  // The defaults here and for the caption match those readProperties falls back on; change them
  // together.
  bag.writeBool(QStringLiteral("value"), value_, false);
  bag.writeString(QStringLiteral("Caption"), caption_, kDefaultCaption);
}

void kySwitch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kSlate);
  painter.drawPixmap(kKey.topLeft(), pictureFile(shownPicture(), paintDensity(painter)));
  painter.setFont(captionFont());
  painter.setPen(kPaleYellow);
  painter.drawText(QRect(kCaptionAt, rect().bottomRight()), Qt::AlignLeft | Qt::AlignTop, caption_);
  // One pixel around the key: the key sits 2 px from the top and 1 px from the bottom of the
  // switch, so the whole outline, bottom edge included, lies inside the switch.
  if (showsFocusOutline()) drawFocusOutline(painter, kKey.adjusted(-1, -1, 1, 1));
}

void kySwitch::mousePressEvent(QMouseEvent* event) {
  // A press elsewhere or with another button clears the mark, so pressing the right button during
  // a left press cancels the click.
  pressedOnKey_ = event->button() == Qt::LeftButton && kKey.contains(event->position().toPoint());
}

void kySwitch::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs both ends on the key: pressing it and letting go over the caption does nothing.
  const bool click = pressedOnKey_ && event->button() == Qt::LeftButton &&
                     kKey.contains(event->position().toPoint());
  // Cleared before activate runs, so Click handlers find no press pending.
  pressedOnKey_ = false;
  if (click) activate();
}

void kySwitch::activate() {
  value_ = !value_;
  // Runs before Click, so handlers see the new value and picture together.
  ChangeState();
  emit Click();
}

}  // namespace vexa
