#pragma once
// One finished picture and the file it is written to, plus what the contact sheet needs to
// show it the way the window will.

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

}  // namespace vexa::artwork
