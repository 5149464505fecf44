#include "ui/FormProperties.h"

#include "ui/FormStyle.h"

namespace vexa {

PropertyBag storedProperties(const ControlSpec& spec) {
  PropertyBag bag;
  switch (spec.kind) {
    case ControlKind::Switch:
      bag.setValue("font", windowFont());
      if (spec.startsOn) bag.setValue("value", qint16{-1});
      if (*spec.caption != '\0') bag.setValue("caption", QString(spec.caption));
      break;
    case ControlKind::Led:
      bag.setValue("enabled", qint16{-1});
      bag.setValue("font", windowFont());
      break;
    case ControlKind::Lcd:
      bag.setValue("DCount", qint16{5});
      break;
    default:
      break;
  }
  return bag;
}

}  // namespace vexa
