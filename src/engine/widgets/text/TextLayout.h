#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths/Maths.h"

namespace engine {

class Typeface;

// A text broken into lines. Lengths are in ems of the size that was asked for.
struct TextLayout {
    // The room that a text has; 0 stands for no limit.
    struct Limits {
        float width = 0;
        float height = 0;
        int lines = 0;
        float lineSpacing = 1;

        // The text is made smaller until it fits; otherwise what does not fit is left out.
        bool shrinks = false;

        // "[rrggbb]" begins a colour and "[-]" ends it.
        bool hasMarkup = true;

        bool operator==(const Limits&) const = default;
    };

    struct Letter {
        char32_t code = 0;
        float advance = 0;
        std::optional<Color> color;

        // Where it is in the text's bytes.
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    static TextLayout Of(std::string_view text, Typeface& typeface, const Limits& limits);

    // The lines' own lengths are before shrinking.
    std::vector<Line> lines;
    float shrinkage = 1;
    Vec2 size{0};

    // How many of the text's bytes found room.
    std::size_t shownBytes = 0;
};

}  // namespace engine
