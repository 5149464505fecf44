/*
 * Matches a class name exactly against a meta-object, and keeps one program-wide list of installed
 * factories so that repeated calls install each only once.
 */
#include "controls/accessible/AccessibleFactory.h"

#include <algorithm>
#include <vector>

namespace vexa {

bool asksFor(const QString& className, const QMetaObject& meta) {
  return className == QLatin1String(meta.className());
}

void installFactoryOnce(QAccessible::InterfaceFactory factory) {
  static std::vector<QAccessible::InterfaceFactory> installed;
  if (std::find(installed.begin(), installed.end(), factory) != installed.end()) return;
  installed.push_back(factory);
  QAccessible::installFactory(factory);
}

}  // namespace vexa
