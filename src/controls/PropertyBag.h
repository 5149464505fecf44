#pragma once
// The stored properties of one control: key/value pairs in the order they were first written,
// keys matched without regard to letter case. Typed reads give the default when the key is
// absent or its value does not convert to the type; typed writes leave out a value equal to its
// default (and drop an older entry of that key), so a saved bag holds only what differs from
// the defaults. Integers read from fractional values round to the nearest integer, ties to
// even. Booleans are stored as 16-bit integers, True -1 and False 0.
//
// A plain value; use one bag from one thread at a time.

#include <QFont>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

namespace vexa {

class PropertyBag {
 public:
  // The stored value of `key`, invalid when the bag does not hold it.
  QVariant value(QStringView key) const;
  // Stores `value` as it is, in the place of an existing entry of that key or at the end.
  void setValue(const QString& key, const QVariant& value);
  // The keys, in the order they were first written.
  QStringList keys() const;

  qint16 readInt16(QStringView key, qint16 defaultValue) const;
  qint32 readInt32(QStringView key, qint32 defaultValue) const;
  double readDouble(QStringView key, double defaultValue) const;
  bool readBool(QStringView key, bool defaultValue) const;
  QString readString(QStringView key, const QString& defaultValue) const;
  QFont readFont(QStringView key, const QFont& defaultValue) const;

  void writeInt16(const QString& key, qint16 value, qint16 defaultValue);
  void writeInt32(const QString& key, qint32 value, qint32 defaultValue);
  void writeDouble(const QString& key, double value, double defaultValue);
  void writeBool(const QString& key, bool value, bool defaultValue);
  void writeString(const QString& key, const QString& value, const QString& defaultValue);
  void writeFont(const QString& key, const QFont& value, const QFont& defaultValue);

 private:
  using Entry = std::pair<QString, QVariant>;

  std::vector<Entry>::const_iterator find(QStringView key) const;
  void remove(QStringView key);
  template <typename T>
  void writeUnlessDefault(const QString& key, const T& value, const T& defaultValue,
                          const QVariant& stored);

  std::vector<Entry> entries_;
};

}  // namespace vexa
