#pragma once
// A digit wheel of the digital selector: a vertical scroll bar that holds minus its digit, so
// that 9 stands at the top and the upper arrow raises the digit (see wheelDigit). It is a
// class of its own so that assistive technology reads the digit, not the bar's value, and so
// that a digit typed while it has focus sets it. UI thread only.

#include "controls/FocusScrollBar.h"

namespace vexa {

class DigitWheel : public FocusScrollBar {
  Q_OBJECT

 public:
  explicit DigitWheel(QWidget* parent = nullptr);

 protected:
  // 0 to 9 set the digit, as a spin box takes a typed digit; other keys work the bar.
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vexa
