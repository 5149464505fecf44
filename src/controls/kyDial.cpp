#include "controls/kyDial.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "controls/Twips.h"

namespace vexa {

namespace {

constexpr int kKnobSize = twipsToPixels(555);
constexpr int kCellHeight = 45;
const QString kStripPicture = QStringLiteral(":/knob/strip.png");

}  // namespace

kyDial::kyDial(QWidget* parent) : QWidget(parent) {
  setFixedSize(kKnobSize, kKnobSize);
}

void kyDial::setValue(qint16 value) {
  value_ = value;
  if (value_ > kDialMaximum) value_ = kDialMinimum;
  if (value_ < kDialMinimum) value_ = kDialMaximum;
  showCell();
  emit propertyChanged(QStringLiteral("Value"));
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
  painter.drawPixmap(QPoint(0, 0), QPixmap(kStripPicture),
                     QRect(0, cell_ * kCellHeight, kKnobSize, kKnobSize));
}

void kyDial::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() != Qt::LeftButton) return;
  const DialPoint now{static_cast<float>(event->position().x()),
                      static_cast<float>(event->position().y())};
  value_ = dialStep(value_, now, last_, static_cast<float>(width()) / 2,
                    static_cast<float>(height()) / 2);
  emit DialChange(value_);
  showCell();
  last_ = now;
}

void kyDial::showCell() {
  cell_ = dialCell(value_);
  update();
}

}  // namespace vexa
