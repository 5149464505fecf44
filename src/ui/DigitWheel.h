#pragma once
// A digit wheel of the digital selector: a vertical scroll bar that holds minus its digit, so
// that 9 stands at the top and the upper arrow raises the digit (see wheelDigit). It is a
// class of its own so that assistive technology reads the digit, not the bar's value.
// UI thread only.

#include <QScrollBar>

namespace vexa {

class DigitWheel : public QScrollBar {
  Q_OBJECT

 public:
  explicit DigitWheel(QWidget* parent = nullptr);
};

}  // namespace vexa
