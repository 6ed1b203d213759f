/*
 * Builds an enumeration's lookup tables from the text of its own declaration and answers from them
 * in both directions. The names are views into that text, not copies, so it must outlive the
 * table.
 */
#include "engine/base/Enum.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine::detail {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

// Takes unsigned characters because std::tolower is undefined for negative ones.
bool SameLetter(unsigned char left, unsigned char right) {
    return std::tolower(left) == std::tolower(right);
}

}  // namespace

EnumTable::EnumTable(std::string_view listing) {
    int value = 0;
    while (!Trimmed(listing).empty()) {
        // The listing "Left = -1, Centre, Right" gives -1, 0 and 1: as in C++, an entry without a
        // number follows the one before it.
        const std::string_view entry = listing.substr(0, listing.find(','));
        // The last entry has no comma to skip, hence the limit.
        listing.remove_prefix(std::min(listing.size(), entry.size() + 1));

        const std::size_t equals = entry.find('=');
        if (equals != std::string_view::npos) value = std::stoi(std::string(entry.substr(equals + 1)));
        const std::string_view name = Trimmed(entry.substr(0, equals));
        _values.push_back(value);
        // When two names share a value, emplace keeps the first, so that is the one NameOf
        // returns.
        _nameByValue.emplace(value, name);
        _valueByName.emplace(name, value);
        ++value;
    }
}

std::string_view EnumTable::NameOf(int value) const {
    const auto found = _nameByValue.find(value);
    return found == _nameByValue.end() ? std::string_view() : found->second;
}

std::optional<int> EnumTable::ValueOf(std::string_view name, Case matching) const {
    if (const auto found = _valueByName.find(name); found != _valueByName.end()) return found->second;
    if (matching == Case::Exact) return std::nullopt;
    for (const int value : _values) {
        if (std::ranges::equal(NameOf(value), name, SameLetter)) return value;
    }
    return std::nullopt;
}

}  // namespace engine::detail
