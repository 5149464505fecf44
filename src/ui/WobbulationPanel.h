#pragma once
// The wobbulation frame: routes the lamp, the depth knob, the rate bar and Command2 to the
// generator, which owns the swing and the rate. UI thread only; the
// widgets and the generator outlive it.

#include <QObject>

#include "ui/GeneratorRoute.h"

namespace vexa {

struct Form;

class WobbulationPanel : public QObject {
  Q_OBJECT

 public:
  WobbulationPanel(const Form& form, const GeneratorRoute& route, QObject* parent = nullptr);
};

}  // namespace vexa
