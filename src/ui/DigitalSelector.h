#pragma once
// The digital selector: five digit wheels with their boxes. Turning a wheel composes a new
// frequency and enters it into the generator, which takes it or refuses it; either way the
// window then turns the wheels to show the tone that plays, guarded by `selectorUpdating_` so
// that the wheels' own change handlers do not enter it again. A wheel reacts to its change notification only:
// a dragged thumb changes the frequency once, on release; a value set to what it already is
// notifies nothing. A refused turn is reported with the wheel that made it. UI thread only; the
// widgets and the generator outlive it.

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

  // Turns the wheels to `hertz` rounded to a tenth, unless they stand there; enters nothing.
  void SetDigitalSelector(float hertz);
  // Composes the frequency from the wheels and enters it into the generator; returns what the
  // entry asked for once (none while the selector turns its own wheels).
  OneShots ReadDigitalSelector();

 signals:
  // The generator refused the frequency that turning `wheel` composed, for `reason`; the wheels
  // already show the tone that plays again.
  void turnRefused(const QWidget& wheel, const QString& reason);

 private:
  enum Wheel { Thousands, Hundreds, Tens, Units, Decimal };
  void wheelChanged(Wheel wheel);
  // The frequency the wheels compose.
  float composed() const;

  std::array<QScrollBar*, 5> wheels_;
  std::array<DigitBox*, 5> boxes_;
  GeneratorRoute route_;
  bool selectorUpdating_ = false;
};

}  // namespace vexa
