// A digit box shows its digit as any text box would but tells assistive technology nothing of
// it; whoever listened before still hears everything else afterwards.
#include <gtest/gtest.h>

#include "AccessibilityRecorder.h"
#include "frequency/DigitalSelectorDigits.h"
#include "ui/DigitBox.h"

namespace vexa {
namespace {

TEST(DigitBox, ShowsADigitSilently) {
  test::AccessibilityRecorder heard;
  DigitBox box;
  box.show();
  test::accessible(&box);
  heard.clear();
  for (int digit : {3, 0, 9}) {
    box.setShown(QString::fromStdString(wheelText(digit)));
    EXPECT_EQ(box.text().toStdString(), wheelText(digit));
  }
  box.setShown({});
  EXPECT_EQ(box.text(), "");
  EXPECT_TRUE(heard.events().empty()) << heard.events().size() << " events";

  box.setText("1");
  EXPECT_FALSE(heard.events().empty()) << "the listener hears again";
}

}  // namespace
}  // namespace vexa
