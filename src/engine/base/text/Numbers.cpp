/*
 * Reads numbers and truth values from text and rounds doubles to int. The number parsers share one
 * template and differ only in the type they ask for, while the rounding functions round as a
 * double first and leave the range to `Saturate`.
 */
#include "engine/base/text/Numbers.h"

#include <charconv>
#include <cmath>

#include "engine/base/text/Text.h"

namespace engine {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Parsing stops at the first character that does not fit, so "12px" yields 12 with `stop`
    // short of the end. "inf" and "nan" do parse as floating point and are turned away last.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::uint32_t> ParseUInt(std::string_view text) {
    return ParseNumber<std::uint32_t>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<std::uint64_t> ParseUInt64(std::string_view text) {
    return ParseNumber<std::uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    for (const bool value : {false, true}) {
        if (EqualsIgnoringCase(Trim(text), BoolText(value))) return value;
    }
    return std::nullopt;
}

int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

}  // namespace engine
