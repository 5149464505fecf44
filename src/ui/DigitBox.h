#pragma once
// The read-only box under a digit wheel that shows its digit (" 7", or nothing when blanked).
// A line edit tells assistive technology of every text, caret and selection change; the box is
// left out of what a screen reader walks (the wheel above reads the digit), and during a sweep
// the five boxes would flood it with changes of something it never reads. So the box shows its
// text without telling anyone. UI thread only.

#include <QLineEdit>

namespace vexa {

class DigitBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit DigitBox(QWidget* parent = nullptr);

  // Shows `text` as setText does, but raises no accessibility event.
  void setShown(const QString& text);
};

}  // namespace vexa
