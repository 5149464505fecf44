#pragma once
// One finished picture and the file it is written to, plus what the contact sheet needs to
// show it the way the window will.
//
// Every picture is drawn at two densities: scale 1, one image pixel to a window pixel, and
// scale 2 for screens with two device pixels to a window pixel. Both are drawn by the same code
// in window pixels, on a canvas whose device pixel ratio is the scale, so the 2x picture shows
// the same thing with twice the detail along each axis.

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

#include "Palette.h"

namespace vexa::artwork {

struct Picture {
  QString path;  // relative to the pictures folder, e.g. "digits/110.png"
  QImage image;
  // Height of one frame when the picture is a film strip; 0 for a single picture.
  int frameHeight = 0;
  // What the picture sits on in the window; transparent pictures are shown over it.
  QColor sitsOn = palette::panel;
  // Pictures that the window places edge to edge (the LCD digits) are shown touching.
  bool tiles = false;
};

using Pictures = std::vector<Picture>;

// The densities drawn: 1x and 2x.
inline constexpr int kScales[] = {1, 2};

// A picture of `size` window pixels at `scale` device pixels each, filled with `ground` (or
// left undefined when `ground` is invalid); a painter on it works in window pixels.
inline QImage canvas(QSize size, int scale, QImage::Format format, QColor ground = {}) {
  QImage image(size * scale, format);
  image.setDevicePixelRatio(scale);
  if (ground.isValid()) image.fill(ground);
  return image;
}

// The file of a picture at a scale: "digits/110.png" at 1x, "digits/110@2x.png" at 2x, the
// names under which Qt finds the high-density variant of a picture.
inline QString scaledPath(const QString& path, int scale) {
  if (scale == 1) return path;
  const qsizetype dot = path.lastIndexOf('.');
  return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

}  // namespace vexa::artwork
