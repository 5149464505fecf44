#include "ui/SweepBoxFilter.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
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

// The characters typed keys or an input method's commit (composed and dead-key characters
// among them) would put into a box. Empty for an event that types nothing.
std::u16string typedCodes(QEvent& event) {
  if (event.type() == QEvent::KeyPress) return keyCodes(static_cast<const QKeyEvent&>(event));
  return static_cast<const QInputMethodEvent&>(event).commitString().toStdU16String();
}

// Whether an event may bring text. Only those touch the box: it sees others while it is being
// destroyed, when it is no longer a line edit.
bool mayBringText(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::MouseButtonRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

// A copied line brings its newline, a cell of a table its tab, a sentence the blanks around a
// number: what arrives whole is judged without the white space at its ends.
QString withoutSurroundingSpace(const QString& text) { return text.trimmed(); }

// The same rules as a whole-text check, for any way in that no event shows beforehand (the
// slot paste() called directly, a text brought back by undo): the box takes a new text only if
// typing it key by key would have been let through, and refuses it silently. Text set by the
// program stands as it is.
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

bool SweepBoxFilter::accepts(const QLineEdit& box, std::u16string text, int caret,
                             const std::u16string& codes) const {
  const bool duration = &box == boxes_[static_cast<std::size_t>(kDurationBox)];
  return acceptsAll(std::move(text), caret, codes, duration);
}

bool SweepBoxFilter::paste(QLineEdit& box, const QString& text) const {
  const QString number = withoutSurroundingSpace(text);
  if (number.isEmpty()) return true;
  std::u16string kept = box.text().toStdU16String();
  int caret = box.cursorPosition();
  if (box.hasSelectedText()) {
    caret = box.selectionStart();
    kept.erase(static_cast<std::size_t>(caret), static_cast<std::size_t>(box.selectionLength()));
  }
  if (!accepts(box, std::move(kept), caret, number.toStdU16String())) return false;
  box.insert(number);
  return true;
}

void SweepBoxFilter::showMenu(QLineEdit& box, const QContextMenuEvent& event) {
  QMenu* menu = box.createStandardContextMenu();
  // The menu's Paste (the action wired to the box's own paste, whatever its caption in the
  // user's language) takes the clipboard's text as a paste with the keyboard does.
  for (QAction* action : menu->actions()) {
    // Qt 6.4 wires it by name; a later Qt may wire it by member pointer.
    if (disconnect(action, SIGNAL(triggered()), &box, SLOT(paste())) ||
        disconnect(action, &QAction::triggered, &box, &QLineEdit::paste)) {
      connect(action, &QAction::triggered, this,
              [this, &box] { paste(box, QGuiApplication::clipboard()->text()); });
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event.globalPos());
}

void SweepBoxFilter::drop(QLineEdit& box, QDropEvent& event) const {
  const QMimeData* data = event.mimeData();
  const int caret = box.cursorPositionAt(event.position().toPoint());
  const QString number = data->hasText() ? withoutSurroundingSpace(data->text()) : QString();
  // Entering, the drag may still reach a place where the text fits: where it stands decides.
  // A box only ever copies, so a source that offers nothing but a move keeps its text.
  const bool refused =
      number.isEmpty() || !(event.possibleActions() & Qt::CopyAction) ||
      (event.type() != QEvent::DragEnter &&
       !accepts(box, box.text().toStdU16String(), caret, number.toStdU16String()));
  if (refused) {
    event.ignore();
    return;
  }
  event.setDropAction(Qt::CopyAction);
  event.accept();
  if (event.type() == QEvent::DragEnter) return;
  box.setCursorPosition(caret);
  if (event.type() == QEvent::Drop) box.insert(number);
}

bool SweepBoxFilter::eventFilter(QObject* watched, QEvent* event) {
  if (!mayBringText(*event)) return false;
  const auto found = std::find(boxes_.begin(), boxes_.end(), watched);
  if (found == boxes_.end()) return false;
  QLineEdit& box = **found;
  switch (event->type()) {
    case QEvent::ContextMenu:
      showMenu(box, static_cast<const QContextMenuEvent&>(*event));
      return true;
    case QEvent::MouseButtonRelease: {
      // The middle button pastes the selection where the desktop has one (X11).
      QClipboard* clipboard = QGuiApplication::clipboard();
      if (static_cast<const QMouseEvent&>(*event).button() != Qt::MiddleButton ||
          !clipboard->supportsSelection()) {
        return false;
      }
      box.deselect();
      paste(box, clipboard->text(QClipboard::Selection));
      return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      drop(box, static_cast<QDropEvent&>(*event));
      return true;
    default:
      break;
  }
  if (event->type() == QEvent::KeyPress &&
      static_cast<const QKeyEvent&>(*event).matches(QKeySequence::Paste)) {
    if (!paste(box, QGuiApplication::clipboard()->text())) beep_();
    return true;
  }
  const std::u16string codes = typedCodes(*event);
  const int caret = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
  if (codes.empty() || accepts(box, box.text().toStdU16String(), caret, codes)) return false;
  beep_();
  event->ignore();
  return true;
}

}  // namespace vexa
