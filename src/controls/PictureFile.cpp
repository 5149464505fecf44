#include "controls/PictureFile.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace vexa {

namespace {

QString doubleDensityPath(const QString& path) {
  const qsizetype dot = path.lastIndexOf('.');
  return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

}  // namespace

QPixmap pictureFile(const QString& path, qreal density) {
  static QHash<QString, QPixmap> loaded;
  const QString file = density > 1 ? doubleDensityPath(path) : path;
  auto found = loaded.constFind(file);
  if (found == loaded.cend()) {
    // Qt reads the ratio from the "@2x" in the name; it is set here all the same, so that the
    // size in window pixels never depends on how the file is named.
    QPixmap pixmap(file);
    pixmap.setDevicePixelRatio(density > 1 ? 2 : 1);
    found = loaded.insert(file, pixmap);
  }
  return *found;
}

qreal paintDensity(const QPainter& painter) {
  const QTransform toDevice = painter.deviceTransform();
  return std::max(std::abs(toDevice.m11()), std::abs(toDevice.m22()));
}

}  // namespace vexa
