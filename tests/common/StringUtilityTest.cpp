/*
 * Tests the text helpers with tables of input and expected result: bracketed properties, lists of
 * sets, and the ways to match a name.
 */
#include <gmock/gmock.h>

#include "common/StringUtility.h"

namespace dashmere {
namespace {

TEST(StringUtility, ReadsPropertyText) {
    // Names and values are trimmed, text before the first name is dropped, and a repeated name
    // keeps its last value. A name whose bracket is never closed ends the reading without an
    // entry.
    const std::pair<const char*, Properties> cases[] = {
        {"[a] 1\n[ b ] two] words  \n[c]x", {{"a", "1"}, {"b", "two] words"}, {"c", "x"}}},
        {"digest\n[a] 1\n[a] 2\n[]", {{"a", "2"}, {"", ""}}},
        {R"([a] 1 \[b] 2 [c] 3)", {{"a", R"(1 \[b] 2 [c] 3)"}}},
        {R"([a\] 1 [b] 2)", {}},
        {"[a] 1 [unclosed", {{"a", "1"}}},
    };
    for (const auto& [text, properties] : cases) EXPECT_EQ(StringUtility::ParseProperties(text), properties) << text;
    // A property with an empty value is left out.
    EXPECT_EQ(StringUtility::FormatProperties({{"a", "1"}, {"empty", ""}}), "[a]\n1\n\n");
}

TEST(StringUtility, ReadsSetLists) {
    using Sets = std::vector<std::vector<std::string>>;
    // An empty place between separators stays as an empty string, and a lone "(" still opens a set
    // holding one.
    const std::pair<const char*, Sets> cases[] = {
        {"", {}}, {"(1;;2)", {{"1", "", "2"}}}, {"(11;12);(21)", {{"11", "12"}, {"21"}}}, {"(", {{""}}}};
    for (const auto& [text, sets] : cases) EXPECT_EQ(StringUtility::ParseSets(text), sets) << text;
}

TEST(StringUtility, MatchesNames) {
    using enum StringUtility::MatchType;
    // A Pattern has to cover the whole name and takes a dot literally. A RegEx may match just a
    // part, and its dot stands for any character.
    const std::tuple<const char*, StringUtility::MatchType, bool, bool> cases[] = {
        {"coin_left", Is, false, false},   {"coin_left", Is, true, true},       {"LEFT", EndsWith, true, true},
        {"Left", BeginsWith, true, false}, {"n_L", Contains, false, true},      {"c?in_*", Pattern, false, true},
        {"coin", Pattern, true, false},    {"Coin.Left", Pattern, true, false}, {"n.l[e.]f", RegEx, true, true},
    };
    for (const auto& [pattern, type, ignoreCase, matches] : cases) {
        EXPECT_EQ(StringUtility::Match("Coin_Left", pattern, type, ignoreCase), matches) << pattern;
    }
}

}  // namespace
}  // namespace dashmere
