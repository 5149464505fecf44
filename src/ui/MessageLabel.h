#pragma once
// A line the user should read now: why a request was refused. Showing a message presents it to
// a screen reader as a notification (the label is one, and shows anew), as it is shown to the
// eye. A message can also be told to a screen reader alone, for what the eye already sees
// elsewhere (the frequency typed, on the read-outs). Dismissing it says nothing. With nothing
// to say the line is left out of what a screen reader walks. UI thread only.

#include <QLabel>

namespace vexa {

class MessageLabel : public QLabel {
  Q_OBJECT

 public:
  explicit MessageLabel(QWidget* parent = nullptr);

  // Shows `text` and announces it, even when the same message is shown again.
  void announce(const QString& text);
  // Announces `text` without showing it.
  void tell(const QString& text);
  // Clears the line, shown or told, without a word.
  void dismiss();

  // What a screen reader reads of the line: the message shown or told last, until dismissed.
  const QString& spoken() const { return spoken_; }

 private:
  QString spoken_;
};

}  // namespace vexa
