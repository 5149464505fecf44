/*
 * Collects the embedded PNG files into one icon.
 */
#include "ui/ProgramIcon.h"

#include <QDir>

namespace vexa {

QIcon programIcon() {
  QIcon icon;
  const QDir sizes(QStringLiteral(":/icon"));
  // Without a match, the icon returned is null.
  for (const QString& file : sizes.entryList({QStringLiteral("*.png")}, QDir::Files)) {
    icon.addFile(sizes.filePath(file));
  }
  return icon;
}

}  // namespace vexa
