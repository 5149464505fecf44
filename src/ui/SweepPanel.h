#pragma once
// The sweep: Start Sweep checks the three boxes as a whole and either refuses (a beep and a
// short reason beside the boxes, nothing changed) or builds the tone at half the end frequency
// and raises the playback rate every 100 ms until the tone sounds at the end frequency;
// End Sweep returns to 1000 Hz and switches the generator off. UI thread only; the widgets,
// the generator and the wobbulation panel outlive it.

#include <QObject>
#include <functional>

#include "effects/Sweep.h"
#include "engine/Generator.h"

namespace vexa {

struct Form;
class WobbulationPanel;

class SweepPanel : public QObject {
  Q_OBJECT

 public:
  SweepPanel(const Form& form, Generator& generator, WobbulationPanel& wobbulation,
             std::function<void()> beep, QObject* parent = nullptr);

  const Sweep& effect() const { return sweep_; }

 private:
  void startClicked();
  void endClicked();
  void tick();
  void refuse(const std::string& reason);
  void setRate(std::int32_t rate);

  const Form& form_;
  Generator& generator_;
  WobbulationPanel& wobbulation_;
  std::function<void()> beep_;
  Sweep sweep_;
};

}  // namespace vexa
