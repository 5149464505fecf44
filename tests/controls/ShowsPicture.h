#pragma once
// Test helper: whether a widget's rendering shows a given picture at a given place. Only the
// picture's opaque pixels are compared, so what shows through transparent parts does not
// matter.

#include <QImage>
#include <QPixmap>
#include <QPoint>

namespace vexa::test {

inline bool showsPicture(const QImage& rendered, QPoint at, const QImage& picture) {
  const QImage expected = picture.convertToFormat(QImage::Format_ARGB32);
  const QImage actual = rendered.convertToFormat(QImage::Format_ARGB32);
  int compared = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb pixel = expected.pixel(x, y);
      if (qAlpha(pixel) != 255) continue;
      if (!actual.valid(at + QPoint(x, y)) || actual.pixel(at + QPoint(x, y)) != pixel) {
        return false;
      }
      ++compared;
    }
  }
  return compared > 0;
}

}  // namespace vexa::test
