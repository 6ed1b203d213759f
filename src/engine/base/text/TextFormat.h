#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A number or a text for `FormatText`. It does not own the text.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, float, double, std::string_view> value;
};

std::string FormatTextWith(std::string_view format, std::initializer_list<FormatArgument> arguments);

// Fills a display text's placeholders: "{0}" is the first argument as it is, "{0:00}" has at least two digits,
// "{0:0.00}" two decimals, "{0:#,###0}" groups the thousands, and "{0:0%}" makes a percentage of a fraction.
// "{{" and "}}" are braces.
//
// The format may come from a translator or a server, so nothing in it can fail or blow the result up: a placeholder
// that makes no sense stays as it is written.
template <class... Arguments>
std::string FormatText(std::string_view format, const Arguments&... arguments) {
    return FormatTextWith(format, {FormatArgument(arguments)...});
}

}  // namespace engine
