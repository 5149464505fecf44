#pragma once
// kySwitch: a push-on/push-off key picture with a caption to its right. Each left click on the
// key picture flips Value, shows the matching picture and then raises Click; the switch never
// refuses a click (Enabled is only stored) and knows nothing of groups. Always 24 px (360
// twips) high, as wide as the host makes it. The key is drawn from ":/switch/off.png" or
// ":/switch/on.png" (25 x 21 px at 2, 2; their 2x twins at double density); the caption in pale yellow "Comic Sans MS" 9 pt bold
// at 32, 2. UI thread only.

#include <QString>

#include "controls/LookControl.h"
#include "controls/PropertyBag.h"

namespace vexa {

class kySwitch : public LookControl {
  Q_OBJECT

 public:
  explicit kySwitch(QWidget* parent = nullptr);

  bool Value() const { return value_; }
  // Stores the value, tells the host that "value" changed, then runs ChangeState. Never raises
  // Click.
  void setValue(bool value);
  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);

  // Shows the picture for the current Value.
  void ChangeState();

  // What assistive technology is told the switch is: one of a group of which one is on (a
  // radio button), or a lone push-on/push-off key (a checkable button). The switch behaves
  // the same either way. Off for a new switch.
  bool isGroupMember() const { return groupMember_; }
  void setGroupMember(bool member) { groupMember_ = member; }

  // The resource path of the key picture shown.
  QString shownPicture() const;

  void initProperties();
  void readProperties(const PropertyBag& bag);
  void writeProperties(PropertyBag& bag) const;

 signals:
  void Click();

 protected:
  // Flips Value, shows its picture and raises Click.
  void activate() override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool value_ = false;
  QString caption_;
  bool keyOn_ = false;
  bool pressedOnKey_ = false;
  bool groupMember_ = false;
};

}  // namespace vexa
