#pragma once
// The chop frame: the lamp that switches the gate on and off, the mark-share and pulse knobs
// with their read-outs, and the gate timer. Chop gates by the buffer's volume alone: the mark
// plays at the attenuation selected at that moment, the space is silent, and switching chop
// off restores the selected attenuation. UI thread only; the widgets and the generator
// outlive it.

#include <QObject>

#include "effects/Chop.h"
#include "engine/Generator.h"

namespace vexa {

struct Form;

class ChopPanel : public QObject {
  Q_OBJECT

 public:
  ChopPanel(const Form& form, Generator& generator, QObject* parent = nullptr);

  // The knobs' handlers, also fed directly at start-up.
  void markChanged(std::int16_t knobValue);
  void pulseChanged(std::int16_t knobValue);
  // The volume for the selected attenuation now: silent in the space of a running chop.
  std::int32_t volume(std::int32_t attenuation) const;

  const Chop& effect() const { return chop_; }

 private:
  void lampClicked();
  void tick();
  void setVolume(std::int32_t volume);

  const Form& form_;
  Generator& generator_;
  Chop chop_;
};

}  // namespace vexa
