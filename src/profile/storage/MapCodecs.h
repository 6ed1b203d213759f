/*
 * Converts maps keyed by enumeration names to one-line texts and back. Maps of single values pass
 * through a map of texts on the way out and through a list of pairs on the way in, with a function
 * for the value type handed to the shared templates. Maps of lists have a format of their own,
 * with separate marks between entries, between name and numbers, and between numbers.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"

namespace dashmere {

// The one-line texts in which the profile keeps its maps: "board00,True,board05,False" for single values, and
// "runner00-1,2;runner05-3" for lists. Nothing is escaped. Reading drops the keys that the enumeration does not have.
class MapCodecs {
public:
    using Texts = engine::OrderedMap<std::string, std::string>;

    static std::string convertStringStringDictionaryToString(const Texts& map);
    static Texts convertStringToStringStringDictionary(std::string_view text);

    template <engine::NamedEnum T>
    static std::string convertEnumBoolDictionaryToString(const engine::OrderedMap<T, bool>& map) {
        return WritePairs(map, engine::BoolText);
    }

    template <engine::NamedEnum T>
    static engine::OrderedMap<T, bool> convertStringToEnumBoolDictionary(std::string_view text) {
        return ReadPairs<T>(text, ReadBool);
    }

    template <engine::NamedEnum T>
    static std::string convertEnumIntDictionaryToString(const engine::OrderedMap<T, int>& map) {
        return WritePairs(map, [](int number) { return std::to_string(number); });
    }

    template <engine::NamedEnum T>
    static engine::OrderedMap<T, int> convertStringToEnumIntDictionary(std::string_view text) {
        return ReadPairs<T>(text, ReadInt);
    }

    // No list may be empty, and no number negative.
    template <engine::NamedEnum T>
    static std::string convertEnumIntArrayDictionaryToString(const engine::OrderedMap<T, std::vector<int>>& map) {
        // A minus sign would be taken for the dash after the name: "runner00-1,-2" is cut at both
        // dashes when read, and the 2 is lost.
        std::vector<std::string> items;
        for (const auto& [key, numbers] : map) items.push_back(WriteList(engine::NameOf(key), numbers));
        return engine::Join(items, ";");
    }

    template <engine::NamedEnum T>
    static engine::OrderedMap<T, std::vector<int>> convertStringToEnumIntArrayDictionary(std::string_view text) {
        engine::OrderedMap<T, std::vector<int>> map;
        for (const std::string& item : engine::Split(text, ';')) {
            const std::vector<std::string> halves = engine::Split(item, '-');
            const std::optional<T> key = engine::EnumByName<T>(halves[0]);
            // The key is checked first, so the numbers of an unknown name are neither parsed nor
            // logged. An entry without a dash has no second half and is dropped too.
            if (key && halves.size() > 1) map[*key] = ReadList(halves[1]);
        }
        return map;
    }

private:
    static std::string WritePairs(const auto& map, auto writeValue) {
        Texts texts;
        // The value function must return something that a string can be assigned from.
        for (const auto& [key, value] : map) texts[std::string(engine::NameOf(key))] = writeValue(value);
        return convertStringStringDictionaryToString(texts);
    }

    // The caller names only the enumeration, as the value type follows from the function passed
    // in. When a name comes twice, its last readable value stays.
    template <class T, class Value>
    static engine::OrderedMap<T, Value> ReadPairs(std::string_view text,
                                                  std::optional<Value> (*read)(std::string_view)) {
        engine::OrderedMap<T, Value> map;
        for (const auto& [name, valueText] : SplitPairs(text)) {
            const std::optional<T> key = engine::EnumByName<T>(name);
            // An unknown name skips the read, so nothing is logged about its value. A known name
            // with an unreadable value gets no entry at all, rather than a default one.
            if (const std::optional<Value> value = key ? read(valueText) : std::nullopt) map[*key] = *value;
        }
        return map;
    }

    static std::vector<std::pair<std::string, std::string>> SplitPairs(std::string_view text);
    // The name and its numbers as one entry, so "runner00" with 1 and 2 gives "runner00-1,2".
    static std::string WriteList(std::string_view name, const std::vector<int>& numbers);

    // These log what they cannot read. In a list it becomes 0.
    static std::optional<bool> ReadBool(std::string_view text);
    static std::optional<int> ReadInt(std::string_view text);
    static std::vector<int> ReadList(std::string_view text);
};

}  // namespace dashmere
