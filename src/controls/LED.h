#pragma once
// LED: a fixed 12 x 11 px (180 x 165 twips) lamp showing the Boolean State, drawn from
// ":/led/off.png" or ":/led/on.png" (their 2x twins at double density). While Enabled, a left click flips State (telling the host
// that "State" changed) and then raises Click. Writing Enabled also sets the widget's own
// enabled state, so a disabled lamp receives no clicks at all. Loading stored properties
// touches neither the picture nor the widget's enabled state. UI thread only.

#include <QString>

#include "controls/LookControl.h"
#include "controls/PropertyBag.h"

namespace vexa {

class LED : public LookControl {
  Q_OBJECT

 public:
  explicit LED(QWidget* parent = nullptr);

  bool State() const { return state_; }
  // Stores the state, tells the host that "State" changed and shows the matching lamp. Never
  // raises Click.
  void setState(bool state);

  // The resource path of the lamp picture shown.
  QString shownPicture() const;

  void initProperties();
  void readProperties(const PropertyBag& bag);
  void writeProperties(PropertyBag& bag) const;

 signals:
  void Click();

 protected:
  // While Enabled: flips State and raises Click.
  void activate() override;
  void enabledWritten(bool enabled) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool state_ = false;
  bool lit_ = false;
  bool pressed_ = false;
};

}  // namespace vexa
