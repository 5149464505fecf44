/*
 * Drives an LCDDisplay through its setters and checks it in three ways: the picture number in each
 * place, the widget size, and the rendered pixels. The LcdDisplayTest fixture loads a stored digit
 * count of 5, which leaves five large blank places while the value is held undrawn. Some setters
 * then show the value at once, others leave the leading character in the places, so the order of
 * calls in a test decides what is visible. Frame tests sample pixels near the corners, and saving
 * is checked by a round trip through a PropertyBag.
 */
#include "controls/LCDDisplay.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <functional>

#include "ShowsPicture.h"
#include "controls/LcdFrame.h"

namespace vexa {
namespace {

using Pictures = std::vector<int>;

// The two displays of the main window store only a digit count of 5.
PropertyBag mainWindowForm() {
  // The other properties are absent, so loading takes their stored-data defaults: value 1234,
  // etched frame, large digits, blank fill.
  PropertyBag stored;
  stored.setValue("DCount", 5);
  return stored;
}

class LcdDisplayTest : public ::testing::Test {
 protected:
  // Spies are created later, in the test bodies, so nothing signalled during loading is counted.
  LcdDisplayTest() { lcd.readProperties(mainWindowForm()); }

  LCDDisplay lcd;
};

TEST(LcdDisplayNew, ShowsFourBlankSmallPlacesInAnEtchedFrame) {
  // Uses its own display, because the fixture's has already loaded stored data.
  LCDDisplay lcd;
  lcd.initProperties();
  EXPECT_EQ(lcd.Value(), 1234);
  EXPECT_EQ(lcd.shownPictures(), (Pictures{121, 121, 121, 121}));
  // Four small places of 16 pixels plus a margin of 4 on both sides: 4 * 16 + 8 = 72.
  EXPECT_EQ(lcd.size(), QSize(72, 30));
  EXPECT_EQ(lcd.grab().toImage().pixelColor(0, 0), kEdgeShadow);
}

TEST_F(LcdDisplayTest, LoadingLaysOutTheDigitsButDoesNotShowTheValue) {
  EXPECT_EQ(lcd.Value(), 1234);
  EXPECT_EQ(lcd.DigitSize(), 1);
  // Large places are 32 pixels wide: 5 * 32 + 8 = 168.
  EXPECT_EQ(lcd.size(), QSize(168, 53));
  EXPECT_EQ(lcd.shownPictures(), (Pictures{221, 221, 221, 221, 221}));
  // Making the widget visible must not draw the number either.
  lcd.show();
  EXPECT_EQ(lcd.shownPictures(), (Pictures{221, 221, 221, 221, 221}));
}

TEST_F(LcdDisplayTest, SettingValueShowsItAndTellsTheHost) {
  QSignalSpy changed(&lcd, &LCDDisplay::propertyChanged);
  QSignalSpy errors(&lcd, &LCDDisplay::Error);
  lcd.setValue(440.5);
  // The decimal point takes no place of its own: 440.5 fills four places, with the 0 and its point
  // as picture 200, ten below the plain 210. The spare first place gets the blank, 221.
  EXPECT_EQ(lcd.shownPictures(), (Pictures{221, 214, 214, 200, 215}));
  lcd.setValue(-12);
  // With blank fill the minus, 224, stands directly before the first digit.
  EXPECT_EQ(lcd.shownPictures(), (Pictures{221, 221, 224, 211, 212}));
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed.front().front().toString(), "Value");
  EXPECT_EQ(errors.count(), 0);
}

TEST_F(LcdDisplayTest, SettingLeadingCharShowsTheValueWithTheNewFill) {
  lcd.setValue(-12);
  lcd.setLeadingChar(0);
  // With zero fill the minus moves to the first place and zeros close the gap, so -12 shows as
  // -0012.
  EXPECT_EQ(lcd.shownPictures(), (Pictures{224, 210, 210, 211, 212}));
}

TEST_F(LcdDisplayTest, SettingDigitSizeResizesAtOnceAndShowsTheValue) {
  lcd.setValue(1000);
  lcd.setDigitSize(0);
  // 5 * 16 + 8 = 88; the pictures change from the 2xx to the 1xx set along with the size.
  EXPECT_EQ(lcd.size(), QSize(88, 30));
  EXPECT_EQ(lcd.shownPictures(), (Pictures{121, 111, 110, 110, 110}));
}

// One way of emptying a display that shows 1000, and the pictures that must remain afterwards.
struct Clearing {
  const char* name;
  std::function<void(LCDDisplay&)> set;
  Pictures shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; otherwise a failure would print the raw bytes of the parameter.
void PrintTo(const Clearing& clearing, std::ostream* os) {
  *os << clearing.name;
}

class LcdDisplayClearing : public LcdDisplayTest, public ::testing::WithParamInterface<Clearing> {};

TEST_P(LcdDisplayClearing, LeavesTheLeadingCharacterInEveryPlace) {
  // A number must be visible first, or the blanks left by loading would satisfy the check.
  lcd.setValue(1000);
  GetParam().set(lcd);
  EXPECT_EQ(lcd.shownPictures(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, LcdDisplayClearing,
    ::testing::Values(
        Clearing{"DigitCount", [](LCDDisplay& l) { l.setDigitCount(6); }, Pictures(6, 221)},
        Clearing{"BorderStyle", [](LCDDisplay& l) { l.setBorderStyle(3); }, Pictures(5, 221)},
        Clearing{"ClearDisplayWithZeroFill",
                 [](LCDDisplay& l) {
                   // Setting the leading character shows the value again, so the clear has to come
                   // second.
                   l.setLeadingChar(0);
                   l.ClearDisplay();
                 },
                 Pictures(5, 210)}),
    [](const ::testing::TestParamInfo<Clearing>& info) { return info.param.name; });

TEST_F(LcdDisplayTest, ADigitCountBelowOneIsIgnoredCompletely) {
  lcd.setValue(1000);
  // Created after setValue so that the report of that assignment is not counted.
  QSignalSpy changed(&lcd, &LCDDisplay::propertyChanged);
  lcd.setDigitCount(0);
  lcd.setDigitCount(-3);
  EXPECT_EQ(lcd.DigitCount(), 5);
  // An accepted count would have cleared the places; the number still standing shows that no new
  // layout took place.
  EXPECT_EQ(lcd.shownPictures(), (Pictures{221, 211, 210, 210, 210}));
  EXPECT_EQ(changed.count(), 0);
}

struct Fit {
  qint32 digitSize;
  qint16 digitCount;
  QSize size;
};

void PrintTo(const Fit& fit, std::ostream* os) {
  *os << "size " << fit.digitSize << ", " << fit.digitCount << " places";
}

class LcdDisplayFit : public LcdDisplayTest, public ::testing::WithParamInterface<Fit> {};

TEST_P(LcdDisplayFit, IsAsLargeAsItsDigitsWhateverSizeItIsGiven) {
  lcd.setDigitSize(GetParam().digitSize);
  lcd.setDigitCount(GetParam().digitCount);
  EXPECT_EQ(lcd.size(), GetParam().size);
  // Too wide and too low at once, so both dimensions have to return to the digit size.
  lcd.resize(400, 12);
  EXPECT_EQ(lcd.size(), GetParam().size);
}

// Width is the count times 16 or 32, plus 8. Size 7 counts as large, so two places give 2 * 32 + 8
// = 72.
INSTANTIATE_TEST_SUITE_P(Sizes, LcdDisplayFit,
                         ::testing::Values(Fit{1, 5, {168, 53}}, Fit{0, 5, {88, 30}},
                                           Fit{0, 1, {24, 30}}, Fit{7, 2, {72, 53}}));

TEST_F(LcdDisplayTest, AChangedFontOfTheHostShowsTheValue) {
  QWidget host;
  // A child widget inherits font changes from its parent, which is how the change below reaches
  // the display.
  lcd.setParent(&host);
  lcd.setValue(1000);
  lcd.setBorderStyle(1);  // leaves blanks
  QFont bigger = host.font();
  bigger.setPointSize(bigger.pointSize() + 3);
  host.setFont(bigger);
  // The places were blank before the font change, so the number can only have come from it.
  EXPECT_EQ(lcd.shownPictures(), (Pictures{221, 211, 210, 210, 210}));
  // A QWidget deletes its children, and host dies before the fixture. The display is a fixture
  // member, so it must be detached here or it would be destroyed twice.
  lcd.setParent(nullptr);
}

TEST_F(LcdDisplayTest, SavesInOrderAndLoadsIntoANewDisplayTheSameProperties) {
  PropertyBag bag;
  lcd.writeProperties(bag);
  // Properties equal to their stored default are left out; only the digit count differs, 5 against
  // 4.
  EXPECT_EQ(bag.keys(), QStringList{"DCount"});
  EXPECT_EQ(bag.value(u"DCount").typeId(), QMetaType::Short);

  lcd.setValue(2.27);
  lcd.setBorderStyle(4);
  lcd.setDigitSize(0);
  lcd.setDigitCount(6);
  lcd.setLeadingChar(0);
  // A fresh bag is needed: keys keep the order of their first write, and DCount already comes
  // first in the old one.
  PropertyBag ordered;
  lcd.writeProperties(ordered);
  EXPECT_EQ(ordered.keys(), (QStringList{"Value", "BStyle", "DSize", "DCount", "LChar"}));

  LCDDisplay copy;
  copy.readProperties(ordered);
  EXPECT_EQ(copy.Value(), 2.27);
  EXPECT_EQ(copy.BorderStyle(), 4);
  EXPECT_EQ(copy.DigitSize(), 0);
  EXPECT_EQ(copy.DigitCount(), 6);
  EXPECT_EQ(copy.LeadingChar(), 0);
  EXPECT_EQ(copy.size(), QSize(104, 30));
}

TEST(LcdDisplayNew, SavesItsSmallDigitsBecauseStoredDataDefaultsToLarge) {
  LCDDisplay lcd;
  lcd.initProperties();
  PropertyBag bag;
  lcd.writeProperties(bag);
  EXPECT_EQ(bag.keys(), QStringList{"DSize"});
  // The fallback passed here is 1, so reading 0 proves that the small size was really stored.
  EXPECT_EQ(bag.readInt32(u"DSize", 1), 0);
}

// Colours at the outer corner, the inner corner, the far outer corner, the far inner corner
// and the top right corner (which the bottom and right sides take).
struct Frame {
  const char* name;
  qint32 borderStyle;
  std::vector<QColor> corners;  // empty: all of them show the background
};

void PrintTo(const Frame& frame, std::ostream* os) {
  *os << frame.name;
}

class LcdDisplayFrame : public LcdDisplayTest, public ::testing::WithParamInterface<Frame> {};

TEST_P(LcdDisplayFrame, IsDrawnAroundTheSurface) {
  lcd.setBorderStyle(GetParam().borderStyle);
  const QImage image = lcd.grab().toImage();
  const int right = image.width() - 1;
  const int bottom = image.height() - 1;
  const std::vector<QColor> seen{
      image.pixelColor(0, 0), image.pixelColor(1, 1), image.pixelColor(right, bottom),
      image.pixelColor(right - 1, bottom - 1), image.pixelColor(right, 0)};
  // This pixel lies inside a two-pixel frame but outside the digits, which start at (4, 4), so it
  // samples the bare background.
  const QColor background = image.pixelColor(2, 2);
  const std::vector<QColor> expected =
      GetParam().corners.empty() ? std::vector<QColor>(5, background) : GetParam().corners;
  EXPECT_EQ(seen, expected);
}

// A style without a known frame, such as 9, must look like style 0.
INSTANTIATE_TEST_SUITE_P(
    Styles, LcdDisplayFrame,
    ::testing::Values(
        Frame{"None", 0, {}},
        Frame{"Etched",
              1,
              {kEdgeShadow, kEdgeHighlight, kEdgeHighlight, kEdgeShadow, kEdgeHighlight}},
        Frame{"Raised",
              2,
              {kEdgeLight, kEdgeHighlight, kEdgeDarkShadow, kEdgeShadow, kEdgeDarkShadow}},
        Frame{"Sunken",
              3,
              {kEdgeShadow, kEdgeDarkShadow, kEdgeHighlight, kEdgeLight, kEdgeHighlight}},
        Frame{"Unknown", 9, {}}),
    [](const ::testing::TestParamInfo<Frame>& info) { return info.param.name; });

TEST_F(LcdDisplayTest, ABlackLineStyleDrawsOnlyTheOuterPixels) {
  lcd.setBorderStyle(4);
  const QImage image = lcd.grab().toImage();
  const QColor background = image.pixelColor(2, 2);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::black));
  // One pixel in from the corner is already background, so the line is one pixel thick.
  EXPECT_EQ(image.pixelColor(1, 1), background);
  EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), background);
}

TEST_F(LcdDisplayTest, LayingTheDigitsOutWipesTheFrameUntilTheNextClear) {
  lcd.LayoutDigits();
  QImage image = lcd.grab().toImage();
  EXPECT_EQ(image.pixelColor(0, 0), image.pixelColor(2, 2));
  lcd.ClearDisplay();
  image = lcd.grab().toImage();
  EXPECT_EQ(image.pixelColor(0, 0), kEdgeShadow);
}

TEST_F(LcdDisplayTest, DrawsTheDigitPictureOfEachPlace) {
  const QImage minus = QPixmap(":/digits/224.png").toImage();
  // A null picture has no pixels to compare and showsPicture would return false, which would look
  // like a drawing error; this check tells the two apart.
  ASSERT_FALSE(minus.isNull()) << "the digit pictures are embedded";
  lcd.setValue(-12);
  const QImage image = lcd.grab().toImage();
  // The minus of -12 is in the third place, index 2, which starts at x = 4 + 2 * 32 = 68.
  EXPECT_TRUE(test::showsPicture(image, {4 + 2 * 32, 4}, minus));
  EXPECT_TRUE(test::showsPicture(image, {4 + 4 * 32, 4}, QPixmap(":/digits/212.png").toImage()));
}

}  // namespace
}  // namespace vexa
