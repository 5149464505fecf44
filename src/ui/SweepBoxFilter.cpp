#include "ui/SweepBoxFilter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QValidator>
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
// once), with Alt or Meta held too (Alt+7 types a 7 into a line edit). Empty for a key that
// types nothing of its own: editing keys, Tab, and the shortcuts made with Ctrl (paste), whose
// text the box's validator sees instead.
std::u16string keyCodes(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Backspace) return std::u16string(1, kKeyBackspace);
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    return std::u16string(1, kKeyEnter);
  }
  if (key.modifiers() & Qt::ControlModifier) return {};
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

// The text an event would put into a box, and where: typed keys, a paste with the keyboard, an
// input method's commit (composed and dead-key characters among them). Empty for an event that
// inserts nothing.
struct Arrival {
  std::u16string codes;
  int caret = 0;
};

Arrival arrivalOf(const QLineEdit& box, QEvent& event) {
  const auto caret = [&box] {
    return box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
  };
  switch (event.type()) {
    case QEvent::KeyPress: {
      const auto& key = static_cast<const QKeyEvent&>(event);
      if (key.matches(QKeySequence::Paste)) {
        return {QGuiApplication::clipboard()->text().toStdU16String(), caret()};
      }
      return {keyCodes(key), caret()};
    }
    case QEvent::InputMethod:
      return {static_cast<const QInputMethodEvent&>(event).commitString().toStdU16String(),
              caret()};
    default:
      return {};
  }
}

// Whether an event may bring text. Only those touch the box: it sees others while it is being
// destroyed, when it is no longer a line edit.
bool mayBringText(const QEvent& event) {
  return event.type() == QEvent::KeyPress || event.type() == QEvent::InputMethod;
}

// The same rules as a whole-text check, for the ways in that no event shows beforehand (the
// context menu's Paste, a drop): the box takes a new text only if typing it key by key would
// have been let through, and refuses it silently. Text set by the program stands as it is.
class RuleValidator : public QValidator {
 public:
  RuleValidator(bool duration, QObject* parent) : QValidator(parent), duration_(duration) {}

  State validate(QString& input, int& /*pos*/) const override {
    // A control character would replay as a key (Backspace, Enter) rather than as text.
    const bool control = std::any_of(input.begin(), input.end(), [](QChar c) {
      return c.category() == QChar::Other_Control;
    });
    return !control && acceptsAll(u"", 0, input.toStdU16String(), duration_) ? Acceptable
                                                                              : Invalid;
  }

 private:
  bool duration_;
};

}  // namespace

SweepBoxFilter::SweepBoxFilter(const std::array<QLineEdit*, 3>& txtSweep,
                               std::function<void()> beep, QObject* parent)
    : QObject(parent), boxes_(txtSweep), beep_(std::move(beep)) {
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    QLineEdit* box = boxes_[i];
    box->installEventFilter(this);
    box->setValidator(new RuleValidator(static_cast<int>(i) == kDurationBox, box));
  }
}

bool SweepBoxFilter::eventFilter(QObject* watched, QEvent* event) {
  if (!mayBringText(*event)) return false;
  const auto found = std::find(boxes_.begin(), boxes_.end(), watched);
  if (found == boxes_.end()) return false;
  const QLineEdit& box = **found;
  const Arrival arrival = arrivalOf(box, *event);
  if (arrival.codes.empty()) return false;
  const bool duration = found - boxes_.begin() == kDurationBox;
  if (acceptsAll(box.text().toStdU16String(), arrival.caret, arrival.codes, duration)) return false;
  beep_();
  event->ignore();
  return true;
}

}  // namespace vexa
