#include "ui/DigitalSelector.h"

#include "frequency/DigitalSelectorDigits.h"
#include "ui/Form.h"

namespace vexa {

namespace {
// The order in which the selector sets its wheels: from the tenths up to the thousands.
constexpr std::array kRightToLeft = {4, 3, 2, 1, 0};
}  // namespace

int wheelDigit(const QScrollBar& wheel) { return -wheel.value(); }

void setWheelDigit(QScrollBar& wheel, int digit) { wheel.setValue(-digit); }

DigitalSelector::DigitalSelector(const Form& form, GeneratorRoute route, QObject* parent)
    : QObject(parent),
      wheels_{form.scrThousands, form.scrHundreds, form.scrTens, form.scrUnits, form.scrDecimal},
      boxes_{form.txtThousands, form.txtHundreds, form.txtTens, form.txtUnits, form.txtDecimal},
      route_(std::move(route)) {
  for (std::size_t i = 0; i < wheels_.size(); ++i) {
    wheels_[i]->setRange(-9, 0);  // 9 at the top, 0 at the bottom
    boxes_[i]->setShown(QString::fromStdString(wheelText(0)));
    wheels_[i]->setTracking(false);  // a thumb drag notifies once, on release
    connect(wheels_[i], &QScrollBar::valueChanged, this,
            [this, i] { wheelChanged(static_cast<Wheel>(i)); });
  }
}

void DigitalSelector::wheelChanged(Wheel wheel) {
  const int value = wheelDigit(*wheels_[wheel]);
  boxes_[wheel]->setShown(QString::fromStdString(wheelText(value)));
  // A box blanks only when its own wheel changes: the thousands at 0, the hundreds at 0 while
  // the thousands are 0.
  if (wheel == Thousands && value == 0) boxes_[Thousands]->setShown({});
  if (wheel == Hundreds && wheelDigit(*wheels_[Thousands]) == 0 && value == 0) {
    boxes_[Hundreds]->setShown({});
  }
  for (const OneShot& oneShot : ReadDigitalSelector()) {
    if (oneShot.kind == OneShot::Kind::Refuse) {
      emit turnRefused(*wheels_[wheel], QString::fromStdString(oneShot.text));
    }
  }
}

OneShots DigitalSelector::ReadDigitalSelector() {
  if (selectorUpdating_) return {};
  return route_(&Generator::enterFrequency, composed());
}

float DigitalSelector::composed() const {
  return composeFrequency(wheelDigit(*wheels_[Thousands]), wheelDigit(*wheels_[Hundreds]),
                          wheelDigit(*wheels_[Tens]), wheelDigit(*wheels_[Units]),
                          wheelDigit(*wheels_[Decimal]));
}

void DigitalSelector::SetDigitalSelector(float hertz) {
  const SelectorDigits digits = selectorDigits(hertz);
  selectorUpdating_ = true;
  // Each wheel goes straight to its digit, so that a screen reader hears each wheel change at
  // most once (by way of 0 it would hear two changes, and a wheel that keeps its digit would
  // tell it twice that nothing changed). The boxes end as they would by way of 0: a box blanks
  // when its own wheel comes to 0, and the tenths go first, so the hundreds box is judged by the
  // thousands digit it had before.
  for (int wheel : kRightToLeft) setWheelDigit(*wheels_[wheel], digits[wheel]);
  selectorUpdating_ = false;
}

}  // namespace vexa
