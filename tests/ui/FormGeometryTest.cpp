// The window as its layout table builds it: every control in its frame where its twips put it,
// overlapping another only where the table has them overlap, Tab walking the rows' order, and
// the whole window looking as the reference picture of it does.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QtTest/QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <utility>

#include "controls/kySwitch.h"
#include "ui/FormLayout.h"
#include "ui/FormStyle.h"
#include "ui/GeneratorWindow.h"

namespace vexa::form_geometry_tests {
namespace {

QString nameOf(const ControlRow& row) {
  return controlName(row.name, row.index);
}

QString captionOf(const QWidget& w) {
  if (auto* s = qobject_cast<const kySwitch*>(&w)) return s->Caption();
  if (auto* g = qobject_cast<const QGroupBox*>(&w)) return g->title();
  if (auto* l = qobject_cast<const QLabel*>(&w)) return l->text();
  if (auto* e = qobject_cast<const QLineEdit*>(&w)) return e->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text();
  return {};
}

class FormGeometry : public ::testing::Test {
 protected:
  // As built, before start-up writes the credit and the first sweep frequency.
  static void SetUpTestSuite() { window_ = new GeneratorWindow; }
  static void TearDownTestSuite() { delete window_; }

  static QWidget& widgetOf(const ControlRow& row) {
    auto* widget = window_->findChild<QWidget*>(nameOf(row));
    if (widget == nullptr) throw std::logic_error("no widget " + nameOf(row).toStdString());
    return *widget;
  }

  static GeneratorWindow* window_;
};
GeneratorWindow* FormGeometry::window_ = nullptr;

// Each control sits in the container its row names, at its twips turned into whole pixels (15 a
// pixel); a frame caption label is sized to its text instead.
TEST_F(FormGeometry, EveryControlStandsInItsContainerWhereItsTwipsPutIt) {
  for (const ControlRow& row : formLayout()) {
    const QWidget& widget = widgetOf(row);
    const QWidget* parent = widget.parentWidget();
    EXPECT_EQ(parent == window_ ? QString() : parent->objectName(), QString(row.container))
        << nameOf(row).toStdString();
    const QRect place = toPixels(row.twips);
    if (row.look == Look::Caption) {
      EXPECT_EQ(widget.pos(), place.topLeft()) << nameOf(row).toStdString();
    } else {
      EXPECT_EQ(widget.geometry(), place) << nameOf(row).toStdString();
    }
  }
}

// Each control shows its row's caption, a switch of a group the one its place in the list gives;
// a switch whose row stores none shows the switch's own, "0 db".
TEST_F(FormGeometry, EveryControlShowsItsCaption) {
  for (const ControlRow& row : formLayout()) {
    // A panel shows no caption; a digit box shows its wheel's digit.
    if (row.look == Look::Panel || row.look == Look::Digit) continue;
    const QString expected =
        row.kind == ControlKind::Switch && *row.caption == '\0' ? "0 db" : row.caption;
    EXPECT_EQ(captionOf(widgetOf(row)).toStdString(), expected.toStdString())
        << nameOf(row).toStdString();
  }
  EXPECT_EQ(window_->form().bttnDB[3]->Caption(), "-30db");
  EXPECT_EQ(window_->form().bttnShape[3]->Caption(), "Ramp");
}

// Nothing spills out of its frame or the window, but what the layout has cut off: the side
// strips, taller than the window, and the chop frame's legend "Pulses Second", whose box reaches
// two pixels below the frame.
TEST_F(FormGeometry, EveryControlLiesInsideItsParent) {
  const std::set<QString> cutOff = {"Image3(0)", "Image3(1)", "Label3(1)"};
  for (const ControlRow& row : formLayout()) {
    if (cutOff.count(nameOf(row)) != 0) continue;
    const QWidget& widget = widgetOf(row);
    EXPECT_TRUE(widget.parentWidget()->rect().contains(widget.geometry()))
        << nameOf(row).toStdString() << " leaves " << widget.parentWidget()->objectName().toStdString();
  }
}

// Two controls of one container overlap in the window only where their rows' twips overlap: no
// rounding to pixels nor a label sized to its text puts one control over another.
TEST_F(FormGeometry, ControlsOverlapOnlyWhereTheTableHasThemOverlap) {
  std::map<QString, std::vector<const ControlRow*>> byContainer;
  for (const ControlRow& row : formLayout()) {
    byContainer[row.container].push_back(&row);
  }
  std::size_t overlapsInTable = 0;
  for (const auto& [container, rows] : byContainer) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      for (std::size_t j = i + 1; j < rows.size(); ++j) {
        const bool inTable = rows[i]->twips.intersects(rows[j]->twips);
        const bool inWindow = widgetOf(*rows[i]).geometry().intersects(widgetOf(*rows[j]).geometry());
        overlapsInTable += inTable ? 1 : 0;
        EXPECT_EQ(inWindow, inTable) << nameOf(*rows[i]).toStdString() << " and "
                                     << nameOf(*rows[j]).toStdString();
      }
    }
  }
  // The check sees overlaps at all: the credit lies over the banner, a digit box on its wheel.
  EXPECT_GT(overlapsInTable, 0u);
}

// The Tab stops follow the rows: each stop once, the rows that name no control to follow in
// the order they stand in, a row that names one right after it; and the window's focus chain
// links just those stops in just that order (Tab itself stops at a group's switch that is on).
TEST_F(FormGeometry, TabWalksTheStopsInTheOrderOfTheRows) {
  const std::vector<QString> order = tabOrder();
  std::vector<QString> stops, inRowOrder;
  for (const ControlRow& row : formLayout()) {
    if (!row.tabStop) continue;
    stops.push_back(nameOf(row));
    if (*row.tabAfter == '\0') inRowOrder.push_back(nameOf(row));
    else {
      const auto follows = std::find(order.begin(), order.end(), QString(row.tabAfter));
      ASSERT_NE(follows, order.end()) << row.tabAfter;
      ASSERT_NE(follows + 1, order.end());
      // An array's later elements follow the element before them.
      EXPECT_TRUE(follows[1] == nameOf(row) || row.index > 0) << nameOf(row).toStdString();
    }
  }
  std::vector<QString> sortedOrder = order, sortedStops = stops;
  std::sort(sortedOrder.begin(), sortedOrder.end());
  std::sort(sortedStops.begin(), sortedStops.end());
  EXPECT_EQ(sortedOrder, sortedStops) << "each stop once, and only the stops";
  std::vector<QString> unmoved;
  for (const QString& name : order) {
    if (std::find(inRowOrder.begin(), inRowOrder.end(), name) != inRowOrder.end()) {
      unmoved.push_back(name);
    }
  }
  EXPECT_EQ(unmoved, inRowOrder);

  QStringList chain;
  int links = 0;
  for (QWidget* w = window_->nextInFocusChain(); w != window_; w = w->nextInFocusChain()) {
    ASSERT_LT(++links, 1000) << "the focus chain closes";
    if (std::find(order.begin(), order.end(), w->objectName()) != order.end()) {
      chain.push_back(w->objectName());
    } else {
      EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus) << w->objectName().toStdString() << " is no stop";
    }
  }
  EXPECT_EQ(chain.join(", ").toStdString(), QStringList(order.begin(), order.end()).join(", ").toStdString());
}

// The window started as a user starts it looks as the reference picture, made with the picture
// tool, does. Fonts may be smoothed a little differently from one machine to another, so each
// colour channel may differ by a little; a moved, resized, recoloured or missing control differs
// by far more.
TEST(FormPicture, TheWindowLooksAsItsReferencePicture) {
  constexpr int kChannelTolerance = 48;
  installFontSubstitutes();
  GeneratorWindow window;
  window.load([] { return SoundDevice::openOffline(48000, 1); });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  const QImage seen = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QString referencePath = QStringLiteral(VEXA_UI_REFERENCE_DIR "/window.png");
  const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(reference.isNull()) << referencePath.toStdString();
  ASSERT_EQ(seen.size(), reference.size());

  int differing = 0, largest = 0;
  QPoint first;
  for (int y = 0; y < seen.height(); ++y) {
    for (int x = 0; x < seen.width(); ++x) {
      const QRgb a = seen.pixel(x, y), b = reference.pixel(x, y);
      const int difference = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b))});
      largest = std::max(largest, difference);
      if (difference > kChannelTolerance && differing++ == 0) first = {x, y};
    }
  }
  if (differing > 0) {
    const QString seenPath = QDir::temp().filePath("vexa-window-seen.png");
    seen.save(seenPath);
    ADD_FAILURE() << differing << " pixels differ by more than " << kChannelTolerance
                  << ", the first at " << first.x() << ", " << first.y() << "; the window as seen is "
                  << seenPath.toStdString();
  }
  RecordProperty("largest channel difference", largest);
}

TEST(Window, FixedToolWindowWithItsCaptionAndName) {
  GeneratorWindow window;
  EXPECT_EQ(window.objectName(), "hscrolPercent");
  EXPECT_EQ(window.windowTitle(), "Vexa Generator 1.0");
  EXPECT_EQ(window.size(), QSize(808, 386));
  EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::Tool));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST(Window, RangesAsBuiltAndTheDisplayAtRest) {
  GeneratorWindow window;
  const Form& f = window.form();
  EXPECT_EQ(f.hscMod->minimum(), 0);
  EXPECT_EQ(f.hscMod->maximum(), 100);
  EXPECT_EQ(f.hscMod->pageStep(), 10);
  EXPECT_EQ(f.HScroll1->pageStep(), 10);
  for (QScrollBar* wheel : {f.scrThousands, f.scrHundreds, f.scrTens, f.scrUnits, f.scrDecimal}) {
    // 9 at the top, 0 at the bottom: a wheel holds minus its digit.
    EXPECT_EQ(wheel->minimum(), -9);
    EXPECT_EQ(wheel->maximum(), 0);
  }
  EXPECT_FALSE(window.displayRefresh().isActive()) << "nothing moves: no clock runs";
  EXPECT_NEAR(1000.0 / window.displayRefresh().interval(), 30.0, 1.0) << "refreshes a second";
  EXPECT_TRUE(f.Image2[1]->isVisibleTo(&window));
  EXPECT_FALSE(f.Image2[0]->isVisibleTo(&window));
}

}  // namespace
}  // namespace vexa::form_geometry_tests
