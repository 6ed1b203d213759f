#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/base/maths/Maths.h"

namespace engine {

class Material;

// The letters of some font files, each taken from the first file that has it. Lengths are in ems. Letters are drawn
// into one sheet at the sizes that are asked for, so text is crisp however large the window is.
class Typeface {
public:
    struct Glyph {
        // From the pen's place on the baseline; without a width for a space.
        Rect area;
        Rect uv;
    };

    explicit Typeface(const std::vector<std::string>& files);
    ~Typeface();

    float Advance(char32_t letter);
    float capitalHeight() const { return _capitalHeight; }

    // A letter for text that is `screenSize` pixels an em, thickened all round by `outline`.
    Glyph GlyphOf(char32_t letter, float screenSize, float outline);

    // The sheet that glyphs point into. When it is full, `GlyphOf` begins another; the one before stays usable.
    const std::shared_ptr<Material>& sheet() const { return _sheet; }

private:
    struct Faces;
    struct Bitmap;

    Bitmap Rasterise(char32_t letter, int size, int outlineSixtyFourths);
    Rect Pack(const Bitmap& bitmap);
    void BeginSheet();

    std::unique_ptr<Faces> _faces;
    float _capitalHeight = 0;
    std::unordered_map<char32_t, float> _advances;
    std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;
    std::shared_ptr<Material> _sheet;
    std::shared_ptr<Material> _previousSheet;
    glm::ivec2 _pen{0};
    int _shelfHeight = 0;
};

}  // namespace engine
