#pragma once
// A line the user should read now: why a request was refused. Showing a message presents it to
// a screen reader as a notification (the label is one, and shows anew), as it is shown to the eye;
// clearing it says nothing. UI thread only.

#include <QLabel>

namespace vexa {

class MessageLabel : public QLabel {
  Q_OBJECT

 public:
  explicit MessageLabel(QWidget* parent = nullptr);

  // Shows `text` and announces it, even when the same message is shown again.
  void announce(const QString& text);
};

}  // namespace vexa
