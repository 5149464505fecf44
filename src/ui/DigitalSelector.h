#pragma once
// The digital selector: five digit wheels with their boxes. Turning a wheel composes a new
// frequency and enters it into the generator, which takes it or refuses it; either way the
// window then turns the wheels to show the tone that plays, guarded by `selectorUpdating_` so
// that the wheels' own change handlers do not enter it again. A wheel reacts to its change
// notification only: a dragged thumb changes the frequency once, on release; a value set to what
// it already is notifies nothing.
//
// Digits can also be typed, as into a five-digit field: a digit typed on a focused wheel turns
// it and moves the focus on to the next wheel, and the digits typed are entered together, once,
// when the tenths are typed, on Return, when the focus moves from the wheels to another control
// or when a wheel is turned. Until then the wheels show what was typed and nothing that plays moves them.
//
// A refused entry is reported with the wheel that made it, an accepted typed entry with the
// frequency entered. UI thread only; the widgets and the generator outlive it.

#include <QObject>
#include <QScrollBar>
#include <array>

#include "ui/DigitBox.h"
#include "ui/GeneratorRoute.h"

namespace vexa {

struct Form;

// A digit wheel holds minus its digit, so that 9 stands at the top and the upper arrow raises
// the digit (a scroll bar's upper arrow lowers its value).
int wheelDigit(const QScrollBar& wheel);
void setWheelDigit(QScrollBar& wheel, int digit);

class DigitalSelector : public QObject {
  Q_OBJECT

 public:
  DigitalSelector(const Form& form, GeneratorRoute route, QObject* parent = nullptr);

  // Turns the wheels to `hertz` rounded to a tenth, unless they stand there or hold typed digits
  // not yet entered; enters nothing.
  void SetDigitalSelector(float hertz);
  // Composes the frequency from the wheels and enters it into the generator; returns what the
  // entry asked for once (none while the selector turns its own wheels).
  OneShots ReadDigitalSelector();

 signals:
  // The generator refused the frequency that turning `wheel` composed, for `reason`; the wheels
  // already show the tone that plays again.
  void turnRefused(const QWidget& wheel, const QString& reason);
  // The generator took an entry that held typed digits; `hertz` is the tone that plays.
  void typedEntered(float hertz);

 private:
  enum Wheel { Thousands, Hundreds, Tens, Units, Decimal };
  void wheelChanged(Wheel wheel);
  void digitTyped(Wheel wheel, int digit);
  // Enters what the wheels compose, once, with any digits typed; `wheel` made the change.
  void enter(Wheel wheel);
  void focusChanged(QWidget* old, QWidget* now);
  int indexOf(const QWidget* widget) const;
  // The frequency the wheels compose.
  float composed() const;

  std::array<QScrollBar*, 5> wheels_;
  std::array<DigitBox*, 5> boxes_;
  GeneratorRoute route_;
  bool selectorUpdating_ = false;
  // Typed digits stand on the wheels, not yet entered; the last was typed on typedOn_.
  bool typing_ = false;
  Wheel typedOn_ = Thousands;
};

}  // namespace vexa
