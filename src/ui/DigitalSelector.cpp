#include "ui/DigitalSelector.h"

#include <QApplication>
#include <utility>

#include "frequency/DigitalSelectorDigits.h"
#include "ui/DigitWheel.h"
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
    const auto wheel = static_cast<Wheel>(i);
    wheels_[i]->setRange(-9, 0);  // 9 at the top, 0 at the bottom
    boxes_[i]->setShown(QString::fromStdString(wheelText(0)));
    wheels_[i]->setTracking(false);  // a thumb drag notifies once, on release
    connect(wheels_[i], &QScrollBar::valueChanged, this, [this, wheel] { wheelChanged(wheel); });
    if (auto* typable = qobject_cast<DigitWheel*>(wheels_[i])) {
      connect(typable, &DigitWheel::digitTyped, this,
              [this, wheel](int digit) { digitTyped(wheel, digit); });
      connect(typable, &DigitWheel::entryEnded, this, [this] {
        if (typing_) enter(typedOn_);
      });
    }
  }
  connect(qApp, &QApplication::focusChanged, this, &DigitalSelector::focusChanged);
}

int DigitalSelector::indexOf(const QWidget* widget) const {
  const auto at = std::find(wheels_.begin(), wheels_.end(), widget);
  return at == wheels_.end() ? -1 : static_cast<int>(at - wheels_.begin());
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
  if (selectorUpdating_) return;
  // A wheel turned by arrow, mouse or screen reader enters what it composes together with any
  // digits typed before it.
  enter(wheel);
}

void DigitalSelector::digitTyped(Wheel wheel, int digit) {
  typing_ = true;
  typedOn_ = wheel;
  selectorUpdating_ = true;  // shown, not entered
  setWheelDigit(*wheels_[wheel], digit);
  selectorUpdating_ = false;
  if (wheel == Decimal) {
    enter(wheel);
  } else {
    wheels_[wheel + 1]->setFocus(Qt::TabFocusReason);
  }
}

void DigitalSelector::focusChanged(QWidget* old, QWidget* now) {
  // Focus that goes nowhere (the window left or closing) leaves the typed digits standing.
  if (typing_ && now != nullptr && indexOf(old) >= 0 && indexOf(now) < 0) enter(typedOn_);
}

void DigitalSelector::enter(Wheel wheel) {
  const bool typed = std::exchange(typing_, false);
  bool refused = false;
  for (const OneShot& oneShot : ReadDigitalSelector()) {
    if (oneShot.kind != OneShot::Kind::Refuse) continue;
    refused = true;
    emit turnRefused(*wheels_[wheel], QString::fromStdString(oneShot.text));
  }
  if (!refused && typed) {
    emit typedEntered(route_.view().wheels);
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
  if (typing_) return;  // the typed digits stand until they are entered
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
