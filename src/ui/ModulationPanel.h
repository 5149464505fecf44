#pragma once
// The amplitude-modulation frame: routes the speed bar (0 switches the effect off) to the
// generator; the read-out shows the value the generator took. UI thread only; the
// widgets and the generator outlive it.

#include <QObject>

#include "ui/GeneratorRoute.h"

namespace vexa {

struct Form;

class ModulationPanel : public QObject {
  Q_OBJECT

 public:
  ModulationPanel(const Form& form, const GeneratorRoute& route, QObject* parent = nullptr);
};

}  // namespace vexa
