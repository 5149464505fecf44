#pragma once
// The sweep frame: Start Sweep hands the three boxes' readings to the generator, which refuses
// (a beep and a short reason, nothing changed) or sweeps; End Sweep goes to the generator
// too. UI thread only; the widgets and the generator outlive it.

#include <QObject>

#include "ui/GeneratorRoute.h"

namespace vexa {

struct Form;

class SweepPanel : public QObject {
  Q_OBJECT

 public:
  SweepPanel(const Form& form, const GeneratorRoute& route, QObject* parent = nullptr);
};

}  // namespace vexa
