/*
 * Trims, splits, joins, compares and converts UTF-8 text. Letter case and white space are handled
 * byte by byte, which leaves longer characters whole because their bytes are all 0x80 or above.
 * Counting and cutting by character go through code points instead: `DecodeUtf8` takes them off
 * the front one at a time, and `EncodeUtf8` writes them back.
 */
#include "engine/base/text/Text.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// The first character that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> FIRST_OF_LENGTH = {0, 0x80, 0x800, 0x10000};

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// 0xD800 to 0xDFFF are the halves of UTF-16 pairs and no characters of their own.
bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// Takes one character off the front of `text`, which must not be empty. On malformed input only
// the lead byte is gone, so decoding goes on with the very next byte and still gets to the end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The ones at the top of the lead byte give the length: 0xE2 is 11100010, so two bytes follow.
    // A stray continuation byte such as 0x82 has a single one and gives 0, which the next line
    // rejects.
    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (following < 1 || following > 3 || following > text.size()) return REPLACEMENT_CHARACTER;
    // Keeps the lead byte's payload, four bits when two bytes follow. E2 82 AC then builds up as
    // 0x2, 0x82 and 0x20AC.
    char32_t code = lead & (0x3Fu >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        code = code << 6 | (byte & 0x3Fu);
    }
    // Rejects a code written with more bytes than it needs: C0 AF would give 0x2F, which is below
    // the 0x80 where two bytes begin.
    if (code < FIRST_OF_LENGTH[following] || !IsCharacter(code)) return REPLACEMENT_CHARACTER;
    text.remove_prefix(following);
    return code;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    // Without this, text of nothing but white space would ask `substr` for a start past the end,
    // which throws.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyItems emptyItems) {
    return Split(text, std::string_view(&separator, 1), emptyItems);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyItems emptyItems) {
    std::vector<std::string> items;
    while (true) {
        // An empty separator would be found at position 0 forever, so it counts as not found and
        // the text stays one item.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view item = text.substr(0, end);
        if (!item.empty() || emptyItems == EmptyItems::Keep) items.emplace_back(item);
        if (end == std::string_view::npos) return items;
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string joined;
    for (const std::string& item : items) {
        // Compares addresses, not contents, so a later item with the same text as the first still
        // gets its separator.
        if (&item != &items.front()) joined += separator;
        joined += item;
    }
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // The new text is not searched again, and an empty `from` changes nothing.
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view wanted, std::size_t start) {
    // Changing ASCII case keeps every byte in place, so the position found also holds in the
    // original text.
    return ToLower(text).find(ToLower(wanted), start);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t code : characters) {
        if (!IsCharacter(code)) code = REPLACEMENT_CHARACTER;
        // Finds the last entry not above the code: 0x20AC lies between 0x800 and 0x10000, so two
        // bytes follow. The mark is then 0xFF80 >> 2, whose low byte 0xE0 joins the top bits 0x2
        // to make 0xE2.
        int following = static_cast<int>(std::ranges::upper_bound(FIRST_OF_LENGTH, code) - FIRST_OF_LENGTH.begin()) - 1;
        const char32_t lengthMark = following == 0 ? 0 : 0xFF80u >> following;
        text += static_cast<char>(lengthMark | code >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return text;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

std::string FirstCharacters(std::string_view text, int count) {
    return EncodeUtf8(DecodeUtf8(text).substr(0, static_cast<std::size_t>(std::max(count, 0))));
}

}  // namespace engine
