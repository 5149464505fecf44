// Every control of the window in the font, text colour and background of its row of the layout
// tables, by its style letter (F frame, V value, S small legend, Y legend, D digit box, T
// switch) or by the row's own words. Colours are read from what the control paints, so a
// palette that something else overrides, or a font that never reaches the text, shows.
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "controls/kySwitch.h"
#include "ui/EtchedFrame.h"
#include "ui/FormLayout.h"
#include "ui/FormStyle.h"
#include "ui/GeneratorWindow.h"

namespace vexa {
namespace {

struct FontSpec {
  const char* family;
  double points;
  bool bold;
};

enum class Ground {
  Unchecked,
  Transparent,  // paints nothing but its text
  Own,          // paints its whole rectangle in `background`
};

struct StyleRow {
  std::string name;
  std::optional<FontSpec> font;
  QColor text = {};  // invalid: not checked
  Ground ground = Ground::Unchecked;
  QColor background = {};
};

const QColor kSlate{73, 82, 84};
const QColor kRed{255, 0, 0};
const QColor kLightGrey{224, 224, 224};
const QColor kSilver{192, 192, 192};
const QColor kPaleYellow{255, 255, 128};
const QColor kScopeGreen{0, 64, 0};
// The system's colours: the button face, and the light ground of a text box.
QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }
QColor textBoxGround() { return QApplication::palette().color(QPalette::Base); }

constexpr FontSpec kWindowFont{"Tahoma", 8.25, false};
constexpr FontSpec kComic9{"Comic Sans MS", 9, true};

// The style letters.
StyleRow F(std::string name) { return {name, kComic9, kRed, Ground::Own, kSlate}; }
// F without a caption of its own (a label on its top edge acts as one).
StyleRow FNoCaption(std::string name) { return {name, kComic9, {}, Ground::Own, kSlate}; }
StyleRow V(std::string name) { return {name, kComic9, kLightGrey, Ground::Transparent}; }
StyleRow S(std::string name) {
  return {name, FontSpec{"Tahoma", 6, false}, kSilver, Ground::Transparent};
}
StyleRow Y(std::string name) { return {name, kWindowFont, kPaleYellow, Ground::Transparent}; }
StyleRow D(std::string name) {
  return {name, FontSpec{"Comic Sans MS", 8.25, true}, kRed, Ground::Own, textBoxGround()};
}
// A switch: its stored Font is the window's; its own caption is pale yellow on slate.
StyleRow T(std::string name) { return {name, kWindowFont, kPaleYellow, Ground::Own, kSlate}; }

std::vector<StyleRow> styleRows() {
  std::vector<StyleRow> rows = {
      F("Frame6"), F("Frame1"), F("Frame2"), F("Frame7"), FNoCaption("Frame8"),
      FNoCaption("Frame3"),
      {"fraMod", FontSpec{"Comic Sans MS", 8.25, true}, kRed, Ground::Own, kSlate},
      {"fraOsc", kComic9, QColor(128, 0, 128), Ground::Own, buttonFace()},
      {"Frame4", {}, {}, Ground::Own, kSlate},
      {"lblhead", kComic9, kLightGrey, Ground::Transparent},
      {"Label4(0)", FontSpec{"Comic Sans MS", 14.25, true}, kPaleYellow, Ground::Transparent},
      {"Label4(1)", FontSpec{"Comic Sans MS", 14.25, true}, kPaleYellow, Ground::Transparent},
      Y("Label5(0)"), Y("Label5(1)"), Y("Label5(2)"),
      // Text boxes and buttons carry the window's default font and the system's colours.
      {"txtSweep(0)", kWindowFont}, {"txtSweep(1)", kWindowFont}, {"txtSweep(2)", kWindowFont},
      {"cmbSweep", kWindowFont}, {"cmbEndSweep", kWindowFont}, {"bttnProg(5)", kWindowFont},
      T("bttnOnOff(0)"), T("bttnOnOff(1)"),
      V("lblVol"),
      {"Label2(3)", kComic9, kRed, Ground::Own, kSlate},
      V("lblWob"), Y("Label2(1)"), V("lblFreq(0)"), Y("Label2(2)"), V("lblFreq(1)"),
      {"Label2(6)", kComic9, kRed, Ground::Own, kSlate},
      V("lblChop"), V("lblChopFrequency"), S("Label2(4)"), S("Label3(1)"),
      {"lblAmpMod", kComic9, kLightGrey, Ground::Transparent},
      {"picOsc", {}, {}, Ground::Own, kScopeGreen},
      {"lblGraph", kWindowFont, kScopeGreen, Ground::Own, buttonFace()},
      {"lin1", {}, {}, Ground::Own, kRed},
      {"lin2", {}, {}, Ground::Own, kRed},
      {"linGraph", {}, {}, Ground::Own, QColor(0, 0, 255)},
      D("txtThousands"), D("txtHundreds"), D("txtTens"), D("txtUnits"), D("txtDecimal"),
      {"Label1", FontSpec{"Tahoma", 9, true}, kLightGrey, Ground::Transparent},
  };
  for (const char* group : {"bttnShape", "bttnSamples", "bttnBuffer", "bttnDB"}) {
    for (int i = 0; i < 4; ++i) rows.push_back(T(controlName(group, i).toStdString()));
  }
  return rows;
}

void PrintTo(const StyleRow& row, std::ostream* out) { *out << row.name; }

QImage paintedAlone(QWidget* widget, QWidget::RenderFlags flags) {
  QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  widget->render(&image, QPoint(), QRegion(), flags);
  return image.convertToFormat(QImage::Format_ARGB32);
}

QColor mostCommonColour(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  const auto top = std::max_element(counts.begin(), counts.end(),
                                    [](const auto& a, const auto& b) { return a.second < b.second; });
  return QColor::fromRgba(top->first);
}

int channelDistance(QRgb a, const QColor& b) {
  return std::max({std::abs(qRed(a) - b.red()), std::abs(qGreen(a) - b.green()),
                   std::abs(qBlue(a) - b.blue())});
}

// How near the painted pixel nearest to `colour` comes to it (0: exactly), among the pixels
// that are not the background; -1 when nothing but background was painted.
int nearestPaintedTo(const QImage& image, const QColor& colour, const QColor& background) {
  int nearest = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) < 128 || (background.isValid() && QColor::fromRgba(pixel) == background)) {
        continue;
      }
      const int distance = channelDistance(pixel, colour);
      if (nearest < 0 || distance < nearest) nearest = distance;
    }
  }
  return nearest;
}

// Anti-aliased edges blend text into its ground; the cores of the strokes come within this of
// the colour even in the thin curves of small type.
constexpr int kTextTolerance = 48;

class StyleTable : public ::testing::TestWithParam<StyleRow> {
 protected:
  static void SetUpTestSuite() {
    installFontSubstitutes();
    window_ = new GeneratorWindow;
    window_->load([] { return SoundDevice::openOffline(48000, 1); });
    window_->show();
  }
  static void TearDownTestSuite() { delete window_; }
  static GeneratorWindow* window_;
};
GeneratorWindow* StyleTable::window_ = nullptr;

TEST_P(StyleTable, FontTextColourAndBackground) {
  const StyleRow& row = GetParam();
  auto* widget = window_->findChild<QWidget*>(QString::fromStdString(row.name));
  ASSERT_NE(widget, nullptr) << row.name;

  if (row.font) {
    auto* key = qobject_cast<kySwitch*>(widget);
    const QFont font = key != nullptr ? key->Font() : widget->font();
    EXPECT_EQ(font.family(), row.font->family);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), row.font->points);
    EXPECT_EQ(font.bold(), row.font->bold);
    // What is drawn: the family's stand-in on this system, not the application's default.
    EXPECT_TRUE(QFont::substitutes(row.font->family).contains(QFontInfo(font).family(),
                                                               Qt::CaseInsensitive))
        << "drawn in " << QFontInfo(font).family().toStdString();
  }

  switch (row.ground) {
    case Ground::Unchecked:
      break;
    case Ground::Own: {
      const QImage painted = paintedAlone(widget, QWidget::DrawWindowBackground);
      EXPECT_EQ(mostCommonColour(painted).rgb(), row.background.rgb())
          << "ground " << mostCommonColour(painted).name().toStdString();
      if (row.text.isValid()) {
        EXPECT_LE(nearestPaintedTo(painted, row.text, row.background), kTextTolerance);
      }
      break;
    }
    case Ground::Transparent: {
      const QImage painted = paintedAlone(widget, {});
      EXPECT_EQ(mostCommonColour(painted).alpha(), 0) << "paints a ground of its own";
      const int nearest = nearestPaintedTo(painted, row.text, {});
      if (nearest < 0) {  // an empty read-out: its colour waits in the palette
        EXPECT_EQ(widget->palette().color(QPalette::WindowText), row.text);
      } else {
        EXPECT_LE(nearest, kTextTolerance);
      }
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Window, StyleTable, ::testing::ValuesIn(styleRows()),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (c == '(' || c == ')') c = '_';
                           }
                           return name;
                         });

// No control with a look of its own escapes the table above.
TEST(StyleTableCoverage, EveryControlWithALookHasARow) {
  std::set<QString> rows;
  for (const StyleRow& row : styleRows()) rows.insert(QString::fromStdString(row.name));
  for (const ControlRow& row : formLayout()) {
    if (row.look == Look::Plain || row.look == Look::Message) continue;
    EXPECT_TRUE(rows.count(controlName(row.name, row.index)))
        << controlName(row.name, row.index).toStdString();
  }
}

}  // namespace
}  // namespace vexa
