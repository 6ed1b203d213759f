#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

// Declares an enumeration whose values know their names: `ENGINE_ENUM(Lane, Left = -1, Centre, Right);`.
// A value that is given must be a decimal number.
#define ENGINE_ENUM(Name, ...) ENGINE_DECLARE_ENUM(inline, Name, #__VA_ARGS__, __VA_ARGS__)

// The same, inside a class.
#define ENGINE_NESTED_ENUM(Name, ...) ENGINE_DECLARE_ENUM(friend, Name, #__VA_ARGS__, __VA_ARGS__)

#define ENGINE_DECLARE_ENUM(specifier, Name, listing, ...)                    \
    enum class Name : int { __VA_ARGS__ };                                    \
    [[maybe_unused]] specifier constexpr std::string_view EnumListing(Name) { \
        return listing;                                                       \
    }                                                                         \
    static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumListing(value);
};

enum class Case { Exact, Ignore };

namespace detail {

class EnumTable {
public:
    explicit EnumTable(std::string_view listing);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumListing(E{}));
        return table;
    }

    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, Case matching) const;
    const std::vector<int>& values() const { return _values; }

private:
    std::vector<int> _values;
    std::unordered_map<int, std::string_view> _nameByValue;
    std::unordered_map<std::string_view, int> _valueByName;
};

}  // namespace detail

// The value's name; empty for a number that is none of the values.
template <NamedEnum E>
std::string_view NameOf(E value) {
    return detail::EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumByName(std::string_view name, Case matching = Case::Exact) {
    const std::optional<int> value = detail::EnumTable::Of<E>().ValueOf(name, matching);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumByNumber(int number) {
    return NameOf(static_cast<E>(number)).empty() ? std::nullopt : std::optional(static_cast<E>(number));
}

// All values, in the order they are declared.
template <NamedEnum E>
const std::vector<E>& ValuesOf() {
    static const std::vector<E> values = [] {
        std::vector<E> list;
        for (const int value : detail::EnumTable::Of<E>().values()) list.push_back(static_cast<E>(value));
        return list;
    }();
    return values;
}

}  // namespace engine
