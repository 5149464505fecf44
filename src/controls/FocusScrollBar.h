#pragma once
// A scroll bar that shows the window's focus outline while it has keyboard focus, as the knobs,
// switches and lamps do (see FocusCue): the style's own focus mark is not drawn on a scroll
// bar. UI thread only.

#include <QScrollBar>

#include "controls/FocusCue.h"

namespace vexa {

class FocusScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit FocusScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  FocusCue focusCue_;
};

}  // namespace vexa
