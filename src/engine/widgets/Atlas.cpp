/*
 * Loads atlases from a yaml description and a png of the same name, and keeps them in one shared
 * table by name, so a later request for a name gets the same object. Lookups and the material both
 * go through Effective(), which lets a replacement stand in for the atlas that was named.
 */
#include "engine/widgets/Atlas.h"

#include "engine/assets/Content.h"
#include "engine/base/Services.h"
#include "engine/render/materials/Texture.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

struct LoadedAtlases {
    std::map<std::string, std::shared_ptr<Atlas>> byName;
};

Atlas::Entry ReadEntry(const Value& sprite, Vec2 pictureSize, float pixelsPerUnit) {
    const Vec4 pixels = sprite.Required("rect").AsVec4();
    // The size is given twice so that x and width are divided by the picture's width, y and height
    // by its height: 64, 0, 32, 32 in a picture of 128 by 64 becomes 0.5, 0, 0.25, 0.5.
    const Vec4 uv = pixels / Vec4(pictureSize, pictureSize);
    const Value border = sprite["border"];
    return {{uv.x, uv.y, uv.z, uv.w},
            Vec2(pixels.z, pixels.w) / pixelsPerUnit,
            border ? border.AsVec4() / pixelsPerUnit : Vec4(0)};
}

}  // namespace

std::shared_ptr<Atlas> Atlas::Load(const std::string& name) {
    // A new name gets an empty slot here. The reference stays good while others are added, as a
    // map does not move its elements.
    std::shared_ptr<Atlas>& loaded = Service<LoadedAtlases>().byName[name];
    if (loaded) return loaded;

    const Value description = Content::Instance().Document("art/sprites/" + name + ".yaml");
    const std::shared_ptr<Texture> picture = Texture::FromFile("art/sprites/" + name + ".png");
    picture->sampling.hasMipmaps = true;
    picture->DecodeAheadIfLarge();
    const Vec2 pictureSize = description.Required("size").AsVec2();
    const float pixelsPerUnit = description.Required("pixelsPerUnit").AsFloat();

    auto atlas = std::make_shared<Atlas>();
    atlas->_material = WidgetMaterial(picture);
    for (const Value& sprite : description.Required("sprites").entries()) {
        atlas->_entries.emplace(sprite.key(), ReadEntry(sprite, pictureSize, pixelsPerUnit));
    }
    // The slot is filled last, so a load that throws leaves it null and the next request tries
    // again.
    return loaded = atlas;
}

const Atlas::Entry* Atlas::Find(std::string_view spriteName) const {
    const auto& entries = Effective()._entries;
    const auto found = entries.find(spriteName);
    return found == entries.end() ? nullptr : &found->second;
}

// Follows one step: a replacement that has a replacement itself is still used as it is. When the
// replacement's last owner lets go of it, this atlas shows its own sprites again.
const Atlas& Atlas::Effective() const {
    const std::shared_ptr<Atlas> other = replacement();
    return other ? *other : *this;
}

}  // namespace engine
