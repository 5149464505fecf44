#include "ui/ChopPanel.h"

#include <QCoreApplication>

#include "ui/Form.h"
#include "ui/TimerInterval.h"

namespace vexa {

ChopPanel::ChopPanel(const Form& form, Generator& generator, QObject* parent)
    : QObject(parent), form_(form), generator_(generator) {
  connect(form.hscrChop, &kyDial::DialChange, this,
          [this](qint16& nValue) { markChanged(nValue); });
  connect(form.HScroll2, &kyDial::DialChange, this,
          [this](qint16& nValue) { pulseChanged(nValue); });
  connect(form.chkChop, &LED::Click, this, &ChopPanel::lampClicked);
  connect(form.tmrChop, &QTimer::timeout, this, &ChopPanel::tick);
}

void ChopPanel::markChanged(std::int16_t knobValue) {
  form_.lblChop->setText(QString::fromStdString(chop_.markChanged(knobValue)));
}

void ChopPanel::pulseChanged(std::int16_t knobValue) {
  const ChopPulse pulse = chop_.pulseChanged(knobValue);
  form_.lblChopFrequency->setText(QString::fromStdString(pulse.caption));
  setTimerInterval(*form_.tmrChop, pulse.intervalMs);  // a running chop goes on at the new rate
}

std::int32_t ChopPanel::volume(std::int32_t attenuation) const {
  return chop_.volume(attenuation);
}

void ChopPanel::setVolume(std::int32_t volume) {
  if (auto& buffer = generator_.state().soundBuffer) buffer->setVolume(volume);
}

void ChopPanel::lampClicked() {
  if (form_.chkChop->State()) {
    form_.tmrChop->start(chop_.start());
  } else {
    form_.tmrChop->stop();
    setVolume(chop_.stop(generator_.state().attenuation));
  }
}

void ChopPanel::tick() {
  if (const auto gate = chop_.tick(generator_.state().attenuation)) setVolume(*gate);
  // The gate is set; let the events that waited for this tick run before it returns.
  QCoreApplication::processEvents();
}

}  // namespace vexa
