#pragma once
// The chop frame: routes the lamp, the mark-share and pulse knobs and the chop timer to the
// generator, which owns the gate. UI thread only; the widgets and the generator outlive it.

#include <QObject>

#include "ui/GeneratorRoute.h"

namespace vexa {

struct Form;

class ChopPanel : public QObject {
  Q_OBJECT

 public:
  ChopPanel(const Form& form, const GeneratorRoute& route, QObject* parent = nullptr);
};

}  // namespace vexa
