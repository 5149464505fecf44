#pragma once
// The look of a digit wheel: a vertical scroll bar whose digit box covers its middle. Its two
// arrow buttons are moved into the strips that the box leaves visible above and below it, so
// each shows a whole dark arrow, and a click on a strip turns the wheel as an arrow click
// does. Everything else is the application style's. UI thread only.

#include <QProxyStyle>

namespace vexa {

class DigitWheelStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // `arrowHeight`: the height in pixels of the strip each arrow button keeps.
  explicit DigitWheelStyle(int arrowHeight);

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl part, const QWidget* widget) const override;
  // The application style's scroll bar, with a dark arrow over each button: at this height
  // the style's own arrows shrink to faint specks.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;

 private:
  int arrowHeight_;
};

}  // namespace vexa
