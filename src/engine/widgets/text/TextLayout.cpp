/*
 * Turns a string into lines of letters that fit a given room. The text is read once into letters
 * with their advance, colour and place in the bytes, and these are then wrapped into lines. When
 * shrinking is allowed, the wrapping is repeated at smaller scales until the text fits or the
 * scale gets too small. Letters and lines keep their full-size widths throughout: the room is
 * divided by the shrinkage instead, and the final size is multiplied by it.
 */
#include "engine/widgets/text/TextLayout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <span>

#include "engine/widgets/text/Typeface.h"

namespace engine {
namespace {

using Letter = TextLayout::Letter;
using Line = TextLayout::Line;

constexpr float SHRINK_STEP = 0.96f;
constexpr float LEAST_SHRINKAGE = 0.3f;
constexpr char32_t UNREADABLE = U'\uFFFD';

// Reads one UTF-8 character at `position` and moves past it.
char32_t TakeCharacter(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte without a lead. `position` has already moved
    // on, so the caller's loop still advances.
    if (length == 1 || length > 4) return UNREADABLE;

    // The lead byte 0xC3 has length 2 and leaves 0x03; with 0xA9 after it the code becomes 0x03 <<
    // 6 | 0x29, which is 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // Stops in front of the byte that does not belong, so that it is read next as a character
        // of its own.
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return UNREADABLE;
        code = code << 6 | (text[position++] & 0x3F);
    }
    return code;
}

// The length of the colour mark that `text` begins with, having applied it; 0 when there is none.
std::size_t TakeMark(std::string_view text, std::vector<Color>& colors) {
    if (text.starts_with("[-]")) {
        // An end mark without a colour to end is still swallowed.
        if (!colors.empty()) colors.pop_back();
        return 3;
    }
    std::uint32_t rgb = 0;
    if (text.size() < 8 || text[0] != '[' || text[7] != ']') return 0;
    // All six digits must be read, or the bracket stays as ordinary text.
    if (std::from_chars(&text[1], &text[7], rgb, 16).ptr != &text[7]) return 0;
    colors.push_back(Color::Hex(rgb));
    return 8;
}

std::vector<Letter> LettersOf(std::string_view text, Typeface& typeface, bool hasMarkup) {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    for (std::size_t position = 0; position < text.size();) {
        if (const std::size_t mark = hasMarkup ? TakeMark(text.substr(position), colors) : 0) {
            position += mark;
            continue;
        }
        const std::size_t begin = position;
        const char32_t code = TakeCharacter(text, position);
        // Marks and control characters leave no letter, but the byte positions of the letters
        // around them still count them.
        if (code < U' ' && code != U'\n') continue;
        letters.push_back({code, code == U'\n' ? 0 : typeface.Advance(code),
                           colors.empty() ? std::nullopt : std::optional(colors.back()), begin, position});
    }
    return letters;
}

Line LineOf(std::span<const Letter> letters) {
    Line line{{letters.begin(), letters.end()}};
    for (const Letter& letter : letters) line.width += letter.advance;
    return line;
}

struct Wrapped {
    std::vector<Line> lines;
    bool splitsAWord = false;
};

// Breaks at spaces where it can. The last line that there is room for is filled up instead.
Wrapped Wrap(std::span<const Letter> letters, float width, std::size_t lastLine) {
    Wrapped wrapped;
    std::size_t first = 0;
    std::size_t lastSpace = 0;
    float used = 0;
    // Ends the line before `end` and starts the next at `next`; a space or line break between the
    // two is dropped.
    const auto endLine = [&](std::size_t end, std::size_t next) {
        wrapped.lines.push_back(LineOf(letters.subspan(first, end - first)));
        first = next;
        used = 0;
        return next;
    };
    for (std::size_t i = 0; i < letters.size();) {
        if (letters[i].code == U' ') lastSpace = i;
        used += letters[i].advance;
        if (letters[i].code == U'\n') {
            i = endLine(i, i + 1);
        } else if (width <= 0 || used <= width || i == first) {
            // The first letter of a line is taken even if it is too wide, since otherwise `i`
            // would not move on and the loop would not end.
            ++i;
        } else if (lastSpace > first && wrapped.lines.size() + 1 != lastLine) {
            // With room for 5 and advances of 1, "ab cdef" overflows at "e" and goes back to the
            // space: "ab", then "cdef" measured afresh. A space from an earlier line fails
            // `lastSpace > first`.
            i = endLine(lastSpace, lastSpace + 1);
        } else {
            // Filling up the last line counts as a split too, so that text that may shrink tries a
            // smaller scale first. A `lastLine` of 0 matches no line.
            wrapped.splitsAWord = true;
            i = endLine(i, i);
        }
    }
    // Adds a line even when there are no letters, which `HeightOf` and the search for the widest
    // line rely on.
    endLine(letters.size(), letters.size());
    return wrapped;
}

float HeightOf(std::size_t lines, float lineSpacing) {
    return 1 + static_cast<float>(lines - 1) * lineSpacing;
}

// How many lines there is room for; 0 for any number.
std::size_t RoomForLines(const TextLayout::Limits& limits, float shrinkage) {
    const auto allowed = static_cast<std::size_t>(limits.lines);
    if (limits.height <= 0) return allowed;
    // The first line takes 1 em and the others `lineSpacing`. A height of 3 with spacing 1 holds 3
    // lines; at a shrinkage of 0.5 it holds 6. One line is granted however low the room is.
    const auto fitting =
        1 + static_cast<std::size_t>(std::max(0.0f, limits.height / shrinkage - 1) / limits.lineSpacing);
    return allowed > 0 ? std::min(allowed, fitting) : fitting;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, Typeface& typeface, const Limits& limits) {
    const std::vector<Letter> letters = LettersOf(text, typeface, limits.hasMarkup);
    const auto writtenLines = static_cast<std::size_t>(std::ranges::count(letters, U'\n', &Letter::code)) + 1;

    TextLayout layout{.shownBytes = text.size()};
    std::size_t room = 0;
    for (;; layout.shrinkage *= SHRINK_STEP) {
        room = RoomForLines(limits, layout.shrinkage);
        // No scale can remove the line breaks in the text, so they get their room. Without a line
        // limit this also sets one, and the text shrinks rather than wraps.
        if (limits.shrinks && limits.height <= 0) room = std::max(room, writtenLines);
        Wrapped wrapped = Wrap(letters, limits.width / layout.shrinkage, room);
        layout.lines = std::move(wrapped.lines);
        const bool fits = !wrapped.splitsAWord && (room == 0 || layout.lines.size() <= room);
        // The scale is tested after wrapping, so the last one tried is the first below the limit,
        // about 0.29.
        if (fits || !limits.shrinks || layout.shrinkage < LEAST_SHRINKAGE) break;
    }

    if (room > 0 && layout.lines.size() > room) {
        layout.lines.resize(room);
        // Becomes the end of the last letter kept. Lines without letters are passed over, and it
        // stays 0 if all are empty.
        layout.shownBytes = 0;
        for (const Line& line : layout.lines) {
            if (!line.letters.empty()) layout.shownBytes = line.letters.back().end;
        }
    }
    const float widest = std::ranges::max(layout.lines, {}, &Line::width).width;
    layout.size = Vec2(widest, HeightOf(layout.lines.size(), limits.lineSpacing)) * layout.shrinkage;
    return layout;
}

}  // namespace engine
