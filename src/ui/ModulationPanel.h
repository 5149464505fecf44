#pragma once
// The amplitude-modulation frame: the speed bar (0 switches the effect off), its read-out and
// the 1 ms timer whose every tick moves the amplitude factor one step and rebuilds the tone.
// UI thread only; the widgets and the generator outlive it.

#include <QObject>

#include "effects/AmplitudeModulation.h"
#include "engine/Generator.h"

namespace vexa {

struct Form;

class ModulationPanel : public QObject {
  Q_OBJECT

 public:
  ModulationPanel(const Form& form, Generator& generator, QObject* parent = nullptr);

  const AmplitudeModulation& effect() const { return modulation_; }

 private:
  // The bar dragged (Scroll) or changed (Change): both start or stop the timer.
  void barMoved(int value);
  void tick();

  const Form& form_;
  Generator& generator_;
  AmplitudeModulation modulation_;
};

}  // namespace vexa
