/*
 * Keeps entries in a vector searched from the front, which preserves their order. Typed reads go
 * through find and fall back to the caller's default, while typed writes meet in
 * writeUnlessDefault, which either stores or removes. Keys stay unique because setValue, the one
 * place that adds entries, first looks for a match.
 */
#include "controls/PropertyBag.h"

#include <algorithm>

#include "common/Rounding.h"

namespace vexa {

namespace {

bool sameKey(QStringView a, QStringView b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Goes through double, which holds every 16-bit and 32-bit integer exactly, so a stored fraction
// or numeric string is read too: 2.5 gives 2 and 3.5 gives 4. Where the conversion or the rounding
// yields no value, the default is returned.
template <typename Int>
Int toInteger(const QVariant& stored, Int defaultValue) {
  bool ok = false;
  const double number = stored.toDouble(&ok);
  if (!ok) return defaultValue;
  return tryRoundTo<Int>(number).value_or(defaultValue);
}

}  // namespace

// Gives end() for an absent key. The iterator is good only until the next write, which may move
// the entries.
std::vector<PropertyBag::Entry>::const_iterator PropertyBag::find(QStringView key) const {
  return std::find_if(entries_.begin(), entries_.end(),
                      [key](const Entry& entry) { return sameKey(entry.first, key); });
}

QVariant PropertyBag::value(QStringView key) const {
  const auto it = find(key);
  return it == entries_.end() ? QVariant() : it->second;
}

void PropertyBag::setValue(const QString& key, const QVariant& value) {
  for (Entry& entry : entries_) {
    if (sameKey(entry.first, key)) {
      // Only the value is replaced: the entry keeps its position and the spelling of its key from
      // the first write.
      entry.second = value;
      return;
    }
  }
  entries_.emplace_back(key, value);
}

void PropertyBag::remove(QStringView key) {
  std::erase_if(entries_, [key](const Entry& entry) { return sameKey(entry.first, key); });
}

QStringList PropertyBag::keys() const {
  QStringList keys;
  for (const Entry& entry : entries_) keys.append(entry.first);
  return keys;
}

qint16 PropertyBag::readInt16(QStringView key, qint16 defaultValue) const {
  const auto it = find(key);
  return it == entries_.end() ? defaultValue : toInteger<qint16>(it->second, defaultValue);
}

qint32 PropertyBag::readInt32(QStringView key, qint32 defaultValue) const {
  const auto it = find(key);
  return it == entries_.end() ? defaultValue : toInteger<qint32>(it->second, defaultValue);
}

double PropertyBag::readDouble(QStringView key, double defaultValue) const {
  const auto it = find(key);
  if (it == entries_.end()) return defaultValue;
  bool ok = false;
  const double number = it->second.toDouble(&ok);
  return ok ? number : defaultValue;
}

bool PropertyBag::readBool(QStringView key, bool defaultValue) const {
  const auto it = find(key);
  // canConvert asks about the type, not the content, so a stored string passes; toBool then takes
  // an empty string, "0" and "false" as False and other strings as True. A stored -1 is True
  // because it is not zero.
  if (it == entries_.end() || !it->second.canConvert<bool>()) return defaultValue;
  return it->second.toBool();
}

QString PropertyBag::readString(QStringView key, const QString& defaultValue) const {
  const auto it = find(key);
  if (it == entries_.end() || !it->second.canConvert<QString>()) return defaultValue;
  return it->second.toString();
}

QFont PropertyBag::readFont(QStringView key, const QFont& defaultValue) const {
  const auto it = find(key);
  if (it == entries_.end()) return defaultValue;
  if (it->second.typeId() == QMetaType::QFont) return it->second.value<QFont>();
  QFont font;
  // Accepts the text form that QFont::toString makes. Parsing into a local font keeps a failed
  // attempt from touching the result.
  if (it->second.typeId() == QMetaType::QString && font.fromString(it->second.toString())) {
    return font;
  }
  return defaultValue;
}

// Compares the typed value but stores the variant, since the two can differ in type, as they do
// for Booleans.
template <typename T>
void PropertyBag::writeUnlessDefault(const QString& key, const T& value, const T& defaultValue,
                                     const QVariant& stored) {
  if (value == defaultValue) {
    // Without this an older entry would survive and be read back in place of the default.
    remove(key);
  } else {
    setValue(key, stored);
  }
}

void PropertyBag::writeInt16(const QString& key, qint16 value, qint16 defaultValue) {
  writeUnlessDefault(key, value, defaultValue, QVariant::fromValue(value));
}

void PropertyBag::writeInt32(const QString& key, qint32 value, qint32 defaultValue) {
  writeUnlessDefault(key, value, defaultValue, QVariant::fromValue(value));
}

void PropertyBag::writeDouble(const QString& key, double value, double defaultValue) {
  writeUnlessDefault(key, value, defaultValue, QVariant::fromValue(value));
}

void PropertyBag::writeBool(const QString& key, bool value, bool defaultValue) {
  // With default False, True is stored as -1 and False removes the key; with default True, False
  // is stored as 0.
  writeUnlessDefault(key, value, defaultValue, QVariant::fromValue<qint16>(value ? -1 : 0));
}

void PropertyBag::writeString(const QString& key, const QString& value,
                              const QString& defaultValue) {
  writeUnlessDefault(key, value, defaultValue, QVariant::fromValue(value));
}

// Stores the QFont itself, which readFont returns without parsing.
void PropertyBag::writeFont(const QString& key, const QFont& value, const QFont& defaultValue) {
  writeUnlessDefault(key, value, defaultValue, QVariant::fromValue(value));
}

}  // namespace vexa
