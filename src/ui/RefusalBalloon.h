#pragma once
// A refusal shown beside the control that was refused, over whatever lies there, so that the
// eye finds the reason where the hand is. The message line stays the place a screen reader
// hears it from, so the balloon is left out of the accessible tree. It goes at the next input,
// as the message line's text does. UI thread only; a child of the window.

#include <QLabel>

namespace vexa {

class RefusalBalloon : public QLabel {
  Q_OBJECT

 public:
  explicit RefusalBalloon(QWidget& window);

  // Shows `reason` just below `control`, kept inside the window.
  void showBeside(const QWidget& control, const QString& reason);
};

}  // namespace vexa
