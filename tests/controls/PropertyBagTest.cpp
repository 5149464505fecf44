/*
 * Checks the keyed store in which controls save their properties. Writers take a value and its
 * default and store just what differs; readers take the same key and a default to use when the key
 * is absent or the value cannot be converted. A reader must therefore be given the default its
 * writer used, or an omitted value comes back wrong. Names match without regard to case, and their
 * order is that of the first write.
 */
#include "controls/PropertyBag.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(PropertyBag, KeysMatchWithoutRegardToCase) {
  PropertyBag bag;
  bag.setValue("Caption", "10 db");
  EXPECT_EQ(bag.readString(u"caption", "0 db"), "10 db");
  EXPECT_EQ(bag.readString(u"CAPTION", "0 db"), "10 db");

  bag.setValue("CAPTION", "20 db");
  // A later write in another spelling replaces the value but keeps the first spelling of the key.
  EXPECT_EQ(bag.keys(), QStringList{"Caption"});
  EXPECT_EQ(bag.value(u"caption").toString(), "20 db");
}

TEST(PropertyBag, KeysKeepTheOrderOfTheirFirstWrite) {
  PropertyBag bag;
  bag.writeInt32("Zeta", 1, 0);
  bag.writeInt32("Alpha", 2, 0);
  bag.writeInt32("Mid", 3, 0);
  // Updates the first entry in place; it neither adds a fourth key nor moves it to the end.
  bag.writeInt32("zeta", 4, 0);
  EXPECT_EQ(bag.keys(), (QStringList{"Zeta", "Alpha", "Mid"}));
  EXPECT_EQ(bag.readInt32(u"Zeta", 0), 4);
}

TEST(PropertyBag, AValueEqualToItsDefaultIsNotWritten) {
  PropertyBag bag;
  bag.writeInt16("a", 5, 5);
  bag.writeInt32("b", 0, 0);
  bag.writeDouble("c", 1234, 1234);
  bag.writeBool("d", false, false);
  bag.writeString("e", "0 db", "0 db");
  bag.writeFont("f", QFont("Serif", 11), QFont("Serif", 11));
  EXPECT_TRUE(bag.keys().isEmpty());
}

TEST(PropertyBag, WritingTheDefaultOverAStoredValueDropsIt) {
  PropertyBag bag;
  bag.writeInt16("Value", 40, 0);
  // Skipping this write would not be enough, because the old 40 would then be read back.
  bag.writeInt16("Value", 0, 0);
  EXPECT_FALSE(bag.value(u"Value").isValid());
  // A fallback of 7 tells a dropped key from a stored 0.
  EXPECT_EQ(bag.readInt16(u"Value", 7), 7);
}

TEST(PropertyBag, BooleansAreStoredAsSixteenBitMinusOneAndZero) {
  PropertyBag bag;
  bag.writeBool("on", true, false);
  // The default is true here, so that false differs from it and is really stored.
  bag.writeBool("off", false, true);
  EXPECT_EQ(bag.value(u"on").typeId(), QMetaType::Short);
  EXPECT_EQ(bag.value(u"on").value<qint16>(), -1);
  EXPECT_EQ(bag.value(u"off").value<qint16>(), 0);
  EXPECT_TRUE(bag.readBool(u"on", false));
  EXPECT_FALSE(bag.readBool(u"off", true));
}

TEST(PropertyBag, AbsentKeysReadAsTheirDefaults) {
  const PropertyBag bag;
  const QFont font("Serif", 13);
  EXPECT_EQ(bag.readInt16(u"x", -3), -3);
  // 70000 does not fit 16 bits, so it would come back changed if the default were narrowed.
  EXPECT_EQ(bag.readInt32(u"x", 70000), 70000);
  EXPECT_EQ(bag.readDouble(u"x", 2.5), 2.5);
  EXPECT_TRUE(bag.readBool(u"x", true));
  EXPECT_EQ(bag.readString(u"x", "0 db"), "0 db");
  EXPECT_EQ(bag.readFont(u"x", font), font);
}

// A stored variant of some type and the 16-bit number it must read as.
struct IntegerRead {
  QVariant stored;
  qint16 expected;  // read with the default 99
};

void PrintTo(const IntegerRead& read, std::ostream* os) {
  *os << read.stored.typeName() << ' ' << read.stored.toString().toStdString();
}

class PropertyBagInt16Read : public ::testing::TestWithParam<IntegerRead> {};

TEST_P(PropertyBagInt16Read, ConvertsOrFallsBackToTheDefault) {
  PropertyBag bag;
  bag.setValue("n", GetParam().stored);
  // No convertible case expects 99, so that result can only mean the fallback was used.
  EXPECT_EQ(bag.readInt16(u"n", 99), GetParam().expected);
}

// Fractions round to the nearest whole number: 3.5 gives 4 and 2.5 gives 2, while -2.6 gives -3.
// Text is parsed as a number, and 40000 is above the 16-bit maximum of 32767, so it falls back
// instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Values, PropertyBagInt16Read,
    ::testing::Values(IntegerRead{QVariant::fromValue<qint16>(-7), -7},
                      IntegerRead{QVariant(3.5), 4},  // halves go to the even neighbour
                      IntegerRead{QVariant(2.5), 2}, IntegerRead{QVariant(-2.6), -3},
                      IntegerRead{QVariant("12"), 12},
                      IntegerRead{QVariant(40000), 99},  // does not fit 16 bits
                      IntegerRead{QVariant("twelve"), 99}));

TEST(PropertyBag, FontsReadBackFromAFontOrItsTextForm) {
  QFont font("Serif", 15);
  font.setBold(true);
  PropertyBag bag;
  // The default is a different font, otherwise nothing would be stored.
  bag.writeFont("Font", font, QFont("Sans", 9));
  EXPECT_EQ(bag.readFont(u"font", QFont()), font);

  // Replaces the stored QFont by its string, so the same reader has to parse it.
  bag.setValue("Font", font.toString());
  EXPECT_EQ(bag.readFont(u"Font", QFont()), font);
}

}  // namespace
}  // namespace vexa
