/*
 * Fills the placeholders of a display format in one pass from left to right. At an opening brace
 * `FormatTextWith` looks for the closing one and gives the inside to `Fill`, which picks the
 * argument and has `NumberPicture` read and apply what follows the colon. Whatever `Fill` turns
 * down is copied like ordinary text. Filled-in text is not scanned again, so braces inside an
 * argument stay as they are.
 */
#include "engine/base/text/TextFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/base/text/Numbers.h"

namespace engine {
namespace {

// Counts both braces. It also limits how many zeros, and so how much padding, one placeholder can
// ask for.
constexpr std::size_t LONGEST_PLACEHOLDER = 32;
constexpr std::size_t DIGITS_PER_GROUP = 3;

// What stands after a placeholder's colon.
struct NumberPicture {
    // Zeros before the point set the least digits and zeros after it the decimals; "#" is allowed
    // but asks for nothing. "#,##0.00" gives 1, 2 and grouping.
    static std::optional<NumberPicture> Read(std::string_view picture) {
        if (picture.find_first_not_of("0#,.") != std::string_view::npos) return std::nullopt;
        const std::string_view whole = picture.substr(0, picture.find('.'));
        const auto zeros = [](std::string_view text) {
            return static_cast<std::size_t>(std::ranges::count(text, '0'));
        };
        return NumberPicture{zeros(whole), zeros(picture.substr(whole.size())),
                             whole.find(',') != std::string_view::npos};
    }

    // Whole numbers do not pass through a double, which would lose digits above 2^53; their
    // decimals are plain zeros.
    std::string Write(std::int64_t number) const {
        return Arrange(std::to_string(number) + (decimals > 0 ? "." + std::string(decimals, '0') : ""));
    }
    std::string Write(double number) const { return Arrange(fmt::format("{:.{}f}", number, decimals)); }
    std::string Write(std::string_view text) const { return std::string(text); }

    std::string WritePercentage(auto fraction) const { return Write(100 * static_cast<double>(fraction)) + '%'; }
    // For a text this overload wins over the template, so it gets neither the factor of 100 nor
    // the sign.
    std::string WritePercentage(std::string_view text) const { return Write(text); }

    // Pads and groups the digits between the sign and the point: -5 with two least digits becomes
    // "-05".
    std::string Arrange(std::string number) const {
        const std::size_t first = number.starts_with('-') ? 1 : 0;
        std::size_t digits = std::min(number.find('.'), number.size()) - first;
        if (digits < leastDigits) number.insert(first, leastDigits - digits, '0');
        digits = std::max(digits, leastDigits);
        // Works from the right, so a comma already placed does not shift the next position:
        // 1234567 becomes 1234,567 and then 1,234,567.
        while (isGrouped && digits > DIGITS_PER_GROUP) {
            digits -= DIGITS_PER_GROUP;
            number.insert(first + digits, 1, ',');
        }
        return number;
    }

    std::size_t leastDigits;
    std::size_t decimals;
    bool isGrouped;
};

std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
    const std::size_t colon = placeholder.find(':');
    // Reading it as unsigned rules out a negative index.
    const std::optional<std::uint32_t> index = ParseUInt(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;

    const auto& argument = arguments.begin()[*index].value;
    if (colon == std::string_view::npos)
        return std::visit([](auto value) { return fmt::format("{}", value); }, argument);

    const bool isPercentage = placeholder.ends_with('%');
    // The sign has to go first, since `Read` refuses any character outside its own four.
    if (isPercentage) placeholder.remove_suffix(1);
    const std::optional<NumberPicture> picture = NumberPicture::Read(placeholder.substr(colon + 1));
    if (!picture) return std::nullopt;
    return std::visit(
        [&](auto value) { return isPercentage ? picture->WritePercentage(value) : picture->Write(value); }, argument);
}

}  // namespace

std::string FormatTextWith(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!format.empty()) {
        const std::size_t close =
            format.starts_with('{') ? format.substr(0, LONGEST_PLACEHOLDER).find('}') : std::string_view::npos;
        if (const auto filled =
                close == std::string_view::npos ? std::nullopt : Fill(format.substr(1, close - 1), arguments)) {
            text += *filled;
            format.remove_prefix(close + 1);
        } else {
            text += format.front();
            // In "{{0}}" the inside "{0" is no index, so each doubled brace shrinks to one and
            // "{0}" comes out.
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace engine
