#pragma once
// The gallery page: every custom control in the states worth checking by eye, one row per
// group, on the window's slate background. UI thread only.

#include <QWidget>

namespace vexa {

class GalleryPage : public QWidget {
 public:
  explicit GalleryPage(QWidget* parent = nullptr);
};

}  // namespace vexa
