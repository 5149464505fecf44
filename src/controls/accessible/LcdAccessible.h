#pragma once
// What a screen reader reads of an LCDDisplay: static text whose name and value are the
// number the digit places show, followed by the unit the window gives ("1000 Hz", "1 ms");
// empty while the places are blank. Its description is the one the window gives
// ("Frequency"). Owned by QAccessible's cache; UI thread only.

#include <QAccessibleWidget>

namespace vexa {

class LCDDisplay;

class LcdAccessible : public QAccessibleWidget {
 public:
  explicit LcdAccessible(LCDDisplay* display);

  QString text(QAccessible::Text type) const override;
};

}  // namespace vexa
