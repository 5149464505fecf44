#include "ui/SweepPanel.h"

#include <limits>

#include "effects/SweepPlan.h"
#include "frequency/TextToNumber.h"
#include "ui/Form.h"
#include "ui/WobbulationPanel.h"

namespace vexa {

namespace {

// A box's leading number; a number beyond single precision stands as infinity, which the
// plan refuses.
float boxNumber(const QLineEdit* box) {
  return leadingNumber(box->text().toStdString())
      .value_or(std::numeric_limits<float>::infinity());
}

}  // namespace

SweepPanel::SweepPanel(const Form& form, Generator& generator, WobbulationPanel& wobbulation,
                       std::function<void()> beep, QObject* parent)
    : QObject(parent),
      form_(form),
      generator_(generator),
      wobbulation_(wobbulation),
      beep_(std::move(beep)) {
  connect(form.cmbSweep, &QToolButton::clicked, this, &SweepPanel::startClicked);
  connect(form.cmbEndSweep, &QToolButton::clicked, this, &SweepPanel::endClicked);
  connect(form.tmrSweep, &QTimer::timeout, this, &SweepPanel::tick);
  for (QLineEdit* box : form.txtSweep) {
    connect(box, &QLineEdit::textEdited, form.lblSweepMessage, &QLabel::clear);
  }
}

void SweepPanel::setRate(std::int32_t rate) {
  // The plan keeps every rate of the sweep within what the buffer accepts.
  if (auto& buffer = generator_.state().soundBuffer) buffer->setFrequency(rate);
}

void SweepPanel::refuse(const std::string& reason) {
  beep_();
  form_.lblSweepMessage->setText(QString::fromStdString(reason));
}

void SweepPanel::startClicked() {
  form_.lblSweepMessage->clear();
  GeneratorState& state = generator_.state();
  const SweepRequest request{boxNumber(form_.txtSweep[0]), boxNumber(form_.txtSweep[1]),
                             mVal(form_.txtSweep[2]->text().toStdString()),
                             state.soundBuffer ? state.soundBuffer->format().samplesPerSec : 0,
                             state.sampleRate};
  const SweepPlanResult result = planSweep(request);
  if (!result.plan) return refuse(result.refusal);
  const SweepPlan& plan = *result.plan;

  wobbulation_.switchOff();
  sweep_.start(plan);
  state.frequency = plan.frequency;
  form_.tmrSweep->setInterval(kSweepIntervalMs);
  state.soundBuffer->stop();
  setRate(plan.sweepCurrent);
  generator_.GenerateTone(state.frequency, state.level);
  form_.LCDDisplay1->setValue(sweep_.displayedFrequency(state.frequency));
  form_.tmrSweep->start();
}

void SweepPanel::tick() {
  GeneratorState& state = generator_.state();
  const SweepTick step = sweep_.tick(state.frequency);
  setRate(step.rate);
  if (step.display) form_.LCDDisplay1->setValue(*step.display);
  if (step.endFrequency) {
    state.frequency = *step.endFrequency;
    generator_.GenerateTone(state.frequency, state.level);
    setRate(0);
    form_.tmrSweep->stop();
  }
}

void SweepPanel::endClicked() {
  GeneratorState& state = generator_.state();
  state.frequency = 1000.0f;
  form_.txtSweep[0]->setText("1000");
  generator_.GenerateTone(state.frequency, state.level);
  setRate(0);
  form_.tmrSweep->stop();
  generator_.switchOnOff(0);
}

}  // namespace vexa
