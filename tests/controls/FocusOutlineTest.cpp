// The focus outline of the knob, the switch, the lamp and the scroll bar: it shows only once the
// keyboard is in use (focus by Tab, or a key pressed while focused), never for focus taken by a click or by
// the window opening, and the switch's outline is whole, bottom edge included.
#include <QApplication>
#include <QImage>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "controls/FocusScrollBar.h"
#include "controls/LED.h"
#include "controls/kyDial.h"
#include "controls/kySwitch.h"

namespace vexa {
namespace {

struct ControlCase {
  const char* name;
  std::function<QWidget*(QWidget*)> make;
};

// The control in a window of its own that is active, so it can hold focus.
class FocusOutline : public ::testing::TestWithParam<ControlCase> {
 protected:
  void SetUp() override {
    host_ = std::make_unique<QWidget>();
    control_ = GetParam().make(host_.get());
    host_->show();
    QApplication::setActiveWindow(host_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(host_.get()));
  }

  QImage look() const { return control_->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  void focus(Qt::FocusReason reason) {
    control_->clearFocus();
    control_->setFocus(reason);
    ASSERT_TRUE(control_->hasFocus());
  }

  std::unique_ptr<QWidget> host_;
  QWidget* control_ = nullptr;
};

// The rows and columns in which two looks differ.
struct Difference {
  int top = -1, bottom = -1, left = -1, right = -1;
  bool any() const { return top >= 0; }
};

Difference differenceOf(const QImage& a, const QImage& b) {
  Difference d;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      if (!d.any()) d = {y, y, x, x};
      d.top = std::min(d.top, y);
      d.bottom = std::max(d.bottom, y);
      d.left = std::min(d.left, x);
      d.right = std::max(d.right, x);
    }
  }
  return d;
}

TEST_P(FocusOutline, ShowsOnlyOnceTheKeyboardIsUsed) {
  const QImage unfocused = look();
  for (const Qt::FocusReason quiet :
       {Qt::ActiveWindowFocusReason, Qt::MouseFocusReason, Qt::OtherFocusReason}) {
    focus(quiet);
    EXPECT_FALSE(differenceOf(unfocused, look()).any()) << "focus reason " << quiet;
  }

  // A key pressed while focused brings the outline (Down: a knob at 0 stays, and a switch or
  // lamp ignores it, so nothing else changes).
  QTest::keyClick(control_, Qt::Key_Down);
  EXPECT_TRUE(differenceOf(unfocused, look()).any()) << "after a key";

  focus(Qt::TabFocusReason);
  const Difference outline = differenceOf(unfocused, look());
  ASSERT_TRUE(outline.any()) << "after Tab";
  EXPECT_LT(outline.bottom, control_->height());

  control_->clearFocus();
  EXPECT_FALSE(differenceOf(unfocused, look()).any()) << "after focus left";
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FocusOutline,
    ::testing::Values(ControlCase{"kyDial", [](QWidget* host) { return new kyDial(host); }},
                      ControlCase{"kySwitch", [](QWidget* host) { return new kySwitch(host); }},
                      ControlCase{"LED", [](QWidget* host) { return new LED(host); }},
                      // At its maximum, so that Down moves nothing.
                      ControlCase{"FocusScrollBar",
                                  [](QWidget* host) {
                                    auto* bar = new FocusScrollBar(Qt::Vertical, host);
                                    bar->setRange(0, 10);
                                    bar->setValue(10);
                                    bar->resize(19, 80);
                                    return bar;
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// The outline around the key: one pixel outside the 25 x 21 key at 2, 2 on all four sides,
// so its bottom edge is the switch's last row.
TEST(SwitchFocusOutline, SurroundsTheKeyOnAllFourSides) {
  QWidget host;
  auto* key = new kySwitch(&host);
  key->setFixedWidth(80);
  host.show();
  QApplication::setActiveWindow(&host);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  key->clearFocus();  // the window gave its only control focus when it became active
  const QImage plain = key->grab().toImage();
  key->setFocus(Qt::TabFocusReason);
  const Difference outline = differenceOf(plain, key->grab().toImage());
  EXPECT_EQ(outline.top, 1);
  EXPECT_EQ(outline.left, 1);
  EXPECT_EQ(outline.right, 27);
  EXPECT_EQ(outline.bottom, 23);
  EXPECT_EQ(key->height(), 24);
}

}  // namespace
}  // namespace vexa
