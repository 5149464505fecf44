/*
 * Chooses by control kind which properties go into a fresh bag; kinds without a case get an empty
 * one.
 */
#include "ui/FormProperties.h"

#include "ui/FormStyle.h"

namespace vexa {

PropertyBag storedProperties(const ControlRow& row) {
  PropertyBag bag;
  switch (row.kind) {
    case ControlKind::Switch:
      bag.setValue("font", windowFont());
      // On is a 16-bit -1; a switch that starts off gets no entry.
      if (row.startsOn) bag.setValue("value", qint16{-1});
      // Dereferenced unchecked: a row without a caption must hold "", not null.
      if (*row.caption != '\0') bag.setValue("caption", QString(row.caption));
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
