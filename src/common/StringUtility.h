#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/text/Text.h"
#include "engine/base/text/TextFormat.h"

namespace dashmere {

using Properties = engine::OrderedMap<std::string, std::string>;

// Property text ("[key] value [key] value"), set lists ("(1;2);(3;4)") and name matching.
class StringUtility {
public:
    enum class MatchType { Is, EndsWith, BeginsWith, Contains, RegEx, Pattern };

    static constexpr int NOT_FOUND = -1;

    // A `Pattern` has the wildcards "*" and "?", covers the whole text and always ignores case.
    static bool Match(std::string_view str, std::string_view pattern, MatchType matchType, bool ignoreCase);

    // A backslash before the first `ch` ends the search: it is not skipped.
    static int NonEscapedIndexOf(std::string_view text, int startIndex, char ch);

    // Returns where the next search starts, or `NOT_FOUND` with key and value empty.
    static int GetNextKeyValuePair(std::string_view text, int startIndex, std::string& key, std::string& value);

    // Whatever stands before the first key is ignored, and a later pair replaces an earlier one. It never fails.
    static Properties ParseProperties(std::string_view text);

    // Leaves out the pairs whose key or value is empty.
    static std::string FormatProperties(const Properties& props);

    static std::vector<std::vector<std::string>> ParseSets(std::string_view setsString);

    // The items, which are numbers, texts or named enumerations, joined by ", ".
    template <class List>
    static std::string ArrayToString(const List& array) {
        std::vector<std::string> texts;
        for (const auto& item : array) {
            if constexpr (std::is_enum_v<std::remove_cvref_t<decltype(item)>>) {
                texts.emplace_back(engine::NameOf(item));
            } else {
                texts.push_back(engine::FormatText("{0}", item));
            }
        }
        return engine::Join(texts, ", ");
    }

    // Logs an error unless the text names one of the values, in any letter case.
    template <engine::NamedEnum E>
    static void ValidateEnumValueString(std::string_view enumValueString, bool mayBeNullOrEmpty,
                                        std::string_view varName) {
        if (enumValueString.empty() && mayBeNullOrEmpty) return;
        if (engine::EnumByName<E>(enumValueString, engine::Case::Ignore)) return;
        engine::Log::Error("{} must be one of: {}", varName, ArrayToString(engine::ValuesOf<E>()));
    }
};

}  // namespace dashmere
