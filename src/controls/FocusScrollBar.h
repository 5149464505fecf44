#pragma once
// A scroll bar that shows the window's focus outline while it has keyboard focus, as the knobs,
// switches and lamps do (see FocusCue): the style's own focus mark is not drawn on a scroll
// bar. Assistive technology reads the quantity it sets. UI thread only.

#include <QScrollBar>
#include <functional>

#include "controls/FocusCue.h"

namespace vexa {

class FocusScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit FocusScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  // The quantity a position stands for (the unit is the bar's accessible description), which
  // assistive technology reads as its value; the position itself while none is given. It must
  // rise with the position.
  using Quantity = std::function<double(int position)>;
  void setQuantity(Quantity quantity) { quantity_ = std::move(quantity); }
  double quantityAt(int position) const { return quantity_ ? quantity_(position) : position; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  FocusCue focusCue_;
  Quantity quantity_;
};

}  // namespace vexa
