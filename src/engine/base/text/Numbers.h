#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

// Parsing takes the whole text, white space around it aside, and knows no locale. A number that does not fit, or is
// not finite, is no number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::uint32_t> ParseUInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// "True" or "False", read in any letter case.
std::optional<bool> ParseBool(std::string_view text);
constexpr const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Drops the fraction and stops at the ends of the type. Not a number gives 0.
template <std::integral T = int>
constexpr T Saturate(double value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return value == value ? static_cast<T>(value) : 0;
}

// These saturate too. Rounding takes halves to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

template <std::signed_integral T>
constexpr T SaturatingAdd(T left, std::type_identity_t<T> right) {
    T sum{};
    if (!__builtin_add_overflow(left, right, &sum)) return sum;
    return right > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T left, std::type_identity_t<T> right) {
    T difference{};
    if (!__builtin_sub_overflow(left, right, &difference)) return difference;
    return right < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T left, std::type_identity_t<T> right) {
    T product{};
    if (!__builtin_mul_overflow(left, right, &product)) return product;
    return (left < 0) == (right < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace engine
