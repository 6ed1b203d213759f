/*
 * Makes textures from files, bytes or images in memory, and puts off decoding a file until its
 * pixels are asked for. A texture from a file starts with just its path, and the first read swaps
 * that for an image. Writes go to this image and widen a range of changed rows.
 */
#include "engine/render/Texture.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/AssetCache.h"
#include "engine/assets/Content.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

std::string TexturePath(std::string_view name) {
    return fmt::format("art/textures/{}.png", name);
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(std::string_view name) {
    return AssetCache<Texture>::Instance().Get(name, [&] {
        const std::shared_ptr<Texture> texture = FromFile(TexturePath(name));
        texture->_name = name;
        texture->sampling = {.repeats = true, .hasMipmaps = true};
        return texture;
    });
}

std::shared_ptr<Texture> Texture::FromContent(const Value& name) {
    return LoadNamed(name, Load);
}

void Texture::Unload(const std::string& name) {
    // Whoever still holds the texture keeps it.
    AssetCache<Texture>::Instance().byName.erase(name);
}

bool Texture::Exists(std::string_view name) {
    return Content::Instance().Exists(TexturePath(name));
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path) {
    // Checked now because reading comes later, far from the caller that named the file.
    if (!Content::Instance().Exists(path)) throw ContentError(fmt::format("{}: is missing", path));
    auto texture = std::make_shared<Texture>();
    texture->_name = texture->_unreadPath = path;
    return texture;
}

std::shared_ptr<Texture> Texture::Create(Image image) {
    auto texture = std::make_shared<Texture>();
    texture->_image = std::move(image);
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Image> image = Image::Decode(bytes);
    return image ? Create(std::move(*image)) : nullptr;
}

const Image& Texture::image() const {
    if (_unreadPath.empty()) return _image;
    // The path is cleared as it is taken, so a file that does not decode is logged once and stays
    // a single white pixel.
    const std::string path = std::exchange(_unreadPath, {});
    std::optional<Image> decoded = Image::Decode(Content::Instance().Read(path));
    if (!decoded) Log::Error("{}: is not a picture", path);
    return _image = decoded ? std::move(*decoded) : Image(1, 1, WHITE);
}

void Texture::Write(int x, int y, const Image& patch) {
    // Forces any pending decode, which would otherwise overwrite the patch later.
    image();
    _image.Paste(patch, x, y);
    auto& [first, end] = _changedRows;
    // The end is exclusive, and equal ends mean no change. From 0 to 0, writing four rows at 10
    // gives 10 to 14; three more at 2 give 2 to 14, with the untouched rows between included.
    first = first == end ? y : std::min(first, y);
    end = std::max(end, y + patch.height);
}

void Texture::WriteCoverage(int x, int y, int width, int height, std::span<const std::uint8_t> coverage) {
    Image patch(width, height, WHITE);
    // White with the coverage as alpha. The coverage needs a byte for each pixel, in the image's
    // own order.
    for (std::size_t i = 0; i < patch.pixels.size(); ++i) patch.pixels[i].a = coverage[i];
    Write(x, y, patch);
}

}  // namespace engine
