#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Letter case and white space are those of ASCII.
namespace engine {

// The result points into the argument.
std::string_view Trim(std::string_view text);

enum class EmptyItems { Keep, Drop };

// With empty items kept, the empty text is one item.
std::vector<std::string> Split(std::string_view text, char separator, EmptyItems emptyItems = EmptyItems::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyItems emptyItems = EmptyItems::Keep);
std::string Join(const std::vector<std::string>& items, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

// `npos` when the text does not hold it.
std::size_t FindIgnoringCase(std::string_view text, std::string_view wanted, std::size_t start = 0);

// A byte that is not part of a well-formed character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

// These count characters, not bytes.
int CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);

}  // namespace engine
