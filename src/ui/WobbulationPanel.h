#pragma once
// The wobbulation frame: routes the lamp, the depth knob, the rate bar, Command2 and the
// wobbulation timer to the generator, which owns the swing and the rate. UI thread only; the
// widgets and the generator outlive it.

#include <QObject>

#include "engine/Generator.h"

namespace vexa {

struct Form;

class WobbulationPanel : public QObject {
  Q_OBJECT

 public:
  WobbulationPanel(const Form& form, Generator& generator, QObject* parent = nullptr);
};

}  // namespace vexa
