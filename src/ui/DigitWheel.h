#pragma once
// A digit wheel of the digital selector: a vertical scroll bar that holds minus its digit, so
// that 9 stands at the top and the upper arrow raises the digit (see wheelDigit). It is a
// class of its own so that assistive technology reads the digit, not the bar's value, and so
// that digits can be typed on it: it reports a typed digit and Return, and the selector decides
// what they do (DigitalSelector.h). UI thread only.

#include "controls/FocusScrollBar.h"

namespace vexa {

class DigitWheel : public FocusScrollBar {
  Q_OBJECT

 public:
  explicit DigitWheel(QWidget* parent = nullptr);

 signals:
  // 0 to 9 was typed while the wheel had the focus; the wheel itself has not moved.
  void digitTyped(int digit);
  // Return or Enter was pressed while the wheel had the focus.
  void entryEnded();

 protected:
  // Digits and Return are reported; other keys work the bar.
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vexa
