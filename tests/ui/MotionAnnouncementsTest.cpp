// While the tone moves (a sweep, a modulation, a wobble), a screen reader hears the window no
// more than it would hear stock Qt widgets showing the same moving values at the same pace:
// nothing it does not read (hidden parts) tells of a change, each control tells of at most one
// change per update, and of the display's refreshes only the control with the focus tells, at
// most ten times a second however often the display refreshes.
#include <QApplication>
#include <QDial>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <map>

#include "AccessibilityRecorder.h"
#include "EffectTestSupport.h"
#include "WindowFixture.h"
#include "WindowReadings.h"
#include "common/NumberFormat.h"
#include "frequency/DigitalSelectorDigits.h"
#include "frequency/FrequencyScale.h"
#include "ui/WindowAccessibility.h"

namespace vexa {
namespace {

// Stock widgets for what the window shows of the tone: a spin box per digit wheel, a dial for
// the frequency knob, a scroll bar for the rate bar and labels for the read-outs and the
// picture's description. It shows every view the window renders, as the window renders it, so
// both are updated at the same rate with the same values.
class StockWindow {
 public:
  explicit StockWindow(GeneratorWindow& shown) {
    for (QSpinBox*& digit : digits_) {
      digit = new QSpinBox(&window);
      digit->setRange(0, 9);
    }
    knob_->setRange(0, 100);
    QObject::connect(&shown, &GeneratorWindow::rendered, &window,
                     [this](const GeneratorView& view) { show(view); });
    window.show();
  }

  QWidget window;

 private:
  void show(const GeneratorView& view) {
    const SelectorDigits digits = selectorDigits(view.wheels);
    for (std::size_t i = 0; i < digits_.size(); ++i) digits_[i]->setValue(digits[i]);
    knob_->setValue(knobPositionFor(view.wheels));
    rate_->setRange(view.rateBar.minimum, view.rateBar.maximum);
    rate_->setValue(view.rateBarValue);
    frequency_->setText(QString::fromStdString(formatFixed(view.frequency, 1)) + " Hz");
    period_->setText(QString::fromStdString(formatFixed(view.period, 2)) + " ms");
    trace_->setText(QString::fromStdString(formatFixed(view.trace.frequency, 1)) + " Hz " +
                    QString::number(view.trace.shape));
  }

  std::array<QSpinBox*, 5> digits_{};
  QDial* knob_ = new QDial(&window);
  QScrollBar* rate_ = new QScrollBar(Qt::Horizontal, &window);
  QLabel* frequency_ = new QLabel(&window);
  QLabel* period_ = new QLabel(&window);
  QLabel* trace_ = new QLabel(&window);
};

bool within(const QObject* object, const QWidget& window) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  return widget != nullptr && (widget == &window || window.isAncestorOf(widget));
}

// Something assistive technology is not shown: hidden itself or inside something hidden.
bool hidden(const QObject* object) {
  for (const auto* w = qobject_cast<const QWidget*>(object); w != nullptr; w = w->parentWidget()) {
    if (hiddenFromAccessibility(*w)) return true;
  }
  return false;
}

// The recorder and the stock window come first: both windows are built while a screen reader
// listens.
class MotionAnnouncements : public ::testing::Test {
 protected:
  MotionAnnouncements() {
    test::WindowFixture::click(w.form().bttnOnOff[1]);
    QObject::connect(&w.window, &GeneratorWindow::rendered, &w.window,
                     [this] { updates_.push_back(heard.events().size()); });
  }

  // Starts counting: what is heard from here on.
  void listen() {
    heard.clear();
    updates_.clear();
  }

  // The events heard since listen() from the generator window and from the stock window;
  // focus moves are left out (nobody moves the focus while the tone moves).
  std::pair<int, int> heardFromEach() const {
    int generator = 0, stock = 0;
    for (const auto& event : heard.events()) {
      if (event.type == QAccessible::Focus) continue;
      generator += within(event.object, w.window) ? 1 : 0;
      stock += within(event.object, stock_.window) ? 1 : 0;
    }
    return {generator, stock};
  }

  // Nothing hidden tells of a change, and within each update each control of the generator
  // window tells of each kind of change at most once.
  void expectEachChangeOnce() const {
    std::size_t begin = 0;
    for (std::size_t end : updates_) {
      std::map<std::pair<const QObject*, QAccessible::Event>, int> told;
      for (std::size_t i = begin; i < end; ++i) {
        const test::RecordedEvent& event = heard.events()[i];
        if (!within(event.object, w.window)) continue;
        EXPECT_FALSE(hidden(event.object))
            << event.object->objectName().toStdString() << " is hidden; event " << event.type;
        const int times = ++told[{event.object, event.type}];
        EXPECT_LE(times, 1)
            << event.object->objectName().toStdString() << " event " << event.type;
      }
      begin = end;
    }
  }

  test::AccessibilityRecorder heard;
  test::WindowFixture w;
  StockWindow stock_{w.window};
  std::vector<std::size_t> updates_;  // where each render of the window ended in the events
};

// Nine seconds of a sweep of 90 Hz a second, the display refreshing as often as it does: the
// units wheel with the focus turns on nearly every refresh, and is heard turning about ten times
// a second, no more.
TEST_F(MotionAnnouncements, ASweepTellsNoMoreThanStockWidgets) {
  test::ManualRefresh display(w.window);
  QApplication::setActiveWindow(&w.window);
  w.form().scrUnits->setFocus();
  listen();
  w.window.route()(&Generator::startSweep, 100.0f, 1000.0f, std::int64_t{100000});  // 10 s
  constexpr int kSeconds = 9;
  constexpr int kRefreshes = kSeconds * 1000 / DisplayRefresh::kIntervalMs;
  for (int r = 0; r < kRefreshes; ++r) {
    w.segment(48 * DisplayRefresh::kIntervalMs);
    display.refresh();
  }
  ASSERT_TRUE(display.running());
  ASSERT_EQ(updates_.size(), kRefreshes + 1u);
  const auto [generator, stock] = heardFromEach();
  EXPECT_GT(stock, 0);
  EXPECT_LE(generator, stock) << "stock widgets showing the same sweep told " << stock;
  const int turns = heard.count(w.form().scrUnits, QAccessible::ValueChanged);
  EXPECT_GE(turns, kSeconds * 10 * 8 / 10) << "the wheel with the focus is heard turning";
  EXPECT_LE(turns, kSeconds * 10 + 1) << "at most ten times a second";
  RecordProperty("window", generator);
  RecordProperty("stock", stock);
  expectEachChangeOnce();
}

// The refresh that finds a sweep over is heard, whatever its place among the refreshes, so the
// value a screen reader last heard from the wheel with the focus is the one that stays.
TEST_F(MotionAnnouncements, TheRefreshThatEndsASweepIsHeard) {
  test::ManualRefresh display(w.window);
  QApplication::setActiveWindow(&w.window);
  w.form().scrUnits->setFocus();
  w.window.route()(&Generator::startSweep, 100.0f, 1000.0f, std::int64_t{10000});  // 1 s
  listen();
  while (display.running()) {
    w.segment(48 * DisplayRefresh::kIntervalMs);
    display.refresh();
  }
  ASSERT_GE(updates_.size(), 2u);
  ASSERT_NE(updates_.size() % 3, 0u) << "the last refresh is one of every third anyway";
  bool heardLast = false;
  for (std::size_t i = updates_[updates_.size() - 2]; i < updates_.back(); ++i) {
    const test::RecordedEvent& event = heard.events()[i];
    heardLast |= event.object == w.form().scrUnits && event.type == QAccessible::ValueChanged;
  }
  EXPECT_TRUE(heardLast) << "the units wheel's turn from 1 to 0 at 1000.0 Hz";
  EXPECT_EQ(test::wheelDigits(w.form())[3], 0);
}

TEST_F(MotionAnnouncements, AModulationTellsNoMoreThanStockWidgets) {
  w.form().hscMod->setValue(100);
  test::ManualRefresh display(w.window);
  ASSERT_TRUE(display.running());
  listen();
  for (int r = 0; r < 200; ++r) {
    w.segment(48);
    display.refresh();
  }
  ASSERT_GE(updates_.size(), 200u);
  const auto [generator, stock] = heardFromEach();
  EXPECT_LE(generator, stock) << "stock widgets showing the same modulation told " << stock;
  RecordProperty("window", generator);
  RecordProperty("stock", stock);
  expectEachChangeOnce();
}

TEST_F(MotionAnnouncements, AWobbleTellsNoMoreThanStockWidgets) {
  w.turn(w.form().hscrolPercent, 100);
  test::WindowFixture::click(w.form().LED1, {6, 5});
  test::ManualRefresh display(w.window);
  ASSERT_TRUE(display.running());
  listen();
  for (int r = 0; r < 200; ++r) {
    w.segment(480);
    display.refresh();
  }
  ASSERT_EQ(updates_.size(), 200u);
  const auto [generator, stock] = heardFromEach();
  EXPECT_LE(generator, stock) << "stock widgets showing the same wobble told " << stock;
  RecordProperty("window", generator);
  RecordProperty("stock", stock);
  expectEachChangeOnce();
}

}  // namespace
}  // namespace vexa
