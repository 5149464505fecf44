#pragma once
// The embedded pictures, at the density of what they are painted on. Every picture is embedded
// at 1x (":/knob/strip.png") and at 2x beside it (":/knob/strip@2x.png"); the 2x one carries
// device pixel ratio 2, so either paints at the picture's 1x size in window pixels and the 2x
// one with twice the detail. A loaded picture is kept for the life of the program, so painting
// never decodes a file twice. UI thread only.

#include <QPainter>
#include <QPixmap>
#include <QString>

namespace vexa {

// The picture at `path` (its 1x name) for painting at `density` device pixels per window
// pixel: the 2x picture above density 1, the 1x picture otherwise. A null pixmap when there
// is no such picture.
QPixmap pictureFile(const QString& path, qreal density);

// Device pixels per window pixel of what `painter` paints on: 2 on a screen or an image of
// device pixel ratio 2, whether the widget paints itself or is rendered by QWidget::render.
qreal paintDensity(const QPainter& painter);

}  // namespace vexa
