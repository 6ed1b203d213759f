#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/Value.h"

namespace engine {

class Material;

// Many sprites in one picture: art/sprites/<name>.png, described by <name>.yaml.
class Atlas {
public:
    struct Entry {
        // Where it is in the picture, as fractions from the top left corner.
        Rect uv;
        // Its natural size in layout units.
        Vec2 size{0};
        // The left, top, right and bottom margins that slicing does not stretch, in layout units.
        Vec4 border{0};

        Vec2 innerSize() const { return size - Vec2(border.x + border.z, border.y + border.w); }
    };

    // Shared by all who ask. Throws `ContentError`.
    static std::shared_ptr<Atlas> Load(const std::string& name);
    static std::shared_ptr<Atlas> FromContent(const Value& name) { return Load(name.AsText()); }

    // The one that sprites use unless they are given another.
    static std::shared_ptr<Atlas> Default() { return Load("atlas"); }

    // Null when there is no such sprite.
    const Entry* Find(std::string_view spriteName) const;
    const std::shared_ptr<Material>& material() const { return Effective()._material; }

    // While it is set, that atlas is drawn wherever this one is named.
    std::shared_ptr<Atlas> replacement() const { return _replacement.lock(); }
    void SetReplacement(const std::shared_ptr<Atlas>& replacement) { _replacement = replacement; }

private:
    const Atlas& Effective() const;

    std::map<std::string, Entry, std::less<>> _entries;
    std::shared_ptr<Material> _material;
    std::weak_ptr<Atlas> _replacement;
};

}  // namespace engine
