#include "engine/assets/Image.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

}  // namespace

PackedColor PackedColor::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, PackedColor::From(fill)) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    const Surface decoded = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!decoded) return std::nullopt;
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w == 0) return std::nullopt;

    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) {
        const char* row = static_cast<const char*>(rgba->pixels) + y * rgba->pitch;
        std::memcpy(&image.At(0, y), row, image.width * sizeof(PackedColor));
    }
    return image;
}

void Image::SavePng(const std::string& path) const {
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<PackedColor*>(pixels.data()), width,
                                                                   height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: cannot be written: {}", path, SDL_GetError()));
    }
}

void Image::Paste(const Image& patch, int x, int y) {
    if (x < 0 || y < 0 || x + patch.width > width || y + patch.height > height) {
        throw std::out_of_range("A patch does not fit its picture.");
    }
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(patch.pixels.begin() + row * patch.width, patch.width, pixels.begin() + (y + row) * width + x);
    }
}

}  // namespace engine
