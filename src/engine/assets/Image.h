#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths/Maths.h"

namespace engine {

// A colour in four bytes, as pictures and vertices store it.
struct PackedColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static PackedColor From(Color color);
    bool operator==(const PackedColor&) const = default;
};

// A picture in memory, row by row from the top.
struct Image {
    Image() = default;
    Image(int width, int height, Color fill = CLEAR);

    // The picture in a PNG or JPEG file's bytes; nothing when they hold none.
    static std::optional<Image> Decode(std::string_view bytes);

    // Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    PackedColor& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    PackedColor At(int x, int y) const { return pixels[IndexOf(x, y)]; }
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }

    // Whether no pixel lets anything through.
    bool IsOpaque() const;
    // Whether every pixel is white, however see-through.
    bool IsWhite() const;

    // Copies all of `patch`, which must fit, with its top left corner at (x, y).
    void Paste(const Image& patch, int x, int y);

    // Half as wide and half as high, rounded down but never below one pixel. Each pixel is the mean of the two by two
    // that it covers; a last odd row or column is left out, as a driver's mipmaps leave it.
    Image HalfSize() const;

    int width = 0;
    int height = 0;
    std::vector<PackedColor> pixels;
};

}  // namespace engine
