#pragma once
// picOsc: the oscilloscope's dark green panel. It keeps what was last drawn in an image of its
// own and repaints from it, so the trace survives any repaint. A sunken 2 px border surrounds
// the inner drawing area. Assistive technology reads it as a graphic; the window describes
// what it draws. UI thread only.

#include <QFrame>
#include <QImage>

#include "engine/OscilloscopeTrace.h"

namespace vexa {

class OscilloscopePanel : public QFrame {
  Q_OBJECT

 public:
  explicit OscilloscopePanel(QWidget* parent = nullptr);

  // The inner drawing area in pixels (the panel less its border).
  QSize innerSize() const { return contentsRect().size(); }
  // Clears the panel and draws the lines and the trace.
  void draw(const OscilloscopePicture& picture);
  // What the panel shows inside its border, at the screen's pixel density.
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Keeps the image as large as the inner area (which is known before the panel is shown).
  // True when it made a new image, which then holds nothing yet.
  bool fitImage();
  // Draws the last picture into the image.
  void render();

  OscilloscopePicture picture_;  // the last picture drawn
  QImage image_;
};

}  // namespace vexa
