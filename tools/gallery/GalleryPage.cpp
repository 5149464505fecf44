#include "GalleryPage.h"

#include <QPalette>
#include <QVBoxLayout>
#include <iterator>

#include "ExhibitRow.h"
#include "controls/LCDDisplay.h"
#include "controls/LED.h"
#include "controls/kyDial.h"
#include "controls/kySwitch.h"

namespace vexa {

namespace {

constexpr QColor kSlate(73, 82, 84);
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

ExhibitRow* smallControlsRow() {
  auto* row = new ExhibitRow;
  row->add(lcd(kSmallDigits, kEtched, kLeadingBlanks, kPointedValue),
           QStringLiteral("LCD small digits, %1").arg(kPointedValue));
  for (const qint16 value : {0, 50, 100}) {
    auto* dial = new kyDial;
    dial->setValue(value);
    row->add(dial, QStringLiteral("kyDial %1").arg(value));
  }
  for (const bool on : {false, true}) {
    auto* key = new kySwitch;
    key->setCaption(on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    key->setValue(on);
    key->setFixedWidth(kSwitchWidth);
    row->add(key, on ? QStringLiteral("kySwitch on") : QStringLiteral("kySwitch off"));
  }
  for (const bool on : {false, true}) {
    auto* led = new LED;
    led->setState(on);
    row->add(led, on ? QStringLiteral("LED on") : QStringLiteral("LED off"));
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
                           borderRow(), smallControlsRow()}) {
    rows->addWidget(row, 0, Qt::AlignLeft);
  }
}

}  // namespace vexa
