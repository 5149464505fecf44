#pragma once
// A borderless area of the window that groups controls (the digital selector). It is a class of
// its own so that assistive technology walks it as it walks the window and the frames, leaving
// out what is hidden from it. UI thread only.

#include <QWidget>

namespace vexa {

class Panel : public QWidget {
  Q_OBJECT

 public:
  explicit Panel(QWidget* parent = nullptr);
};

}  // namespace vexa
