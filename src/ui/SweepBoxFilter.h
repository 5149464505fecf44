#pragma once
// Holds the three sweep boxes to their rules: the start and end boxes take a number with up to
// two decimals, the duration box a whole number, nine characters at most. Typed keys, with any
// modifier, are filtered before a box inserts them, and a rejected key is swallowed with the
// system beep; so is an input method's commit (composed and dead-key characters among them)
// that breaks the rules. Text that arrives whole (a paste with the keyboard, the context menu
// or the middle button, a drop) loses the white space at its ends (a copied line's newline)
// and is then taken whole or refused whole: a paste with the keyboard beeps, the mouse's ways
// refuse silently. A drop is taken as a copy, so its source keeps the text, and a refused drop
// is ignored, so the source keeps it too. Each box's validator holds anything else to the same
// rules, silently. Text set by the program passes untouched. UI thread only; the boxes outlive
// the filter.

#include <QLineEdit>
#include <QObject>
#include <array>
#include <functional>
#include <string>

class QContextMenuEvent;
class QDropEvent;

namespace vexa {

class SweepBoxFilter : public QObject {
  Q_OBJECT

 public:
  // `beep` sounds the system beep; tests may count it instead.
  SweepBoxFilter(const std::array<QLineEdit*, 3>& txtSweep, std::function<void()> beep,
                 QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether typing `codes` key by key at `caret` into a box holding `text` would be let through.
  bool accepts(const QLineEdit& box, std::u16string text, int caret,
               const std::u16string& codes) const;
  // Puts `text`, less its surrounding white space, in place of the box's selection or at its
  // caret, if the box's rules let it in whole; returns false when they refuse it.
  bool paste(QLineEdit& box, const QString& text) const;
  // The box's own context menu, its Paste going through paste().
  void showMenu(QLineEdit& box, const QContextMenuEvent& event);
  // Answers a drag over the box and takes its drop: a copy where the text may go, else ignored.
  void drop(QLineEdit& box, QDropEvent& event) const;

  std::array<QLineEdit*, 3> boxes_;
  std::function<void()> beep_;
};

}  // namespace vexa
