/*
 * Draws the knob from a film strip and turns mouse, key, wheel and assistive input into positions.
 * User input ends in turnTo, which raises DialChange before it updates the picture and tells
 * assistive technology. The host's setValue does the last two without raising DialChange. The
 * value and the cell shown are kept apart, so storing a value alone repaints nothing.
 */
#include "controls/kyDial.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "controls/FocusOutline.h"
#include "controls/PictureFile.h"
#include "controls/Twips.h"
#include "controls/accessible/AccessibleEvents.h"
#include "controls/accessible/ControlAccessibility.h"

namespace vexa {

namespace {

constexpr int kKnobSize = twipsToPixels(555);
constexpr int kCellHeight = 45;
const QString kStripPicture = QStringLiteral(":/knob/strip.png");

}  // namespace

kyDial::kyDial(QWidget* parent) : QWidget(parent) {
  installControlAccessibility();
  setFixedSize(kKnobSize, kKnobSize);
  setFocusPolicy(Qt::StrongFocus);
}

void kyDial::setValue(qint16 value) {
  value_ = value;
  // Anything past an end lands on the opposite end, whatever the excess: 101 and 150 both become
  // 0, and -1 becomes 100.
  if (value_ > kDialMaximum) value_ = kDialMinimum;
  if (value_ < kDialMinimum) value_ = kDialMaximum;
  showCell();
  announceValue();
  emit propertyChanged(QStringLiteral("Value"));
}

void kyDial::setValueText(std::function<QString()> text) { valueText_ = std::move(text); }

QString kyDial::valueText() const {
  return valueText_ ? valueText_() : QString::number(value_);
}

void kyDial::initProperties() {
  value_ = 0;
}

void kyDial::readProperties(const PropertyBag& bag) {
  value_ = bag.readInt16(u"Value", 0);
}

void kyDial::writeProperties(PropertyBag& bag) const {
  bag.writeInt16(QStringLiteral("Value"), value_, 0);
}

void kyDial::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPixmap strip = pictureFile(kStripPicture, paintDensity(painter));
  const qreal ratio = strip.devicePixelRatio();  // the strip's pixels per window pixel
  // Cells are placed in window pixels and scaled to the strip's density: cell 10 at ratio 2 starts
  // at row 10 * 45 * 2 = 900 and is read 74 rows high.
  painter.drawPixmap(QRectF(0, 0, kKnobSize, kKnobSize), strip,
                     QRectF(0, cell_ * kCellHeight * ratio, kKnobSize * ratio, kKnobSize * ratio));
  if (hasFocus() && focusCue_.shown()) drawFocusOutline(painter, rect());
}

void kyDial::mouseMoveEvent(QMouseEvent* event) {
  // Equality, not a bit test: a second button held down stops the turning.
  if (event->buttons() != Qt::LeftButton) return;
  const DialPoint now{static_cast<float>(event->position().x()),
                      static_cast<float>(event->position().y())};
  turnTo(dialStep(value_, now, last_, static_cast<float>(width()) / 2,
                  static_cast<float>(height()) / 2));
  last_ = now;
}

void kyDial::keyPressEvent(QKeyEvent* event) {
  if (focusCue_.keyPressed()) update();
  // An empty result means the key is not one of the knob's, so the base class gets it.
  if (const auto target = dialKeyStep(value_, event->key(), quantity_)) {
    turnTo(*target);
  } else {
    QWidget::keyPressEvent(event);
  }
}

void kyDial::wheelEvent(QWheelEvent* event) {
  constexpr int kEighthsPerNotch = 120;
  // Small deltas add up across events: three of 50 make 150, which is one step with 30 kept for
  // later.
  wheelEighths_ += event->angleDelta().y();
  while (std::abs(wheelEighths_) >= kEighthsPerNotch) {
    const int direction = wheelEighths_ > 0 ? 1 : -1;
    wheelEighths_ -= direction * kEighthsPerNotch;
    // Limits here because the wheel must stop at the ends, unlike setValue, which wraps. value_ is
    // read afresh for each notch, as a DialChange handler may have altered it.
    turnTo(static_cast<qint16>(std::clamp(value_ + direction, int{kDialMinimum}, int{kDialMaximum})));
  }
  event->accept();
}

void kyDial::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (focusCue_.focusIn(event->reason())) update();
}

void kyDial::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (focusCue_.focusOut()) update();
}

void kyDial::turnTo(qint16 value) {
  value_ = value;
  // Handlers get value_ itself and may write it, so the cell and the announcement must come
  // afterwards. If a turn to 41 is set back to 40 by a handler, 40 is shown and announced.
  emit DialChange(value_);
  showCell();
  announceValue();
}

void kyDial::announceValue() {
  if (!QAccessible::isActive()) return;  // nobody listens: spare the host's text
  QString text = valueText();
  // The text is compared too, since the host's wording can change while the position stays.
  if (value_ == announcedValue_ && text == announcedText_) return;
  announcedValue_ = value_;
  announcedText_ = std::move(text);
  notifyValueChanged(this, quantityAt(value_));
}

void kyDial::showCell() {
  const int cell = dialCell(value_);
  if (cell == cell_) return;  // the same picture: nothing to repaint
  cell_ = cell;
  update();
}

}  // namespace vexa
