#pragma once
// LCDDisplay: a number shown as a row of LCD digit pictures (":/digits/<number>.png", small
// 100..124 of 16 x 22 px, large 200..224 of 32 x 45 px, or their 2x twins at double density)
// inside a frame. The host sets Value
// and the digits follow; there is no input. The control is always exactly as large as its
// digits plus a 4 px margin; any other size the host gives is replaced by that one.
//
// Units: pixels. UI thread only; signals are emitted from inside the call that caused them.

#include <QString>
#include <QWidget>
#include <vector>

#include "controls/PropertyBag.h"

namespace vexa {

class LCDDisplay : public QWidget {
  Q_OBJECT

 public:
  explicit LCDDisplay(QWidget* parent = nullptr);

  double Value() const { return value_; }
  // Stores the value and shows it. A screen reader is told of new digits unless `announce` is
  // false (a change nobody asked for, such as a sweep's step); it still reads them when it asks.
  void setValue(double value, bool announce = true);
  // 0 none, 1 etched, 2 raised, 3 sunken, 4 one-pixel black outline; any other value none.
  // Setting it redraws the frame and fills every place with the leading character.
  qint32 BorderStyle() const { return borderStyle_; }
  void setBorderStyle(qint32 style);
  // 0 small digits, any other value large digits. Setting it lays the places out again,
  // resizes the control and shows the value.
  qint32 DigitSize() const { return digitSize_; }
  void setDigitSize(qint32 size);
  // The number of places. A value below 1 is ignored; otherwise the places are laid out again,
  // the control resized, and every place filled with the leading character.
  qint16 DigitCount() const { return digitCount_; }
  void setDigitCount(qint16 count);
  // 1 fills free leading places with blanks, any other value with zeros. Setting it shows the
  // value again.
  qint32 LeadingChar() const { return leadingChar_; }
  void setLeadingChar(qint32 leadingChar);

  // Shows Value in the places; on failure every place shows the minus and Error is raised.
  void UpdateValue();
  // Makes the places again for DigitSize and DigitCount and clears the frame.
  void LayoutDigits();
  // Draws the frame for BorderStyle and fills every place with the leading character.
  void ClearDisplay();

  // The number of the digit picture in each place, leftmost first.
  const std::vector<int>& shownPictures() const { return places_; }
  // The places read back as text ("440.5"; empty while they are blank).
  QString shownText() const;

  // The unit assistive technology reads after the number shown ("Hz"); nothing draws it.
  // Empty for a new display.
  const QString& unit() const { return unit_; }
  void setUnit(const QString& unit) { unit_ = unit; }

  void initProperties();
  void readProperties(const PropertyBag& bag);
  void writeProperties(PropertyBag& bag) const;

 signals:
  void Error();
  void propertyChanged(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A font or palette handed down by the host redraws the frame and shows the value.
  void changeEvent(QEvent* event) override;

 private:
  void fitToDigits();

  double value_ = 1234;
  qint32 borderStyle_ = 1;
  qint32 digitSize_ = 0;
  qint16 digitCount_ = 4;
  qint32 leadingChar_ = 1;
  std::vector<int> places_;  // picture numbers, one per place; place 0 always exists
  // The frame drawn on the surface by the last ClearDisplay; LayoutDigits wipes it.
  qint32 drawnBorderStyle_ = 0;
  QString unit_;
  bool announce_ = true;  // UpdateValue tells a screen reader of new digits
};

}  // namespace vexa
