// Text reaching the sweep's three boxes: what each box keeps, and how often the window beeps
// for what it refuses. Real key events through the boxes, with and without modifiers; then
// the other ways in (an input method's commit, a paste, a drop), held to the same rules, and
// what a drop tells its source.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <algorithm>

#include "WindowFixture.h"

namespace vexa {
namespace {

using test::WindowFixture;

enum Box { Start = 0, End = 1, Duration = 2 };

// One typed key: a character, or a key that types none of its own.
struct Key {
  char character = 0;
  Qt::Key key = Qt::Key_unknown;
  const char* text = nullptr;  // the UTF-8 text of one key event that types several units
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
Key ch(char c) { return Key{c, Qt::Key_unknown}; }
Key withAlt(char c) { return Key{c, Qt::Key_unknown, nullptr, Qt::AltModifier}; }
Key withMeta(char c) { return Key{c, Qt::Key_unknown, nullptr, Qt::MetaModifier}; }
Key typed(const char* text) { return Key{0, Qt::Key_unknown, text}; }
const Key kBackspace{0, Qt::Key_Backspace};
const Key kEnter{0, Qt::Key_Return};

struct KeyCase {
  const char* name;
  Box box;
  const char* text;  // set by the program before typing
  int caret;         // -1: at the end
  std::vector<Key> keys;
  const char* after;
  int beeps;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class SweepBoxKeys : public ::testing::TestWithParam<KeyCase> {
 protected:
  SweepBoxKeys() {
    w.window.setBeep([this] { ++beeps; });
    w.window.activateWindow();
  }
  QLineEdit* box(Box b) { return w.form().txtSweep[static_cast<std::size_t>(b)]; }
  void type(QLineEdit* target, const Key& k) {
    if (k.text != nullptr) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(k.text));
      QApplication::sendEvent(target, &press);
    } else if (k.character != 0) {
      QTest::keyClick(target, k.character, k.modifiers);
    } else {
      QTest::keyClick(target, k.key);
    }
  }

  WindowFixture w;
  int beeps = 0;
};

TEST_P(SweepBoxKeys, KeepOnlyWellFormedNumbers) {
  const KeyCase& c = GetParam();
  QLineEdit* target = box(c.box);
  target->setText(c.text);
  target->setFocus();
  target->setCursorPosition(c.caret < 0 ? target->text().size() : c.caret);
  QSignalSpy entered(target, &QLineEdit::returnPressed);

  for (const Key& k : c.keys) type(target, k);

  EXPECT_EQ(target->text().toStdString(), c.after);
  EXPECT_EQ(beeps, c.beeps);
  const int enters = static_cast<int>(
      std::count_if(c.keys.begin(), c.keys.end(), [](const Key& k) { return k.key == Qt::Key_Return; }));
  // An Enter that the filter swallows never reaches the box.
  EXPECT_EQ(entered.count(), c.box == Duration ? 0 : enters);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SweepBoxKeys,
    ::testing::Values(
        // Nine characters fill a box: a tenth digit beeps and is dropped; Backspace still works.
        KeyCase{"DurationFullRefusesATenthDigit", Duration, "123456789", -1, {ch('0')},
                "123456789", 1},
        KeyCase{"DurationFullTakesBackspace", Duration, "123456789", -1, {kBackspace},
                "12345678", 0},
        KeyCase{"DurationFullThenBackspaceThenDigit", Duration, "123456789", -1,
                {ch('0'), kBackspace, ch('0')}, "123456780", 1},
        KeyCase{"StartFullRefusesADigitButTakesBackspace", Start, "1234567.8", -1,
                {ch('9'), kBackspace}, "1234567.", 1},
        // Enter: swallowed with a beep by the whole-number box, passed by the others.
        KeyCase{"DurationBeepsOnEnter", Duration, "100", -1, {kEnter}, "100", 1},
        KeyCase{"StartTakesEnter", Start, "1000", -1, {kEnter}, "1000", 0},
        KeyCase{"EndTakesEnter", End, "1000", -1, {kEnter}, "1000", 0},
        // Two decimals at most, counted after the point.
        KeyCase{"StartRefusesAThirdDecimal", Start, "1.25", -1, {ch('3')}, "1.25", 1},
        KeyCase{"StartTakesADigitBeforeThePoint", Start, "1.25", 0, {ch('3')}, "31.25", 0},
        KeyCase{"StartTakesASecondDecimal", Start, "1.2", -1, {ch('5')}, "1.25", 0},
        KeyCase{"StartRefusesASecondPoint", Start, "12.5", 1, {ch('.')}, "12.5", 1},
        // A minus only first and only once.
        KeyCase{"StartTakesAMinusFirst", Start, "100", 0, {ch('-')}, "-100", 0},
        KeyCase{"StartRefusesAMinusInside", Start, "100", 1, {ch('-')}, "100", 1},
        KeyCase{"DurationTakesAMinusFirst", Duration, "100", 0, {ch('-')}, "-100", 0},
        KeyCase{"DurationRefusesAMinusInside", Duration, "100", 1, {ch('-')}, "100", 1},
        KeyCase{"EndRefusesASecondMinus", End, "-100", 0, {ch('-')}, "-100", 1},
        // Letters, blanks, plus signs and commas.
        KeyCase{"StartRefusesOtherCharacters", Start, "", 0,
                {ch('a'), ch(' '), ch('+'), ch(','), ch('Z')}, "", 5},
        KeyCase{"DurationRefusesOtherCharacters", Duration, "", 0,
                {ch('a'), ch(' '), ch('+'), ch(','), ch('.')}, "", 5},
        // Typing a whole number key by key.
        KeyCase{"StartTakesADecimalNumber", Start, "", 0,
                {ch('-'), ch('1'), ch('2'), ch('.'), ch('5')}, "-12.5", 0},
        KeyCase{"DurationDropsThePoint", Duration, "", 0,
                {ch('1'), ch('2'), ch('.'), ch('5')}, "125", 1},
        // One key event that types several units: each is filtered, and one bad unit refuses
        // the whole event.
        KeyCase{"StartRefusesAnEmoji", Start, "12", -1, {typed("\xf0\x9f\x98\x80")}, "12", 1},
        KeyCase{"DurationRefusesAnEmoji", Duration, "12", -1, {typed("\xf0\x9f\x98\x80")}, "12",
                1},
        KeyCase{"StartRefusesADigitWithALetter", Start, "", 0, {typed("1a")}, "", 1},
        KeyCase{"StartTakesTwoDigitsAtOnce", Start, "1", -1, {typed("23")}, "123", 0},
        KeyCase{"StartRefusesAThirdDecimalInOneEvent", Start, "1.", -1, {typed("234")}, "1.", 1},
        // Backspace always works, also in a text set longer than the filter allows.
        KeyCase{"DurationTooLongTakesBackspace", Duration, "1234567890", -1, {kBackspace},
                "123456789", 0},
        // A modifier held changes nothing: the key's text is filtered as typed.
        KeyCase{"StartRefusesAltAndMetaLetters", Start, "", 0,
                {withAlt('a'), withMeta('a'), withAlt('e')}, "", 3},
        KeyCase{"DurationRefusesAltPointAndAltMinusInside", Duration, "12", 1,
                {withAlt('.'), withAlt('-')}, "12", 2},
        KeyCase{"DurationFullRefusesAltDigit", Duration, "123456789", -1, {withAlt('7')},
                "123456789", 1},
        KeyCase{"StartTakesAltDigit", Start, "1", -1, {withAlt('7')}, "17", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The ways text reaches a box besides typed keys.
enum class Way { InputMethod, Paste, MenuPaste };

struct ArrivalCase {
  const char* name;
  Way way;
  Box box;
  const char* before;
  const char* text;  // what arrives, UTF-8
  const char* after;
  int beeps;
};

void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }

class SweepBoxArrival : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(SweepBoxArrival, HoldsToTheBoxRules) {
  const ArrivalCase& c = GetParam();
  WindowFixture w;
  int beeps = 0;
  w.window.setBeep([&] { ++beeps; });
  w.window.activateWindow();
  QLineEdit* box = w.form().txtSweep[static_cast<std::size_t>(c.box)];
  box->setText(c.before);
  box->setFocus();
  box->end(false);
  const QString text = QString::fromUtf8(c.text);
  switch (c.way) {
    case Way::InputMethod: {
      // A composed or dead-key character arrives as the input method's commit, no key event.
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(box, &commit);
      break;
    }
    case Way::Paste:
      QApplication::clipboard()->setText(text);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      break;
    case Way::MenuPaste: {
      QApplication::clipboard()->setText(text);
      QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(box, &open);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr) << "no context menu";
      const QList<QAction*> actions = menu->actions();
      const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
        return a->text().startsWith(QLineEdit::tr("&Paste"));
      });
      ASSERT_NE(paste, actions.end()) << "no Paste in the context menu";
      (*paste)->trigger();
      menu->close();
      break;
    }
  }
  EXPECT_EQ(box->text().toStdString(), c.after);
  EXPECT_EQ(beeps, c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SweepBoxArrival,
    ::testing::Values(
        // Compose 1 2, dead acute then e, dead circumflex then 1.
        ArrivalCase{"ComposedHalf", Way::InputMethod, Start, "1", "\u00bd", "1", 1},
        ArrivalCase{"DeadKeyAcute", Way::InputMethod, End, "1", "\u00e9", "1", 1},
        ArrivalCase{"DeadKeySuperscriptOne", Way::InputMethod, Duration, "1", "\u00b9", "1", 1},
        ArrivalCase{"CommittedDigits", Way::InputMethod, Start, "1", "25", "125", 0},
        ArrivalCase{"PastedLetters", Way::Paste, Duration, "", "12abc, -3.5e2", "", 1},
        ArrivalCase{"PastedDecimalIntoDuration", Way::Paste, Duration, "", "1.5", "", 1},
        ArrivalCase{"PastedTenthDigit", Way::Paste, Duration, "123456789", "0", "123456789", 1},
        ArrivalCase{"PastedNumber", Way::Paste, Start, "", "-12.75", "-12.75", 0},
        // White space around a pasted number goes: a copied line's newline, a table cell's tab,
        // blanks before it. Inside a number it is refused with the rest.
        ArrivalCase{"PastedLineWithItsNewline", Way::Paste, Start, "", "250\n", "250", 0},
        ArrivalCase{"PastedWithLeadingSpaces", Way::Paste, Duration, "", "   30", "30", 0},
        ArrivalCase{"PastedCellBetweenTabs", Way::Paste, End, "", "\t1000\t", "1000", 0},
        ArrivalCase{"PastedWindowsLine", Way::Paste, Start, "1", "2.5\r\n", "12.5", 0},
        ArrivalCase{"PastedBlankInside", Way::Paste, Start, "", " 2 50\n", "", 1},
        ArrivalCase{"PastedNewlineInside", Way::Paste, Duration, "", "25\n0", "", 1},
        ArrivalCase{"PastedLettersAfterTheSpace", Way::Paste, End, "", "250 Hz\n", "", 1},
        ArrivalCase{"PastedOnlyWhiteSpace", Way::Paste, Start, "100", " \t\n", "100", 0},
        // The context menu's Paste: refused silently, the menu has closed by then.
        ArrivalCase{"MenuPastedLetters", Way::MenuPaste, End, "100", "x", "100", 0},
        ArrivalCase{"MenuPastedDigits", Way::MenuPaste, Duration, "10", "05", "1005", 0},
        ArrivalCase{"MenuPastedLine", Way::MenuPaste, Duration, "1", "20\n", "120", 0},
        ArrivalCase{"MenuPastedTabbedCell", Way::MenuPaste, Start, "", "\t-7.25 ", "-7.25", 0},
        ArrivalCase{"MenuPastedThirdDecimal", Way::MenuPaste, Start, "1.2", "55\n", "1.2", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A drop onto a box, from a source that offers a copy or a move with the move proposed (Shift
// held), as a source that then deletes what it moved would. The box takes the text, less its
// surrounding white space, where it is dropped, and tells the source it copied it; text it
// refuses leaves the box as it was and the drop ignored, so the source keeps its text either
// way.
struct DropCase {
  const char* name;
  Box box;
  const char* before;
  const char* text;
  bool taken;
  const char* after;
  Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class SweepBoxDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(SweepBoxDrop, TakesACopyOrIgnoresTheDrop) {
  const DropCase& c = GetParam();
  WindowFixture w;
  int beeps = 0;
  w.window.setBeep([&] { ++beeps; });
  QLineEdit* box = w.form().txtSweep[static_cast<std::size_t>(c.box)];
  box->setText(c.before);
  QMimeData data;
  data.setText(QString::fromUtf8(c.text));
  const QPointF end(box->width() - 3, box->height() / 2);  // after the last character
  const Qt::DropActions offered = c.offered;

  QDragEnterEvent enter(end.toPoint(), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(box, &enter);
  QDragMoveEvent move(end.toPoint(), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(box, &move);
  EXPECT_EQ(move.isAccepted(), c.taken) << "the drag's cursor over the box";
  QDropEvent drop(end, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
  ASSERT_EQ(drop.proposedAction(), Qt::MoveAction);
  QApplication::sendEvent(box, &drop);

  // What the source hears: the action of an accepted drop, nothing of an ignored one.
  EXPECT_EQ(drop.isAccepted(), c.taken);
  if (c.taken) {
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_EQ(move.dropAction(), Qt::CopyAction);
  }
  EXPECT_EQ(box->text().toStdString(), c.after);
  EXPECT_EQ(beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, SweepBoxDrop,
    ::testing::Values(
        DropCase{"Digits", Duration, "1", "20", true, "120"},
        DropCase{"LineWithItsNewline", Start, "", "250\n", true, "250"},
        DropCase{"CellWithTabsAndBlanks", End, "", " \t1000.5\t ", true, "1000.5"},
        DropCase{"Letters", End, "100", "abc", false, "100"},
        DropCase{"NumberWithAUnit", Start, "", "250 Hz", false, ""},
        DropCase{"DecimalIntoDuration", Duration, "", "1.5", false, ""},
        DropCase{"MinusAfterDigits", Start, "12", "-3", false, "12"},
        DropCase{"TenthDigit", Duration, "123456789", "0", false, "123456789"},
        DropCase{"OnlyWhiteSpace", Start, "100", "\n", false, "100"},
        // A box never takes a move, even of text it would take as a copy.
        DropCase{"FromAMoveOnlySource", Duration, "1", "20", false, "1", Qt::MoveAction}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexa
