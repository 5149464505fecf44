#pragma once
// A frame of the window: its whole rectangle filled with its background (the palette's
// Window colour, see applyLook), an etched groove around it, and its caption, if any, set into
// the top edge of the groove in the caption colour and the frame's font. The caption colour
// belongs to the frame alone; the controls inside keep their own colours. UI thread only.

#include <QColor>
#include <QGroupBox>

namespace vexa {

class EtchedFrame : public QGroupBox {
  Q_OBJECT

 public:
  explicit EtchedFrame(const QString& caption, QWidget* parent = nullptr);

  QColor captionColour() const { return captionColour_; }
  void setCaptionColour(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor captionColour_{Qt::black};
};

}  // namespace vexa
