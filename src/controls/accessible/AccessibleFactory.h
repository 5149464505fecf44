#pragma once
// What the factories that give this program's widget classes their accessible interfaces
// share. UI thread only.

#include <QAccessible>
#include <QMetaObject>
#include <QString>

namespace vexa {

// Whether QAccessible, which asks a factory with the name of each class of an object in turn
// (most derived first), is asking for the class `meta`.
bool asksFor(const QString& className, const QMetaObject& meta);

// Installs `factory` unless it is installed already.
void installFactoryOnce(QAccessible::InterfaceFactory factory);

}  // namespace vexa
