#pragma once
// kyDial: a fixed 37 x 37 px (555 twips) knob turned by dragging with the left mouse button,
// and, once it has focus, with the arrow keys (to the next position that sets another quantity:
// one step on most knobs), Page Up/Down (ten), Home/End (0/100) and the mouse wheel (one step
// per notch); every such turn raises DialChange like a drag step.
// The focus outline shows once the keyboard is in use (see FocusCue).
// Holds Value 0..100 and shows the matching cell of the knob film strip ":/knob/strip.png"
// (61 cells of 37 x 45 px stacked from the top; the top 37 rows of a cell are seen), or its 2x
// twin at double density.
//
// UI thread only. DialChange passes the dial's own Value by reference: connect it directly
// (Qt::DirectConnection, or AutoConnection on the UI thread); the reference is valid only
// during the call, and a handler that writes it changes the dial's value. Handlers must leave
// it within 0..100.

#include <QString>
#include <QWidget>
#include <functional>

#include "controls/DialStep.h"
#include "controls/FocusCue.h"
#include "controls/PropertyBag.h"

namespace vexa {

class kyDial : public QWidget {
  Q_OBJECT

 public:
  explicit kyDial(QWidget* parent = nullptr);

  qint16 Value() const { return value_; }
  // Wraps instead of limiting: above 100 becomes 0, below 0 becomes 100. Never raises
  // DialChange.
  void setValue(qint16 value);

  // The film-strip cell shown. Loading stored properties does not change it.
  int cell() const { return cell_; }

  // The value as assistive technology reads it: the quantity the knob sets, in the words of
  // `text`, which the host supplies ("1000.0 Hz", "50%"); the bare Value while it supplies
  // none. `text` is asked after DialChange has run and whenever a screen reader asks, so it
  // reads the host's state as the handlers left it.
  void setValueText(std::function<QString()> text);
  QString valueText() const;

  // The quantity a position stands for (hertz, per cent, pulses per second: the unit is the
  // knob's accessible description), which assistive technology reads as the knob's value; the
  // position itself while the host supplies none. It must rise with the position.
  using Quantity = DialQuantity;
  void setQuantity(Quantity quantity) { quantity_ = std::move(quantity); }
  double quantityAt(qint16 position) const { return quantity_ ? quantity_(position) : position; }

  void initProperties();
  void readProperties(const PropertyBag& bag);
  void writeProperties(PropertyBag& bag) const;

 signals:
  // Raised on every mouse move over the knob while the left button alone is held, whether or
  // not the value changed, and on every key or wheel turn.
  void DialChange(qint16& nValue);
  void propertyChanged(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  friend class DialAccessible;  // a value set by assistive technology is a turn by the user

  // A turn by the user: takes the value, raises DialChange and shows the cell the handlers
  // left.
  void turnTo(qint16 value);
  void showCell();
  // Tells assistive technology of a new value or value text; nothing when neither changed
  // since it was last told (the host sets the frequency knob on every rebuild of the tone).
  void announceValue();

  qint16 value_ = 0;
  DialPoint last_;
  int cell_ = 0;
  int wheelEighths_ = 0;  // wheel movement not yet a whole notch (high-resolution wheels)
  std::function<QString()> valueText_;
  Quantity quantity_;
  qint16 announcedValue_ = 0;
  QString announcedText_;
  FocusCue focusCue_;
};

}  // namespace vexa
