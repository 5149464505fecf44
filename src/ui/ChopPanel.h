#pragma once
// The chop frame: routes the lamp and the mark-share and pulse knobs to the generator, whose
// output counts the gate. UI thread only; the widgets and the generator outlive it.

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
