/*
 * Flattens a map of texts into one comma-separated line and cuts such a line back into pairs,
 * which the enumeration maps of the header go through as well. A pair is known only by its place
 * in the line, so a comma inside a key or value would shift all that follows it.
 */
#include "profile/storage/MapCodecs.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace dashmere {

std::string MapCodecs::convertStringStringDictionaryToString(const Texts& map) {
    std::vector<std::string> pairs;
    pairs.reserve(map.size());
    for (const auto& [key, value] : map) pairs.push_back(fmt::format("{},{}", key, value));
    return engine::Join(pairs, ",");
}

MapCodecs::Texts MapCodecs::convertStringToStringStringDictionary(std::string_view text) {
    Texts map;
    // When a key comes twice, its last value stays.
    for (const auto& [key, value] : SplitPairs(text)) map[key] = value;
    return map;
}

std::vector<std::pair<std::string, std::string>> MapCodecs::SplitPairs(std::string_view text) {
    const std::vector<std::string> items = engine::Split(text, ',');
    std::vector<std::pair<std::string, std::string>> pairs;
    // A last item without a partner is dropped: "a,1,b" gives only a and 1. Adding to the index,
    // not subtracting from the unsigned size, keeps an empty list from wrapping round.
    for (std::size_t index = 0; index + 1 < items.size(); index += 2)
        pairs.emplace_back(items[index], items[index + 1]);
    return pairs;
}

std::string MapCodecs::WriteList(std::string_view name, const std::vector<int>& numbers) {
    return fmt::format("{}-{}", name, fmt::join(numbers, ","));
}

std::optional<bool> MapCodecs::ReadBool(std::string_view text) {
    const std::optional<bool> value = engine::ParseBool(text);
    if (!value) engine::Log::Error("Source string could not parse bool");
    return value;
}

std::optional<int> MapCodecs::ReadInt(std::string_view text) {
    const std::optional<int> value = engine::ParseInt(text);
    if (!value) engine::Log::Error("Source string could not parse int");
    return value;
}

std::vector<int> MapCodecs::ReadList(std::string_view text) {
    std::vector<int> numbers;
    // An unreadable item still takes its place, so the numbers after it keep their index.
    for (const std::string& item : engine::Split(text, ',')) numbers.push_back(ReadInt(item).value_or(0));
    return numbers;
}

}  // namespace dashmere
