#pragma once
// The wobbulation frame: the lamp that switches the swing of the playback rate on and off,
// the depth knob with its read-outs, the rate bar and the button that restores the buffer's
// own rate. Also re-centres the swing after every rebuild of the tone. UI thread only; the
// widgets and the generator outlive it.

#include <QObject>

#include "effects/Wobbulation.h"
#include "engine/Generator.h"

namespace vexa {

struct Form;

class WobbulationPanel : public QObject {
  Q_OBJECT

 public:
  WobbulationPanel(const Form& form, Generator& generator, QObject* parent = nullptr);

  // Re-centres on the rate the buffer plays at now and refreshes the read-outs.
  void CalculateWobbulation();
  // Switches wobbulation off as its lamp would (a sweep starting does this).
  void switchOff();

  const Wobbulation& effect() const { return wobbulation_; }

 private:
  void lampClicked();
  void tick();
  void show(const WobbulationCaptions& captions);
  // The rate the buffer plays at now; 0 before the first buffer.
  std::int32_t playingRate() const;
  // Sets the buffer's rate; a rate the device refuses is ignored and changes nothing.
  void setRate(std::int32_t rate);

  const Form& form_;
  Generator& generator_;
  Wobbulation wobbulation_;
};

}  // namespace vexa
