#pragma once
// A switch group as one Tab stop, the radio-group convention: Tab stops only at the switch that
// is on, and the arrow keys move to the previous or next switch of the group (round at the
// ends) and switch it on, as a click does. A refused choice leaves the focus on the choice that
// stands. UI thread only; the switches outlive it.

#include <QObject>
#include <span>
#include <vector>

#include "controls/kySwitch.h"

namespace vexa {

class SwitchGroupKeys : public QObject {
  Q_OBJECT

 public:
  SwitchGroupKeys(std::span<kySwitch* const> group, QObject* parent);

  // Tab reaches the switch that is on; a click still focuses any.
  void followChoice();
  // After a switch of the group was worked: if the generator refused it, the focus goes back
  // from it to the switch that is on, where Tab would have found it.
  void settleFocus();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<kySwitch*> group_;
};

}  // namespace vexa
