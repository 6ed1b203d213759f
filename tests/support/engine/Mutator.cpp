/*
 * Damages a text with a few random edits, from flipped bits and cuts to separators and extreme
 * numbers, to try how a reader copes with broken input.
 */
#include "support/engine/Mutator.h"

#include <gtest/gtest.h>

#include <array>

namespace dashmere {
namespace {

constexpr const char* DIGITS = "0123456789";
constexpr std::size_t LONGEST_PIECE = 24;

constexpr std::array SEPARATORS = {",", ";", "|", "-", "[", "]", "(", ")", "{0}", "}", "\"", "\\", "\n", "\xF0\x9F"};
constexpr std::array EXTREME_NUMBERS = {
    "", "0", "-1", "99", "9999", "2147483647", "-2147483648", "4294967296", "9223372036854775807", "1e999", "nan"};

}  // namespace

std::uint64_t TestSeed() {
    return static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed));
}

std::string Mutator::Mutate(std::string bytes) {
    // A cut may leave nothing, and an empty text has no place to edit, so the loop ends there.
    for (int edits = _luck.Range(1, 4); edits > 0 && !bytes.empty(); --edits) Edit(bytes);
    return bytes;
}

void Mutator::Edit(std::string& bytes) {
    const std::size_t place = Below(bytes.size());
    const std::size_t length = 1 + Below(LONGEST_PIECE);
    switch (_luck.Range(0, 10)) {
        case 0: bytes[place] = static_cast<char>(bytes[place] ^ (1 << Below(8))); break;
        case 1: bytes.resize(place); break;
        // A length that runs past the end is cut short by the string itself, here and in the copy
        // below.
        case 2: bytes.erase(place, length); break;
        case 3: bytes.insert(place, bytes.substr(place, length)); break;
        case 4: bytes.insert(place, SEPARATORS[Below(SEPARATORS.size())]); break;
        default: ReplaceNextNumber(bytes, place); break;
    }
}

// Half of all edits, since they keep the form and so reach the code behind the reader.
void Mutator::ReplaceNextNumber(std::string& bytes, std::size_t from) {
    const std::size_t digit = bytes.find_first_of(DIGITS, from);
    if (digit == std::string::npos) return;
    // For a number at the very start nothing is found, and npos + 1 wraps round to 0. In "a=120;"
    // from position 3, the number begins at 2 and ends before 5, so the whole 120 is replaced.
    const std::size_t begin = bytes.find_last_not_of(DIGITS, digit) + 1;
    bytes.replace(begin, bytes.find_first_not_of(DIGITS, digit) - begin,
                  EXTREME_NUMBERS[Below(EXTREME_NUMBERS.size())]);
}

}  // namespace dashmere
