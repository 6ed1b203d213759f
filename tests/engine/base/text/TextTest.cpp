/*
 * Checks number parsing and rounding, placeholder formatting, UTF-8 decoding and a map that
 * remembers insertion order. The cases sit mostly at the edges, where input is malformed or a
 * result does not fit. The helpers answer there with nothing, the nearest limit, the unchanged
 * text or a replacement character.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/base/OrderedMap.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "engine/base/text/TextFormat.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int MOST = std::numeric_limits<int>::max();
constexpr int LEAST = std::numeric_limits<int>::min();

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" -12\n"), -12);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseDouble("1.5e1"), 15);
    EXPECT_EQ(ParseBool(" tRUE "), true);
    // The last of these is one more than the largest int, so it is refused and not clamped.
    for (const char* text : {"", " ", "12.5", "1 2", "+-1", "0x10", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e999"}) EXPECT_FALSE(ParseDouble(text)) << text;
    EXPECT_FALSE(ParseUInt("-1"));
}

TEST(Numbers, RoundingTakesHalvesToEvenAndNothingWraps) {
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5)}), ElementsAre(0, 2, -2));
    EXPECT_THAT((std::array{FloorToInt(1e30), CeilToInt(-1e30), RoundToInt(NAN)}), ElementsAre(MOST, LEAST, 0));
    EXPECT_EQ(SaturatingAdd(MOST - 1, 5), MOST);
    // The true result, 2147483648, is one above the largest int.
    EXPECT_EQ(SaturatingSubtract(0, LEAST), MOST);
    EXPECT_EQ(SaturatingMultiply(MOST, -2), LEAST);
}

TEST(TextFormat, FillsPlaceholdersAndLeavesTheSenselessOnes) {
    // The argument's own "{0}" is put in as it is and not filled again, while doubled braces come
    // out as single ones.
    EXPECT_EQ(FormatText("{1} {0} {{0}}", 2.5f, "{0}"), "{0} 2.5 {0}");
    // The zeros set a least number of digits: 123 is not cut, and the minus sign of -7 does not
    // count as one.
    EXPECT_EQ(FormatText("{0:00}:{1:00} {2:000}", 5, 123, -7), "05:123 -007");
    EXPECT_EQ(FormatText("{0:#,###0} {1:#,###0} {2:#,###0}", 0, -999, 1234567), "0 -999 1,234,567");
    EXPECT_EQ(FormatText("{0:0.00} {1:0%}", 3, 2 / 3.0f), "3.00 67%");
    for (const std::string& odd : {std::string("{1} {x} {0:q} {0,99999999} {0"), "{0:" + std::string(99, '0') + "}"}) {
        EXPECT_EQ(FormatText(odd, 1), odd);
    }
}

TEST(Text, CountsCharactersAndReplacesBrokenOnes) {
    const std::string text = "a\u00e5\u20ac\U0001F682";
    EXPECT_EQ(DecodeUtf8(text), U"a\u00e5\u20ac\U0001F682");
    // The four characters take 1, 2, 3 and 4 bytes, so a count of bytes would cut the text short.
    EXPECT_EQ(FirstCharacters(text + "z", 4), text);
    // Each byte that belongs to no whole character becomes one replacement, also in the sequence
    // cut off at the end.
    EXPECT_EQ(DecodeUtf8("\xC0\xAFx\xE2\x82"), U"\uFFFD\uFFFDx\uFFFD\uFFFD");
}

TEST(OrderedMap, KeepsTheOrderOfFirstInsertionThroughChanges) {
    OrderedMap<std::string, int> map = {{"c", 1}, {"a", 2}, {"b", 3}};
    map.erase("c");
    map["a"] = 4;
    // Once erased, c is a new key and goes to the end, whereas a kept its place when its value
    // changed.
    map["c"] = 5;
    EXPECT_THAT(map, ElementsAre(Pair("a", 4), Pair("b", 3), Pair("c", 5)));
    EXPECT_EQ(map.at("b"), 3);
}

}  // namespace
}  // namespace engine
