#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Maths.h"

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

    PackedColor& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    PackedColor At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    // Whether no pixel lets anything through.
    bool IsOpaque() const;
    // Whether every pixel is white, however see-through.
    bool IsWhite() const;

    // Copies all of `patch`, which must fit, with its top left corner at (x, y).
    void Paste(const Image& patch, int x, int y);

    int width = 0;
    int height = 0;
    std::vector<PackedColor> pixels;
};

}  // namespace engine
