/*
 * Presents the switch according to its group membership, which is looked up at each question
 * because the host may set it after the interface exists. Role, description and label relations
 * depend on it, while the checked state comes from Value alone.
 */
#include "controls/accessible/SwitchAccessible.h"

#include "controls/kySwitch.h"

namespace vexa {

SwitchAccessible::SwitchAccessible(kySwitch* key)
    : LookControlAccessible(key, QAccessible::Button) {}

kySwitch* SwitchAccessible::key() const { return static_cast<kySwitch*>(widget()); }

QAccessible::Role SwitchAccessible::role() const {
  return key()->isGroupMember() ? QAccessible::RadioButton : QAccessible::Button;
}

QString SwitchAccessible::text(QAccessible::Text type) const {
  // A name set on the widget wins over the caption.
  if (type == QAccessible::Name && key()->accessibleName().isEmpty()) return key()->Caption();
  if (type == QAccessible::Description && key()->isGroupMember()) return {};
  return LookControlAccessible::text(type);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> SwitchAccessible::relations(
    QAccessible::Relation match) const {
  auto found = LookControlAccessible::relations(match);
  if (key()->isGroupMember()) {
    // Only label relations are dropped; others Qt found stay.
    found.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
  }
  return found;
}

bool SwitchAccessible::isOn() const { return key()->Value(); }

}  // namespace vexa
