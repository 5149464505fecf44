#include "ui/DigitalSelector.h"

#include "common/NumberFormat.h"
#include "frequency/DigitalSelectorDigits.h"
#include "ui/Form.h"

namespace vexa {

namespace {
// The order in which the selector sets its wheels: from the tenths up to the thousands.
constexpr std::array kRightToLeft = {4, 3, 2, 1, 0};
}  // namespace

DigitalSelector::DigitalSelector(const Form& form, Generator& generator, QObject* parent)
    : QObject(parent),
      wheels_{form.scrThousands, form.scrHundreds, form.scrTens, form.scrUnits, form.scrDecimal},
      boxes_{form.txtThousands, form.txtHundreds, form.txtTens, form.txtUnits, form.txtDecimal},
      startBox_(form.txtSweep[0]),
      generator_(generator) {
  for (std::size_t i = 0; i < wheels_.size(); ++i) {
    wheels_[i]->setTracking(false);  // a thumb drag notifies once, on release
    connect(wheels_[i], &QScrollBar::valueChanged, this,
            [this, i] { wheelChanged(static_cast<Wheel>(i)); });
  }
}

void DigitalSelector::wheelChanged(Wheel wheel) {
  const int value = wheels_[wheel]->value();
  boxes_[wheel]->setText(QString::fromStdString(wheelText(value)));
  // A box blanks only when its own wheel changes: the thousands at 0, the hundreds at 0 while
  // the thousands are 0.
  if (wheel == Thousands && value == 0) boxes_[Thousands]->clear();
  if (wheel == Hundreds && wheels_[Thousands]->value() == 0 && value == 0) {
    boxes_[Hundreds]->clear();
  }
  ReadDigitalSelector();
}

void DigitalSelector::ReadDigitalSelector() {
  GeneratorState& state = generator_.state();
  if (state.selectorUpdating != kFalse) return;
  state.frequency = composeFrequency(wheels_[Thousands]->value(), wheels_[Hundreds]->value(),
                                     wheels_[Tens]->value(), wheels_[Units]->value(),
                                     wheels_[Decimal]->value());
  startBox_->setText(QString::fromStdString(formatGeneral(state.frequency)));
  generator_.GenerateTone(state.frequency, state.level);
}

void DigitalSelector::SetDigitalSelector() {
  GeneratorState& state = generator_.state();
  const SelectorDigits digits = selectorDigits(state.frequency);
  state.selectorUpdating = kTrue;
  for (int wheel : kRightToLeft) wheels_[wheel]->setValue(0);
  for (int wheel : kRightToLeft) wheels_[wheel]->setValue(digits[wheel]);
  state.selectorUpdating = kFalse;
}

void DigitalSelector::InitializeDigitalSelector() {
  for (int wheel : kRightToLeft) {
    wheels_[wheel]->setRange(0, 9);
    wheels_[wheel]->setValue(wheel == Thousands ? 1 : 0);
    boxes_[wheel]->setText(QString::fromStdString(wheelText(wheels_[wheel]->value())));
  }
}

}  // namespace vexa
