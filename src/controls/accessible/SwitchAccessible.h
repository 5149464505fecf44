#pragma once
// What a screen reader reads of a kySwitch: a radio button when the window makes it one of a
// group, a checkable button otherwise; named by its caption, checked while on. A switch of a
// group has no description of its own: what the group sets is said once, by the group the
// window puts it in, not again at every arrow press within the group. Owned by
// QAccessible's cache; UI thread only.

#include "controls/accessible/LookControlAccessible.h"

namespace vexa {

class kySwitch;

class SwitchAccessible : public LookControlAccessible {
 public:
  explicit SwitchAccessible(kySwitch* key);

  QAccessible::Role role() const override;
  // The name the window gives, or else the caption; a group's switch has no description.
  QString text(QAccessible::Text type) const override;
  // A group's switch is labelled by nothing: Qt would give it the frame around it as its label,
  // which a screen reader speaks again at every switch the arrows reach.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match = QAccessible::AllRelations) const override;

 protected:
  bool isOn() const override;

 private:
  kySwitch* key() const;
};

}  // namespace vexa
