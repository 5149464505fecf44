/*
 * Shows a number as a row of digit pictures: lcdPlaces turns value_ into offsets, and these become
 * the picture numbers in places_, which paintEvent draws and shownText reads back as text.
 * LayoutDigits sets the number of places and resets the drawn border style, ClearDisplay fills the
 * places with the leading character and takes the border style up again, and UpdateValue puts the
 * digits in. They build on each other in that order, and the setters run those a property affects
 * before they emit propertyChanged.
 */
#include "controls/LCDDisplay.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "controls/LcdDigits.h"
#include "controls/LcdFrame.h"
#include "controls/LcdGeometry.h"
#include "controls/PictureFile.h"
#include "controls/accessible/AccessibleEvents.h"
#include "controls/accessible/ControlAccessibility.h"

namespace vexa {

namespace {

constexpr double kDefaultValue = 1234;
constexpr qint32 kDefaultBorderStyle = 1;
constexpr qint32 kDefaultDigitSize = 1;  // stored data without "DSize" gets large digits
constexpr qint16 kDefaultDigitCount = 4;
constexpr qint32 kDefaultLeadingChar = 1;

QString digitPicturePath(int number) {
  return QStringLiteral(":/digits/%1.png").arg(number);
}

}  // namespace

// places_ starts with one picture because LayoutDigits copies the first place into the others.
LCDDisplay::LCDDisplay(QWidget* parent)
    : QWidget(parent), places_{lcdPicture(digitSize_, kLcdZero)} {
  installControlAccessibility();
  setAutoFillBackground(true);
  LayoutDigits();
  ClearDisplay();
  fitToDigits();
}

void LCDDisplay::setValue(double value, bool announce) {
  value_ = value;
  // Lowered for this one update only; later updates notify again.
  announce_ = announce;
  UpdateValue();
  announce_ = true;
  emit propertyChanged(QStringLiteral("Value"));
}

void LCDDisplay::setBorderStyle(qint32 style) {
  borderStyle_ = style;
  ClearDisplay();
  emit propertyChanged(QStringLiteral("BorderStyle"));
}

void LCDDisplay::setDigitSize(qint32 size) {
  digitSize_ = size;
  // The picture numbers depend on the digit size, so after the layout each place has to be picked
  // again; ClearDisplay also restores the border style that LayoutDigits reset.
  LayoutDigits();
  fitToDigits();
  ClearDisplay();
  UpdateValue();
  emit propertyChanged(QStringLiteral("DigitSize"));
}

void LCDDisplay::setDigitCount(qint16 count) {
  // A count of 0 or less changes nothing and emits nothing.
  if (count <= 0) return;
  digitCount_ = count;
  LayoutDigits();
  fitToDigits();
  ClearDisplay();
  emit propertyChanged(QStringLiteral("DigitCount"));
}

void LCDDisplay::setLeadingChar(qint32 leadingChar) {
  leadingChar_ = leadingChar;
  ClearDisplay();
  UpdateValue();
  emit propertyChanged(QStringLiteral("LeadingChar"));
}

void LCDDisplay::UpdateValue() {
  const LcdPlaces shown = lcdPlaces(value_, digitCount_, leadingChar_);
  // The two lists can differ in length; places past the shorter one keep their picture.
  const std::size_t count = std::min(places_.size(), shown.offsets.size());
  const std::vector<int> before = places_;
  for (std::size_t k = 0; k < count; ++k) places_[k] = lcdPicture(digitSize_, shown.offsets[k]);
  // The same digits again (every rebuild of an unchanged tone) need no repaint and tell a
  // screen reader nothing new.
  if (places_ != before) {
    update();
    if (announce_) notifyNameChanged(this);
  }
  // Emitted after the places are filled, and also when they did not change.
  if (shown.failed) emit Error();
}

void LCDDisplay::LayoutDigits() {
  drawnBorderStyle_ = 0;
  // Place 0 always exists; the places after it are made again as copies of it.
  places_.resize(1);
  // A stored count can be 0 or less, since readProperties does not filter it; one place is made
  // even then.
  places_.resize(static_cast<std::size_t>(std::max<int>(digitCount_, 1)), places_.front());
  update();
  notifyNameChanged(this);
}

// Leaves value_ alone, so the number shows again only after an UpdateValue.
void LCDDisplay::ClearDisplay() {
  drawnBorderStyle_ = borderStyle_;
  std::fill(places_.begin(), places_.end(), lcdPicture(digitSize_, lcdLeadingOffset(leadingChar_)));
  update();
  notifyNameChanged(this);
}

QString LCDDisplay::shownText() const {
  std::vector<int> offsets;
  offsets.reserve(places_.size());
  // Undoes the lcdPicture step of UpdateValue, which works only while the places were picked for
  // the current digit size.
  for (const int picture : places_) offsets.push_back(picture - lcdPicture(digitSize_, kLcdZero));
  return QString::fromStdString(lcdText(offsets));
}

void LCDDisplay::initProperties() {
  value_ = kDefaultValue;
  borderStyle_ = kDefaultBorderStyle;
  // Differs from kDefaultDigitSize on purpose of use: that one stands in for a missing "DSize" in
  // stored data, not for a new display.
  digitSize_ = 0;
  digitCount_ = kDefaultDigitCount;
  leadingChar_ = kDefaultLeadingChar;
  LayoutDigits();
  UpdateValue();
  ClearDisplay();
  fitToDigits();
}

void LCDDisplay::readProperties(const PropertyBag& bag) {
  value_ = bag.readDouble(u"Value", kDefaultValue);
  borderStyle_ = bag.readInt32(u"BStyle", kDefaultBorderStyle);
  digitSize_ = bag.readInt32(u"DSize", kDefaultDigitSize);
  digitCount_ = bag.readInt16(u"DCount", kDefaultDigitCount);
  leadingChar_ = bag.readInt32(u"LChar", kDefaultLeadingChar);
  LayoutDigits();
  ClearDisplay();
  fitToDigits();
}

// Names and defaults pair with those in readProperties; a name changed here alone would be read
// back as its default.
void LCDDisplay::writeProperties(PropertyBag& bag) const {
  bag.writeDouble(QStringLiteral("Value"), value_, kDefaultValue);
  bag.writeInt32(QStringLiteral("BStyle"), borderStyle_, kDefaultBorderStyle);
  bag.writeInt32(QStringLiteral("DSize"), digitSize_, kDefaultDigitSize);
  bag.writeInt16(QStringLiteral("DCount"), digitCount_, kDefaultDigitCount);
  bag.writeInt32(QStringLiteral("LChar"), leadingChar_, kDefaultLeadingChar);
}

void LCDDisplay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintLcdFrame(painter, size(), drawnBorderStyle_);
  const qreal density = paintDensity(painter);
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const QRect place = lcdPlaceRect(digitSize_, static_cast<int>(i));
    const QPixmap digit = pictureFile(digitPicturePath(places_[i]), density);
    const qreal ratio = digit.devicePixelRatio();  // the picture's pixels per window pixel
    // The source rectangle is in the picture's own pixels: a place 20 wide at ratio 2 takes 40 of
    // them.
    painter.drawPixmap(QRectF(place), digit,
                       QRectF(0, 0, place.width() * ratio, place.height() * ratio));
  }
}

void LCDDisplay::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
    // Clearing first requests a repaint even if the digits end up the same.
    ClearDisplay();
    UpdateValue();
  }
  QWidget::changeEvent(event);
}

void LCDDisplay::fitToDigits() {
  setFixedSize(lcdFittedSize(digitSize_, digitCount_));
}

}  // namespace vexa
