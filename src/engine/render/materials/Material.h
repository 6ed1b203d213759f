#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Value.h"
#include "engine/render/materials/ShaderValues.h"

namespace engine {

class Texture;

// How a surface is drawn: a shader from content/shaders, how it blends, and the values and textures that it reads.
// A value that the material lacks comes from `RenderSettings::globals`. "_MainColor" and "_TintColor" start white.
class Material : public ShaderValues {
public:
    ENGINE_NESTED_ENUM(Blend, opaque, alpha, additive);
    using Textures = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;

    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";
    static constexpr int OPAQUE_QUEUE = 2000;
    static constexpr int BLENDED_QUEUE = 3000;

    explicit Material(std::string shader, Blend blend = Blend::opaque);

    // content/materials/<name>.yaml, shared by all who ask. Throws `ContentError`.
    static std::shared_ptr<Material> Load(std::string_view name);
    static bool Exists(std::string_view name);

    // A material's name, or a map written like a material's file.
    static std::shared_ptr<Material> FromContent(const Value& value);

    // All that content has named or written so far.
    static std::vector<std::shared_ptr<Material>> Loaded();

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    std::shared_ptr<Texture> GetTexture(std::string_view textureName) const;
    void SetTexture(std::string_view textureName, std::shared_ptr<Texture> texture);
    const Textures& textures() const { return _textures; }

    Vec2 GetTextureOffset(std::string_view textureName) const;
    void SetTextureOffset(std::string_view textureName, Vec2 offset);

    std::shared_ptr<Texture> mainTexture() const { return GetTexture(MAIN_TEXTURE); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MAIN_TEXTURE, std::move(texture)); }

    std::string name;
    std::string shader;
    Blend blend;

    // Lower queues are drawn first. Within one, opaque things go front to back and blended ones back to front.
    int queue;

    // Back faces are left out, as they are at first unless it blends.
    bool cull;
    bool depthTest = true;

    // Pixels whose alpha is under a half are left out.
    bool cutout = false;

private:
    Textures _textures;
};

}  // namespace engine
