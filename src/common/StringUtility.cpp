/*
 * Matches names in several ways, and reads and writes small text formats. ParseProperties feeds
 * the position that GetNextKeyValuePair returns into the next call until it gets NOT_FOUND, while
 * ParseSets works by splitting alone. The methods keep no state between calls, so they can be used
 * in any order.
 */
#include "common/StringUtility.h"

#include <regex>

namespace dashmere {
namespace {

// Lets "." stand for line breaks too, which the standard expressions have no option for.
std::string WithSingleLineDots(std::string_view expression) {
    std::string rewritten;
    bool isEscaped = false;
    bool isInClass = false;
    for (const char symbol : expression) {
        // "a.b" becomes "a[\s\S]b", while "\." and "[.]" already mean a literal dot and stay as
        // they are.
        rewritten += symbol == '.' && !isEscaped && !isInClass ? "[\\s\\S]" : std::string(1, symbol);
        if (!isEscaped && (symbol == '[' || symbol == ']')) isInClass = symbol == '[';
        // A backslash that is itself escaped escapes nothing, so the dot after two backslashes is
        // rewritten.
        isEscaped = !isEscaped && symbol == '\\';
    }
    return rewritten;
}

bool MatchesExpression(std::string_view text, std::string_view expression, bool ignoreCase) {
    const auto options = ignoreCase ? std::regex::ECMAScript | std::regex::icase : std::regex::ECMAScript;
    // A hit anywhere in the text is enough. A malformed expression makes std::regex throw
    // std::regex_error.
    return std::regex_search(text.begin(), text.end(), std::regex(WithSingleLineDots(expression), options));
}

bool MatchesWildcards(std::u32string_view text, std::u32string_view pattern) {
    if (pattern.starts_with(U'*')) {
        // The star takes 0, 1, 2 or more symbols until the rest fits: for "*c" on "bbc" it takes
        // two, and "c" matches "c".
        for (std::size_t skipped = 0; skipped <= text.size(); ++skipped) {
            if (MatchesWildcards(text.substr(skipped), pattern.substr(1))) return true;
        }
        return false;
    }
    // Stars are dealt with above, so an exhausted text or pattern matches only if the other is
    // exhausted too.
    if (text.empty() || pattern.empty()) return text == pattern;
    return (pattern[0] == U'?' || pattern[0] == text[0]) && MatchesWildcards(text.substr(1), pattern.substr(1));
}

std::string TrimmedBetween(std::string_view text, int begin, int end) {
    return std::string(
        engine::Trim(text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin))));
}

}  // namespace

bool StringUtility::Match(std::string_view str, std::string_view pattern, MatchType matchType, bool ignoreCase) {
    const auto folded = [&](std::string_view text) {
        return ignoreCase || matchType == MatchType::Pattern ? engine::ToLower(text) : std::string(text);
    };
    const std::string text = folded(str);
    const std::string wanted = folded(pattern);
    switch (matchType) {
        case MatchType::Is: return text == wanted;
        case MatchType::EndsWith: return text.ends_with(wanted);
        case MatchType::BeginsWith: return text.starts_with(wanted);
        case MatchType::Contains: return text.find(wanted) != std::string::npos;
        // Gets the originals, since lower-casing the expression would turn \S into \s, its
        // opposite.
        case MatchType::RegEx: return MatchesExpression(str, pattern, ignoreCase);
        // Decoded so that "?" stands for one whole code point and not for one byte of it.
        case MatchType::Pattern: return MatchesWildcards(engine::DecodeUtf8(text), engine::DecodeUtf8(wanted));
    }
    return false;
}

int StringUtility::NonEscapedIndexOf(std::string_view text, int startIndex, char ch) {
    const std::size_t found = text.find(ch, static_cast<std::size_t>(startIndex));
    if (found == std::string_view::npos || (found > 0 && text[found - 1] == '\\')) return NOT_FOUND;
    return static_cast<int>(found);
}

int StringUtility::GetNextKeyValuePair(std::string_view text, int startIndex, std::string& key, std::string& value) {
    key.clear();
    value.clear();
    const int open = NonEscapedIndexOf(text, startIndex, '[');
    const int close = open == NOT_FOUND ? NOT_FOUND : NonEscapedIndexOf(text, open + 1, ']');
    if (close == NOT_FOUND) return NOT_FOUND;

    int next = NonEscapedIndexOf(text, close + 1, '[');
    if (next == NOT_FOUND) next = static_cast<int>(text.size());
    // In "[a] 1 [b] 2" the first call finds brackets at 0 and 2 and the next "[" at 6, so it gives
    // "a" and "1" and returns 6. The second call returns 11, the length, from where the third
    // finds nothing.
    key = TrimmedBetween(text, open + 1, close);
    value = TrimmedBetween(text, close + 1, next);
    return next;
}

Properties StringUtility::ParseProperties(std::string_view text) {
    Properties properties;
    std::string key;
    std::string value;
    // A returned position is past the closing bracket just read, so the loop moves forward and
    // must end.
    for (int position = 0; (position = GetNextKeyValuePair(text, position, key, value)) != NOT_FOUND;) {
        properties[key] = value;
    }
    return properties;
}

std::string StringUtility::FormatProperties(const Properties& props) {
    std::string text;
    for (const auto& [key, value] : props) {
        if (key.empty() || value.empty()) continue;
        if (key.find_first_of("[]") != std::string::npos) {
            engine::Log::Error("Property data should not contain '[' and ']' characters");
        }
        text += fmt::format("[{}]\n{}\n\n", key, value);
    }
    return text;
}

std::vector<std::vector<std::string>> StringUtility::ParseSets(std::string_view setsString) {
    // "(1;2);(3;4)" splits into "(1;2" and "3;4)", which leaves one bracket at each end to take
    // off before the split at ";".
    std::vector<std::string> pieces = engine::Split(setsString, ");(", engine::EmptyItems::Drop);
    // The calls of front() and back() below need at least one piece.
    if (pieces.empty()) return {};
    if (pieces.front().starts_with('(')) pieces.front().erase(0, 1);
    if (pieces.back().ends_with(')')) pieces.back().pop_back();

    std::vector<std::vector<std::string>> sets;
    sets.reserve(pieces.size());
    for (const std::string& piece : pieces) sets.push_back(engine::Split(piece, ';'));
    return sets;
}

}  // namespace dashmere
