#include "GalleryPage.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QVBoxLayout>
#include <iterator>
#include <memory>

#include "ExhibitRow.h"
#include "controls/LCDDisplay.h"
#include "controls/LED.h"
#include "controls/Palette.h"
#include "controls/kyDial.h"
#include "controls/kySwitch.h"

namespace vexa {

namespace {

constexpr qint16 kLcdPlaces = 5;
constexpr qint32 kLargeDigits = 1;
constexpr qint32 kSmallDigits = 0;
constexpr qint32 kEtched = 1;
constexpr qint32 kLeadingBlanks = 1;
constexpr qint32 kLeadingZeros = 0;
constexpr double kLcdValues[] = {1000, 440.5, -12};
constexpr double kPointedValue = 440.5;
constexpr int kSwitchWidth = 72;
const char* const kBorderNames[] = {"none", "etched", "raised", "sunken", "black outline"};

// The value goes in last: setting the border or the place count blanks the places.
LCDDisplay* lcd(qint32 digitSize, qint32 borderStyle, qint32 leadingChar, double value) {
  auto* display = new LCDDisplay;
  display->setDigitSize(digitSize);
  display->setDigitCount(kLcdPlaces);
  display->setBorderStyle(borderStyle);
  display->setLeadingChar(leadingChar);
  display->setValue(value);
  return display;
}

ExhibitRow* leadingCharRow(qint32 leadingChar) {
  auto* row = new ExhibitRow;
  for (const double value : kLcdValues) {
    row->add(lcd(kLargeDigits, kEtched, leadingChar, value),
             QStringLiteral("LCD %1, LeadingChar %2").arg(value).arg(leadingChar));
  }
  return row;
}

ExhibitRow* borderRow() {
  auto* row = new ExhibitRow;
  for (qint32 style = 0; style < qint32(std::size(kBorderNames)); ++style) {
    row->add(lcd(kLargeDigits, style, kLeadingBlanks, kPointedValue),
             QStringLiteral("BorderStyle %1 (%2)").arg(style).arg(kBorderNames[style]));
  }
  return row;
}

kyDial* dialAt(qint16 value) {
  auto* dial = new kyDial;
  dial->setValue(value);
  return dial;
}

kySwitch* key(bool on) {
  auto* key = new kySwitch;
  key->setCaption(on ? QStringLiteral("ON") : QStringLiteral("OFF"));
  key->setValue(on);
  key->setFixedWidth(kSwitchWidth);
  return key;
}

LED* lamp(bool on) {
  auto* led = new LED;
  led->setState(on);
  return led;
}

// A still of `control` as it paints on a screen of `ratio` device pixels per pixel, shown pixel
// for pixel: a 2x still stands twice as large, with all the detail of the 2x pictures.
QLabel* still(QWidget& control, int ratio) {
  QImage image(control.size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(kSlate);
  control.render(&image);
  image.setDevicePixelRatio(1);
  auto* label = new QLabel;
  label->setPixmap(QPixmap::fromImage(image));
  return label;
}

// A still of `control` with keyboard focus come by Tab, in an active window of its own (only
// one control of a window can hold focus, so each focused exhibit is a still).
QLabel* focusedStill(QWidget* control) {
  QWidget host;
  control->setParent(&host);
  host.show();
  QApplication::setActiveWindow(&host);
  control->clearFocus();  // the window gave it focus on becoming active, as on start-up
  control->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QLabel* shown = still(*control, 1);
  delete control;
  return shown;
}

ExhibitRow* focusRow() {
  auto* row = new ExhibitRow;
  row->add(focusedStill(dialAt(50)), QStringLiteral("kyDial focused"));
  row->add(focusedStill(key(true)), QStringLiteral("kySwitch focused"));
  row->add(focusedStill(lamp(true)), QStringLiteral("LED focused"));
  return row;
}

ExhibitRow* doubleDensityRow() {
  auto* row = new ExhibitRow;
  const std::unique_ptr<QWidget> exhibits[] = {
      std::unique_ptr<QWidget>(lcd(kLargeDigits, kEtched, kLeadingBlanks, kPointedValue)),
      std::unique_ptr<QWidget>(dialAt(50)), std::unique_ptr<QWidget>(key(true)),
      std::unique_ptr<QWidget>(lamp(true))};
  const char* const names[] = {"LCD", "kyDial", "kySwitch on", "LED on"};
  for (std::size_t i = 0; i < std::size(exhibits); ++i) {
    row->add(still(*exhibits[i], 2), QStringLiteral("%1 at 2x").arg(names[i]));
  }
  return row;
}

ExhibitRow* smallControlsRow() {
  auto* row = new ExhibitRow;
  row->add(lcd(kSmallDigits, kEtched, kLeadingBlanks, kPointedValue),
           QStringLiteral("LCD small digits, %1").arg(kPointedValue));
  for (const qint16 value : {0, 50, 100}) row->add(dialAt(value), QStringLiteral("kyDial %1").arg(value));
  for (const bool on : {false, true}) {
    row->add(key(on), on ? QStringLiteral("kySwitch on") : QStringLiteral("kySwitch off"));
  }
  for (const bool on : {false, true}) {
    row->add(lamp(on), on ? QStringLiteral("LED on") : QStringLiteral("LED off"));
  }
  return row;
}

}  // namespace

GalleryPage::GalleryPage(QWidget* parent) : QWidget(parent) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kSlate);
  setPalette(palette);
  setAutoFillBackground(true);

  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(16, 16, 16, 16);
  rows->setSpacing(20);
  for (ExhibitRow* row : {leadingCharRow(kLeadingBlanks), leadingCharRow(kLeadingZeros),
                           borderRow(), smallControlsRow(), focusRow(), doubleDensityRow()}) {
    rows->addWidget(row, 0, Qt::AlignLeft);
  }
}

}  // namespace vexa
