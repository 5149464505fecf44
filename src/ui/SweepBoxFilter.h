#pragma once
// Filters the keys typed into the three sweep boxes before a box inserts them: the start and
// end boxes take a number with up to two decimals, the duration box a whole number, nine
// characters at most. A rejected key is swallowed with the system beep. Only character keys,
// Backspace and Enter are filtered; editing keys, shortcuts (paste) and text set by the program
// pass untouched. UI thread only; the boxes outlive the filter.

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
