// Keys typed into the sweep's three boxes: what each box keeps, and how often the window beeps
// for a key its filter swallows. Real key events through the boxes; pasted text is not filtered.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include <QApplication>
#include <QClipboard>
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
};
Key ch(char c) { return Key{c, Qt::Key_unknown}; }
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
      QTest::keyClick(target, k.character);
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
        // Backspace always works, also in a pasted text longer than the filter allows.
        KeyCase{"DurationTooLongTakesBackspace", Duration, "1234567890", -1, {kBackspace},
                "123456789", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SweepBoxPaste, PastedTextIsNotFiltered) {
  WindowFixture w;
  int beeps = 0;
  w.window.setBeep([&] { ++beeps; });
  w.window.activateWindow();
  QLineEdit* duration = w.form().txtSweep[2];
  duration->clear();
  duration->setFocus();
  QApplication::clipboard()->setText("12abc, -3.5e2");
  QTest::keyClick(duration, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(duration->text(), "12abc, -3.5e2");
  EXPECT_EQ(beeps, 0);
}

}  // namespace
}  // namespace vexa
