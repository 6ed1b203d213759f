/*
 * Decodes PNG and JPEG bytes into RGBA pixels, saves pixels as PNG, and tests, pastes and halves
 * pictures. Decode goes by the first bytes: a PNG is unpacked by libpng, and anything else must
 * pass a walk over its JPEG segments before SDL_image sees it. Both ways check the sides against
 * one limit before unpacking, and both report failure as an empty optional, whereas saving and
 * pasting throw.
 */
#include "engine/assets/Image.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

// The escape ends before the P, which is no hexadecimal digit, so these are four bytes.
constexpr std::string_view PNG_SIGNATURE = "\x89PNG";

// A few bytes can claim a picture of gigabytes, so its size is checked before it is decoded.
constexpr unsigned LONGEST_SIDE = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A null surface is fine here, since `unique_ptr` does not call its deleter for null.
Surface Own(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

// Straight into the image, with no copy between, since the game's own large pictures are all of this kind.
std::optional<Image> DecodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    // Frees libpng's state on every way out, including the early returns.
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    // Must precede the Image, whose constructor allocates the pixels: at the limit they take 4096
    // * 4096 * 4 bytes, or 64 MiB.
    if (png.width > LONGEST_SIDE || png.height > LONGEST_SIDE) return std::nullopt;

    // Beginning the read sets the file's own format. Overwriting it before the finish makes libpng
    // convert to four bytes per pixel, the layout of PackedColor.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means rows without gaps, as Image stores them.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

// Highest byte first. What lies past the end counts as nothing.
std::uint32_t NumberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t number = 0;
    // `substr` throws for an offset past the end, so the offset is cut down to the size first.
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), length)) {
        // Without the cast a byte such as 0xFF could be negative and set all the higher bits. The
        // bytes FF C0 give 0xFFC0.
        number = number << 8 | static_cast<std::uint8_t>(byte);
    }
    return number;
}

// Walks the segments, each a marker and a length, up to the frame's header.
bool IsJpegThatFits(std::string_view bytes) {
    constexpr std::uint32_t START = 0xFFD8, BASELINE_FRAME = 0xFFC0, PROGRESSIVE_FRAME = 0xFFC2;
    constexpr std::uint32_t HUFFMAN_TABLES = 0xFFC4, QUANTISATION_TABLES = 0xFFDB, COMMENT = 0xFFFE;
    if (NumberAt(bytes, 0, 2) != START) return false;
    // A segment's length counts its own two bytes but not the marker's two. A segment at 2 with
    // length 16 is thus followed by one at 2 + 2 + 16 = 20. Past the end the marker reads as 0,
    // which ends the loop.
    for (std::size_t segment = 2;; segment += 2 + NumberAt(bytes, segment + 2, 2)) {
        const std::uint32_t marker = NumberAt(bytes, segment, 2);
        if (marker >= BASELINE_FRAME && marker <= PROGRESSIVE_FRAME) {
            // Marker, length and one byte of precision take five bytes; then come height and
            // width, two bytes each.
            return NumberAt(bytes, segment + 5, 2) <= LONGEST_SIDE && NumberAt(bytes, segment + 7, 2) <= LONGEST_SIDE;
        }
        // Only segments that may stand before the frame are stepped over. Anything else, such as
        // the start of the scan at 0xFFDA, ends the walk.
        if (marker != HUFFMAN_TABLES && (marker < QUANTISATION_TABLES || marker > COMMENT)) return false;
    }
}

std::optional<Image> DecodeJpeg(std::string_view bytes) {
    if (!IsJpegThatFits(bytes)) return std::nullopt;
    // The last argument makes SDL_image close the stream, whether or not decoding succeeds.
    const Surface decoded = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!decoded) return std::nullopt;
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w == 0) return std::nullopt;

    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) {
        // SDL may pad its rows, so they are `pitch` bytes apart and are copied one at a time.
        const char* row = static_cast<const char*>(rgba->pixels) + y * rgba->pitch;
        std::memcpy(&image.At(0, y), row, image.width * sizeof(PackedColor));
    }
    return image;
}

// Clamps, then rounds to the nearest: 0.5 gives 127.5 and so 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

}  // namespace

PackedColor PackedColor::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, PackedColor::From(fill)) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
    return bytes.starts_with(PNG_SIGNATURE) ? DecodePng(bytes) : DecodeJpeg(bytes);
}

void Image::SavePng(const std::string& path) const {
    // The surface borrows the pixels and does not free them. The cast is needed only because SDL
    // takes a pointer to mutable data.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<PackedColor*>(pixels.data()), width,
                                                                   height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: cannot be written: {}", path, SDL_GetError()));
    }
}

bool Image::IsOpaque() const {
    // True for a picture without pixels, as is IsWhite.
    return std::ranges::all_of(pixels, [](PackedColor pixel) { return pixel.a == 255; });
}

bool Image::IsWhite() const {
    return std::ranges::all_of(pixels,
                               [](PackedColor pixel) { return pixel.r == 255 && pixel.g == 255 && pixel.b == 255; });
}

void Image::Paste(const Image& patch, int x, int y) {
    // The whole patch is checked before the first row is copied, so a failure leaves the picture
    // untouched. A patch that ends exactly at the edge fits.
    if (x < 0 || y < 0 || x + patch.width > width || y + patch.height > height) {
        throw std::out_of_range("A patch does not fit its picture.");
    }
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(patch.pixels.begin() + row * patch.width, patch.width, pixels.begin() + (y + row) * width + x);
    }
}

Image Image::HalfSize() const {
    Image half(std::max(width / 2, 1), std::max(height / 2, 1));
    const auto mean = [](PackedColor a, PackedColor b, PackedColor c, PackedColor d,
                         std::uint8_t PackedColor::*channel) {
        // Adding 2 rounds to the nearest: 255, 255, 255 and 254 add up to 1019, and 1021 / 4 gives
        // 255, where 1019 / 4 would give 254. The sum is an int, so it cannot overflow a byte.
        return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
    };
    for (int y = 0; y < half.height; ++y) {
        const int top = std::min(2 * y, height - 1), bottom = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            // The clamp matters for a side of one pixel, where both samples fall on the same
            // column. With a width of 5 the half is 2 wide and reads columns 0 to 3.
            const int left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
            const PackedColor a = At(left, top), b = At(right, top), c = At(left, bottom), d = At(right, bottom);
            half.At(x, y) = {mean(a, b, c, d, &PackedColor::r), mean(a, b, c, d, &PackedColor::g),
                             mean(a, b, c, d, &PackedColor::b), mean(a, b, c, d, &PackedColor::a)};
        }
    }
    return half;
}

}  // namespace engine
