// At device pixel ratio 2 the pictures are drawn from their 2x twins: a knob, a switch key, an
// LED and the LCD digits show detail at full density instead of every pixel doubled, and they
// cover the same area as at 1x.
#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "controls/LCDDisplay.h"
#include "controls/LED.h"
#include "controls/kyDial.h"
#include "controls/kySwitch.h"

namespace vexa {
namespace {

struct DensityCase {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
  QRect picture;  // where the control shows its picture, in window pixels
};

QImage paintedAt(QWidget& control, int ratio) {
  QImage image(control.size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  control.render(&image);
  return image;
}

// The share of 2 x 2 blocks of device pixels inside `area` (window pixels) whose four pixels
// are one colour: all of them when a 1x picture is merely scaled up.
double flatBlockShare(const QImage& image, const QRect& area) {
  int flat = 0;
  int blocks = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb first = image.pixel(2 * x, 2 * y);
      flat += image.pixel(2 * x + 1, 2 * y) == first && image.pixel(2 * x, 2 * y + 1) == first &&
              image.pixel(2 * x + 1, 2 * y + 1) == first;
      ++blocks;
    }
  }
  return static_cast<double>(flat) / blocks;
}

class Density : public ::testing::TestWithParam<DensityCase> {};

TEST_P(Density, PicturesShowFullDetailAtRatioTwo) {
  const std::unique_ptr<QWidget> control = GetParam().make();
  const QImage single = paintedAt(*control, 1);
  const QImage twice = paintedAt(*control, 2);
  ASSERT_EQ(twice.size(), single.size() * 2);
  // A doubled picture is 100 % flat blocks. The 2x drawings have detail in their gradients
  // and edges: 8 to 21 % flat blocks for the key, the lamp and the knob, just under half for an
  // LCD digit, whose glass is a gentle gradient. At most three quarters leaves room for both.
  EXPECT_LT(flatBlockShare(twice, GetParam().picture), 0.75);

  // The same picture in the same place: averaged back down, the 2x drawing is close to 1x.
  const QImage reduced = twice.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  long difference = 0;
  const QRect area = GetParam().picture;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb a = single.pixel(x, y);
      const QRgb b = reduced.pixel(x, y);
      difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b));
    }
  }
  const double meanPerChannel = static_cast<double>(difference) / (3.0 * area.width() * area.height());
  EXPECT_LT(meanPerChannel, 16.0);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, Density,
    ::testing::Values(
        DensityCase{"Knob",
                    [] {
                      auto dial = std::make_unique<kyDial>();
                      dial->setValue(37);
                      return std::unique_ptr<QWidget>(std::move(dial));
                    },
                    QRect(0, 0, 37, 37)},
        DensityCase{"SwitchKey",
                    [] {
                      auto key = std::make_unique<kySwitch>();
                      key->setValue(true);
                      return std::unique_ptr<QWidget>(std::move(key));
                    },
                    QRect(2, 2, 25, 21)},
        DensityCase{"Led",
                    [] {
                      auto lamp = std::make_unique<LED>();
                      lamp->setState(true);
                      return std::unique_ptr<QWidget>(std::move(lamp));
                    },
                    QRect(0, 0, 12, 11)},
        DensityCase{"LcdDigits",
                    [] {
                      auto lcd = std::make_unique<LCDDisplay>();
                      lcd->setDigitSize(1);
                      lcd->setDigitCount(5);
                      lcd->setValue(8048.5);
                      return std::unique_ptr<QWidget>(std::move(lcd));
                    },
                    QRect(4, 4, 160, 45)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexa
