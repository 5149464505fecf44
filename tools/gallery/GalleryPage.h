#pragma once
// The gallery page: every custom control in the states worth checking by eye, one row per
// group, on the window's slate background: the LCD's leading characters and borders, the
// small controls on and off, the focus outlines, and stills of the controls drawn at twice
// the density, shown pixel for pixel. UI thread only.

#include <QWidget>

namespace vexa {

class GalleryPage : public QWidget {
 public:
  explicit GalleryPage(QWidget* parent = nullptr);
};

}  // namespace vexa
