/*
 * Checks a knob with values from 0 to 100 that is turned by dragging and drawn from a film strip.
 * Each left-button move is compared with the last position handled, turned into steps, limited to
 * the range and offered to DialChange handlers, which may overwrite the number before it becomes
 * the value. Assigning Value takes another path: it wraps at the ends and reports propertyChanged
 * without DialChange. Loading sets the value but not the picture.
 */
#include "controls/kyDial.h"

#include <gtest/gtest.h>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "ShowsPicture.h"

namespace vexa {
namespace {

class KyDialTest : public ::testing::Test {
 protected:
  KyDialTest() {
    // The handler takes the argument by reference, as the signal does, and records it without
    // changing it.
    QObject::connect(&dial, &kyDial::DialChange,
                     [this](qint16& nValue) { raised.push_back(nValue); });
  }

  void sendMove(QPoint at, Qt::MouseButtons buttons) {
    // Built by hand so that a test can choose any set of held buttons, even two together. The
    // button argument is NoButton because a move is not caused by a press.
    QMouseEvent move(QEvent::MouseMove, at, dial.mapToGlobal(at), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&dial, &move);
  }

  // A real drag: press the left button at the first point, move through the rest, release.
  void drag(const std::vector<QPoint>& path) {
    QTest::mousePress(&dial, Qt::LeftButton, Qt::NoModifier, path.front());
    // The first move goes to the press point itself, so a path of n points gives n moves.
    for (const QPoint& at : path) QTest::mouseMove(&dial, at);
    QTest::mouseRelease(&dial, Qt::LeftButton, Qt::NoModifier, path.back());
  }

  kyDial dial;
  std::vector<qint16> raised;  // nValue of each DialChange
};

TEST_F(KyDialTest, ALeftButtonDragTurnsTheKnobAndRaisesDialChangeOnEveryMove) {
  dial.setValue(50);
  // The first move is compared with (0, 0), where a new dial's last drag "ended".
  drag({{30, 5}, {31, 5}, {31, 6}, {31, 6}});
  // From (0, 0) to (30, 5) the pointer goes right and down, one step each: 50 becomes 52. One
  // pixel right in the upper half adds 1, one pixel down in the right half adds 1, and the
  // repeated point adds nothing but is still raised.
  EXPECT_EQ(raised, (std::vector<qint16>{52, 53, 54, 54}));
  EXPECT_EQ(dial.Value(), 54);
  // The 61 cells span 0 to 100, so 54 * 0.6 = 32.4 shows cell 32.
  EXPECT_EQ(dial.cell(), 32);
}

TEST_F(KyDialTest, DraggingPastTheEndsKeepsRaisingDialChange) {
  dial.setValue(100);
  drag({{30, 5}, {31, 5}, {32, 5}});
  // Dragging stops at the end of the range, unlike assignment, where 101 wraps to 0.
  EXPECT_EQ(raised, (std::vector<qint16>{100, 100, 100}));
  EXPECT_EQ(dial.cell(), 60);

  raised.clear();
  dial.setValue(0);
  // The previous drag ended at x = 32, so all three moves go left in the upper half and turn the
  // knob down.
  drag({{31, 5}, {30, 5}, {29, 5}});
  EXPECT_EQ(raised, (std::vector<qint16>{0, 0, 0}));
}

TEST_F(KyDialTest, AHandlerThatWritesNValueSetsTheValueAndTheCellShown) {
  // Connected after the recording handler. The dial must read the argument back once the handlers
  // have run, so 3 replaces the dragged value.
  QObject::connect(&dial, &kyDial::DialChange, [](qint16& nValue) { nValue = 3; });
  dial.setValue(90);
  drag({{30, 5}});
  EXPECT_EQ(dial.Value(), 3);
  EXPECT_EQ(dial.cell(), 2);
}

TEST_F(KyDialTest, ANewDragIsComparedWithWhereTheLastOneEnded) {
  drag({{30, 5}});
  raised.clear();
  drag({{31, 5}});  // one step right in the upper half
  // The first drag left the value at 2. Had the press at (31, 5) reset the last position, the move
  // would have added nothing and raised 2.
  EXPECT_EQ(raised, std::vector<qint16>{3});
}

class KyDialOtherButtons : public KyDialTest,
                           public ::testing::WithParamInterface<Qt::MouseButtons> {};

TEST_P(KyDialOtherButtons, DoNothingAndKeepTheLastPosition) {
  dial.setValue(50);
  drag({{30, 5}});
  raised.clear();

  // The event goes in directly, with no press, and must neither turn the dial nor store its
  // position.
  sendMove({5, 30}, GetParam());
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(dial.Value(), 52);

  // Compared with (30, 5), not (5, 30): one step right in the upper half.
  sendMove({31, 5}, Qt::LeftButton);
  EXPECT_EQ(dial.Value(), 53);
}

// Left and right held together are refused too: the left button has to be the only one down.
INSTANTIATE_TEST_SUITE_P(Buttons, KyDialOtherButtons,
                         ::testing::Values(Qt::MouseButtons(Qt::NoButton),
                                           Qt::MouseButtons(Qt::RightButton),
                                           Qt::MouseButtons(Qt::MiddleButton),
                                           Qt::LeftButton | Qt::RightButton));

TEST_F(KyDialTest, ARightButtonDragChangesNothing) {
  dial.setValue(50);
  QTest::mousePress(&dial, Qt::RightButton, Qt::NoModifier, {30, 5});
  QTest::mouseMove(&dial, {31, 5});
  QTest::mouseMove(&dial, {32, 6});
  QTest::mouseRelease(&dial, Qt::RightButton, Qt::NoModifier, {32, 6});
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(dial.Value(), 50);
}

// The number assigned, the value it becomes and the cell shown for it.
struct Assignment {
  qint16 assigned;
  qint16 value;
  int cell;
};

void PrintTo(const Assignment& a, std::ostream* os) {
  *os << a.assigned << " gives " << a.value;
}

class KyDialAssignment : public KyDialTest, public ::testing::WithParamInterface<Assignment> {};

TEST_P(KyDialAssignment, WrapsShowsTheCellAndReportsWithoutDialChange) {
  QSignalSpy changed(&dial, &kyDial::propertyChanged);
  dial.setValue(GetParam().assigned);
  EXPECT_EQ(dial.Value(), GetParam().value);
  EXPECT_EQ(dial.cell(), GetParam().cell);
  EXPECT_TRUE(raised.empty());
  // One report per assignment, even when 0 is written to a new dial that already holds 0.
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.front().front().toString(), "Value");
}

// One step past either end wraps to the other: 101 gives 0 and -1 gives 100. Cells are rounded to
// the nearest: 3 * 0.6 = 1.8 shows cell 2, and 99 * 0.6 = 59.4 shows 59.
INSTANTIATE_TEST_SUITE_P(Values, KyDialAssignment,
                         ::testing::Values(Assignment{101, 0, 0}, Assignment{-1, 100, 60},
                                           Assignment{100, 100, 60}, Assignment{0, 0, 0},
                                           Assignment{3, 3, 2}, Assignment{99, 99, 59}));

TEST_F(KyDialTest, StaysThirtySevenPixelsSquareWhateverSizeItIsGiven) {
  EXPECT_EQ(dial.size(), QSize(37, 37));
  dial.resize(120, 20);
  EXPECT_EQ(dial.size(), QSize(37, 37));
}

TEST_F(KyDialTest, LoadingReadsValueButKeepsThePicture) {
  PropertyBag stored;
  stored.setValue("value", 40);
  dial.readProperties(stored);
  EXPECT_EQ(dial.Value(), 40);
  // Assigning 40 would have shown cell 24; loading leaves the cell of the new dial.
  EXPECT_EQ(dial.cell(), 0);

  // An empty bag resets the value to its default of 0 and does not keep the earlier 40.
  dial.readProperties(PropertyBag());
  EXPECT_EQ(dial.Value(), 0);
}

TEST_F(KyDialTest, SavesValueOnlyWhenNotZeroAndReadsItBack) {
  PropertyBag bag;
  dial.writeProperties(bag);
  EXPECT_TRUE(bag.keys().isEmpty());

  dial.setValue(77);
  dial.writeProperties(bag);
  EXPECT_EQ(bag.keys(), QStringList{"Value"});
  kyDial copy;
  copy.readProperties(bag);
  EXPECT_EQ(copy.Value(), 77);
}

TEST_F(KyDialTest, DrawsTheTopOfItsCellOfTheFilmStrip) {
  const QImage strip = QPixmap(":/knob/strip.png").toImage();
  ASSERT_FALSE(strip.isNull()) << "the knob's film strip is embedded";
  dial.setValue(50);
  // Value 50 shows cell 30. Cells are 45 pixels high, so it starts at y = 1350, and the 37-pixel
  // widget shows only its top part.
  EXPECT_TRUE(test::showsPicture(dial.grab().toImage(), {0, 0}, strip.copy(0, 30 * 45, 37, 37)));
}

}  // namespace
}  // namespace vexa
