#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The fields of a query or of a posted form, in their order.
using Form = std::vector<std::pair<std::string, std::string>>;

// Whether it begins with "http://" or "https://".
bool IsWebAddress(std::string_view url);

// Leaves letters, digits and "-._~" as they are.
std::string PercentEncode(std::string_view text);

// "a=1&b=two%20words", and back.
std::string EncodeForm(const Form& form);
Form DecodeForm(std::string_view encoded);

}  // namespace engine
