#pragma once
// The chop frame: routes the lamp, the mark-share and pulse knobs and the chop timer to the
// generator, which owns the gate. UI thread only; the widgets and the generator outlive it.

#include <QObject>

#include "engine/Generator.h"

namespace vexa {

struct Form;

class ChopPanel : public QObject {
  Q_OBJECT

 public:
  ChopPanel(const Form& form, Generator& generator, QObject* parent = nullptr);
};

}  // namespace vexa
