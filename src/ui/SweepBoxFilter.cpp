#include "ui/SweepBoxFilter.h"

#include <QKeyEvent>
#include <algorithm>
#include <string>

#include "frequency/InputFilter.h"

namespace vexa {

namespace {

constexpr std::int16_t kMaxLength = 9;
constexpr std::int16_t kDecimals = 2;
constexpr int kDurationBox = 2;

// The character codes a key would type, in order: Backspace and Enter as their codes, every
// UTF-16 unit of a text (an emoji is two, an input method may send several characters at
// once). Empty for a key that types nothing of its own: editing keys, shortcuts, Tab.
std::u16string keyCodes(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Backspace) return std::u16string(1, kKeyBackspace);
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    return std::u16string(1, kKeyEnter);
  }
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
  const QString text = key.text();
  const bool control = std::all_of(text.begin(), text.end(), [](QChar c) {
    return c.category() == QChar::Other_Control;
  });
  return control ? std::u16string() : text.toStdU16String();
}

// Whether every code passes the box's filter, each typed at the caret after the ones before.
bool acceptsAll(std::u16string text, int caret, const std::u16string& codes, bool duration) {
  for (const char16_t code : codes) {
    const bool accepted = duration ? IntegerKeyFilter(text, caret, kMaxLength, code)
                                   : DecimalKeyFilter(text, caret, kMaxLength, kDecimals, code);
    if (!accepted) return false;
    if (code == kKeyBackspace || code == kKeyEnter) continue;
    text.insert(static_cast<std::size_t>(caret), 1, code);
    ++caret;
  }
  return true;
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
  const std::u16string codes = keyCodes(static_cast<const QKeyEvent&>(*event));
  if (codes.empty()) return false;

  const QLineEdit& box = *boxes_[static_cast<std::size_t>(index)];
  const int caret = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
  if (acceptsAll(box.text().toStdU16String(), caret, codes, index == kDurationBox)) return false;
  beep_();
  return true;
}

}  // namespace vexa
