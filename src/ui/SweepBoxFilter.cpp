#include "ui/SweepBoxFilter.h"

#include <QKeyEvent>

#include "frequency/InputFilter.h"

namespace vexa {

namespace {

constexpr std::int16_t kMaxLength = 9;
constexpr std::int16_t kDecimals = 2;
constexpr int kDurationBox = 2;

// The key as a character code, or 0 for a key that types no character of its own.
int keyCode(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Backspace) return kKeyBackspace;
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return kKeyEnter;
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  const QString text = key.text();
  if (text.size() != 1 || !text.at(0).isPrint()) return 0;
  return text.at(0).unicode();
}

}  // namespace

SweepBoxFilter::SweepBoxFilter(const std::array<QLineEdit*, 3>& txtSweep,
                               std::function<void()> beep, QObject* parent)
    : QObject(parent), boxes_(txtSweep), beep_(std::move(beep)) {
  for (QLineEdit* box : boxes_) box->installEventFilter(this);
}

bool SweepBoxFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int index = static_cast<int>(std::find(boxes_.begin(), boxes_.end(), watched) - boxes_.begin());
  if (index >= static_cast<int>(boxes_.size())) return false;
  const int key = keyCode(static_cast<const QKeyEvent&>(*event));
  if (key == 0) return false;

  const QLineEdit& box = *boxes_[static_cast<std::size_t>(index)];
  const std::u16string text = box.text().toStdU16String();
  const int caret = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
  const bool accepted = index == kDurationBox
                            ? IntegerKeyFilter(text, caret, kMaxLength, key)
                            : DecimalKeyFilter(text, caret, kMaxLength, kDecimals, key);
  if (accepted) return false;
  beep_();
  return true;
}

}  // namespace vexa
