/*
 * Holds a picture as a file's packed bytes, as pixels, or as coverage bytes, and moves it between
 * the first two on demand. `image()` decodes on the calling thread, or collects what `DecodeAhead`
 * began on another together with its mipmaps. `ReleasePixels` drops bytes and pixels but keeps the
 * path, from which `image()` can start again. A write clears the path, after which the pixels in
 * memory are the only copy.
 */
#include "engine/render/materials/Texture.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/assets/AssetCache.h"
#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"

namespace engine {
namespace {

// A count of pixels, not a limit on each side: 1024 x 256 is 262144 and so as large as 512 x 512.
constexpr std::uint64_t LARGE_PICTURE = 512 * 512;

// A PNG file begins with its width and height.
std::uint64_t PixelCountOf(std::string_view png) {
    // Each number takes four bytes, highest first: 0, 0, 2, 0 reads as 512. Anything too short to
    // hold both counts as 0 pixels, and so is never large.
    constexpr std::size_t WIDTH_AT = 16, HEIGHT_AT = 20, HEADER_SIZE = 24;
    if (png.size() < HEADER_SIZE) return 0;
    const auto numberAt = [&](std::size_t start) {
        std::uint64_t number = 0;
        // The byte must be unsigned, or one above 127 would spread its sign over the higher bits.
        for (const unsigned char byte : png.substr(start, 4)) number = number << 8 | byte;
        return number;
    };
    return numberAt(WIDTH_AT) * numberAt(HEIGHT_AT);
}

std::string TexturePath(std::string_view name) {
    return fmt::format("art/textures/{}.png", name);
}

// Made here rather than by the driver, which may take a software renderer's frame or more over a large picture.
std::vector<Image> MipmapsOf(const Image& picture) {
    std::vector<Image> mipmaps;
    // `larger` is set to the new last element after each push, because growing the vector may move
    // the earlier ones. A picture of one pixel gets no mipmaps.
    for (const Image* larger = &picture; larger->width > 1 || larger->height > 1; larger = &mipmaps.back()) {
        mipmaps.push_back(larger->HalfSize());
    }
    return mipmaps;
}

struct DecodingAhead {
    std::vector<std::weak_ptr<Texture>> textures;
};

}  // namespace

std::shared_ptr<Texture> Texture::Load(std::string_view name) {
    return AssetCache<Texture>::Instance().Get(name, [&] {
        std::shared_ptr<Texture> texture = FromFile(TexturePath(name));
        // `FromFile` has put the whole path here; the path itself stays in `_path` for reading the
        // file again.
        texture->_name = name;
        texture->sampling = {.repeats = true, .hasMipmaps = true};
        return texture;
    });
}

std::shared_ptr<Texture> Texture::FromContent(const Value& name) {
    return LoadNamed(name, Load);
}

void Texture::Unload(const std::string& name) {
    AssetCache<Texture>::Instance().byName.erase(name);
}

bool Texture::Exists(std::string_view name) {
    return Content::Instance().Exists(TexturePath(name));
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path) {
    if (!Content::Instance().Exists(path)) throw ContentError(fmt::format("{}: is missing", path));
    auto texture = std::make_shared<Texture>();
    texture->_name = texture->_path = path;
    // Only the bytes are read. The size stays 0 until the first decoding, so asking for the width
    // or height decodes the picture.
    texture->_file = Content::Instance().Read(path);
    return texture;
}

std::shared_ptr<Texture> Texture::Create(Image image) {
    auto texture = std::make_shared<Texture>();
    texture->_image = std::move(image);
    return texture;
}

std::shared_ptr<Texture> Texture::CreateCoverage(int width, int height) {
    auto texture = std::make_shared<Texture>();
    // The size is set without any pixels, which keeps `width()` and `height()` from asking for an
    // `image()`.
    texture->_image.width = width;
    texture->_image.height = height;
    texture->_coverage.resize(static_cast<std::size_t>(width) * height);
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Image> image = Image::Decode(bytes);
    return image ? Create(std::move(*image)) : nullptr;
}

const Image& Texture::image() const {
    // Empty pixels, not a size of 0, mean that decoding is needed: a released picture still has
    // its size.
    if (!_image.pixels.empty()) return _image;
    if (_file.empty() && isPacked()) _file = Content::Instance().Read(_path);
    // `get()` waits for an unfinished decoding and leaves the future invalid, so that a later
    // `DecodeAhead` may begin another.
    Decoded decoded = _decoding.valid() ? _decoding.get() : Decoded{Image::Decode(_file)};
    if (!decoded.picture) Log::Error("{}: is not a picture", _name);
    _mipmaps = std::move(decoded.mipmaps);
    // A file that cannot be decoded becomes one white pixel, so callers need not handle a failure.
    return _image = decoded.picture ? std::move(*decoded.picture) : Image(1, 1, WHITE);
}

std::vector<Image> Texture::TakeMipmaps() const {
    // This comes first because it is what fills `_mipmaps` from a decoding ahead.
    const Image& picture = image();
    return _mipmaps.empty() ? MipmapsOf(picture) : std::exchange(_mipmaps, {});
}

void Texture::DecodeAhead() {
    if (!_image.pixels.empty() || !isPacked() || _decoding.valid()) return;
    if (_file.empty()) _file = Content::Instance().Read(_path);
    // The thread uses `this` without owning the texture. A future from `std::async` waits in its
    // destructor, and `_decoding` is declared after `_file`, so it is destroyed first, while the
    // bytes are still there.
    _decoding = std::async(std::launch::async, [this, hasMipmaps = sampling.hasMipmaps] {
        Decoded decoded{Image::Decode(_file)};
        if (decoded.picture && hasMipmaps) decoded.mipmaps = MipmapsOf(*decoded.picture);
        return decoded;
    });
    Service<DecodingAhead>().textures.push_back(weak_from_this());
}

std::vector<std::shared_ptr<Texture>> Texture::TakeDecodedAhead() {
    std::vector<std::shared_ptr<Texture>> decoded;
    // An entry goes when its texture is gone or `image()` has already collected the result, and
    // stays while the thread is working. The wait of zero seconds only asks. The result is left in
    // the future for `image()` to take.
    std::erase_if(Service<DecodingAhead>().textures, [&](const std::weak_ptr<Texture>& entry) {
        const std::shared_ptr<Texture> texture = entry.lock();
        if (!texture || !texture->_decoding.valid()) return true;
        if (texture->_decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        decoded.push_back(texture);
        return true;
    });
    return decoded;
}

bool Texture::isLarge() const {
    // The width is 0 only before the first decoding, so a picture that was decoded and then
    // released is no longer large.
    return _image.width == 0 && PixelCountOf(_file) >= LARGE_PICTURE;
}

bool Texture::DecodeAheadIfLarge() {
    if (!isLarge()) return false;
    DecodeAhead();
    return true;
}

void Texture::ReleasePixels() {
    if (!isPacked()) return;
    // Moving in a new vector gives the memory back, where `clear()` would keep it. Width and
    // height stay known.
    _image.pixels = std::vector<PackedColor>();
    _file = std::string();
}

void Texture::Write(int x, int y, const Image& patch) {
    // Must come before the clearing: it needs the path or bytes to get the old pixels, and it
    // waits for a decoding thread that may still be reading `_file`.
    image();
    _path.clear();
    _file.clear();
    _mipmaps.clear();
    _image.Paste(patch, x, y);
    NoteChangedRows(y, y + patch.height);
}

void Texture::WriteCoverage(int x, int y, int width, int height, std::span<const std::uint8_t> coverage) {
    if (!isCoverage()) throw std::logic_error("Only a coverage texture takes coverage.");
    if (x < 0 || y < 0 || x + width > _image.width || y + height > _image.height) {
        throw std::out_of_range("A patch does not fit its picture.");
    }
    for (int row = 0; row < height; ++row) {
        // The patch's rows follow each other without gaps. In a texture 256 wide, row 1 of a patch
        // at (3, 2) starts at 3 * 256 + 3 = 771.
        std::copy_n(coverage.begin() + row * width, width, _coverage.begin() + (y + row) * _image.width + x);
    }
    NoteChangedRows(y, y + height);
}

void Texture::NoteChangedRows(int first, int end) {
    auto& [changedFirst, changedEnd] = _changedRows;
    // Equal ends mean that nothing is noted yet, and then the 0 must not count as a row. Rows 4 to
    // 8 and then 10 to 12 become 4 to 12, with the untouched rows between.
    changedFirst = changedFirst == changedEnd ? first : std::min(changedFirst, first);
    changedEnd = std::max(changedEnd, end);
}

}  // namespace engine
