#pragma once
// Holds the three sweep boxes to their rules: the start and end boxes take a number with up to
// two decimals, the duration box a whole number, nine characters at most. Typed keys, with any
// modifier, are filtered before a box inserts them, and a rejected key is swallowed with the
// system beep; so is a paste with the keyboard or an input method's commit (composed and
// dead-key characters among them) that breaks the rules. Each box's validator holds the rest
// (the context menu's Paste, a drop) to the same rules, silently. Text set by the program passes
// untouched. UI thread only; the boxes outlive the filter.

#include <QLineEdit>
#include <QObject>
#include <array>
#include <functional>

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
  std::array<QLineEdit*, 3> boxes_;
  std::function<void()> beep_;
};

}  // namespace vexa
