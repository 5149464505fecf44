#include "ui/ModulationPanel.h"

#include "ui/Form.h"

namespace vexa {

ModulationPanel::ModulationPanel(const Form& form, Generator& generator, QObject* parent)
    : QObject(parent), form_(form), generator_(generator) {
  // Without tracking, valueChanged is the Change of a released drag or a click; sliderMoved is
  // the Scroll while the thumb is dragged.
  form.hscMod->setTracking(false);
  connect(form.hscMod, &QScrollBar::sliderMoved, this, &ModulationPanel::barMoved);
  connect(form.hscMod, &QScrollBar::valueChanged, this, [this](int value) {
    barMoved(value);
    form_.lblAmpMod->setText(QString::fromStdString(lblAmpModCaption(static_cast<std::int16_t>(value))));
  });
  connect(form.tmrMod, &QTimer::timeout, this, &ModulationPanel::tick);
}

void ModulationPanel::barMoved(int value) {
  GeneratorState& state = generator_.state();
  const AmpModBar bar = hscModMoved(static_cast<std::int16_t>(value), state.ampFactor);
  state.ampFactor = bar.ampFactor;
  if (bar.intervalMs > 0) {
    if (!form_.tmrMod->isActive()) form_.tmrMod->start(bar.intervalMs);
  } else {
    form_.tmrMod->stop();  // an interval of 0 does not tick
  }
  if (bar.rebuild) generator_.GenerateTone(state.frequency, state.level);
}

void ModulationPanel::tick() {
  GeneratorState& state = generator_.state();
  // The bar is read anew on every tick (where its thumb stands, also while dragged), so its
  // speed applies from the next tick on.
  state.ampFactor =
      modulation_.tick(state.ampFactor, static_cast<std::int16_t>(form_.hscMod->sliderPosition()));
  generator_.GenerateTone(state.frequency, state.level);
}

}  // namespace vexa
