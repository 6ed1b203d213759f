/*
 * Builds materials from content and keeps track of them. Load takes a named file through the asset
 * cache, while FromContent also accepts a map written in place; both rely on ReadMaterial, which
 * parses the description into a MaterialFile and copies it over a new material's defaults. Loaded
 * gathers the cached materials and the inline ones that are still alive.
 */
#include "engine/render/materials/Material.h"

#include <fmt/core.h>

#include "engine/assets/AssetCache.h"
#include "engine/assets/Content.h"
#include "engine/render/materials/Texture.h"
#include "engine/scene/content/Fields.h"

namespace engine {
namespace {

// Holds a description's fields before a material exists. The queue and cull stay optional because
// their defaults depend on the blend, which is known only once the whole description is read.
struct MaterialFile {
    static void Describe(Fields<MaterialFile>& fields) {
        fields.Optional("shader", &MaterialFile::shader);
        fields.Optional("blend", &MaterialFile::blend);
        fields.Optional("queue", &MaterialFile::queue);
        fields.Optional("cull", &MaterialFile::cull);
        fields.Optional("depthTest", &MaterialFile::depthTest);
        fields.Optional("cutout", &MaterialFile::cutout);
        fields.Optional("textures", &MaterialFile::textures);
        fields.Optional("colors", &MaterialFile::colors);
        fields.Optional("numbers", &MaterialFile::numbers);
    }

    std::string shader = "World";
    Material::Blend blend = Material::Blend::opaque;
    std::optional<int> queue;
    std::optional<bool> cull;
    bool depthTest = true;
    bool cutout = false;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::map<std::string, Color> colors;
    std::map<std::string, float> numbers;
};

// Inline materials have no name to be cached under, so they are listed here. The weak pointers
// leave their lifetime to whoever uses them.
struct InlineMaterials {
    std::vector<std::weak_ptr<Material>> all;
};

std::string MaterialPath(std::string_view name) {
    return fmt::format("content/materials/{}.yaml", name);
}

std::string OffsetName(std::string_view textureName) {
    return fmt::format("{}Offset", textureName);
}

std::shared_ptr<Material> ReadMaterial(const Value& description, std::string_view name) {
    const auto file = ReadAs<MaterialFile>(description);
    // Checked before the material is made, so that the error is reported at the description's own
    // "shader" value.
    if (!Content::Instance().Exists(fmt::format("content/shaders/{}.glsl", file.shader))) {
        description["shader"].Fail(fmt::format("there is no shader \"{}\"", file.shader));
    }
    auto material = std::make_shared<Material>(file.shader, file.blend);
    material->name = name;
    // Without a queue in the file the constructor's choice stands: an alpha material gets 3000, an
    // opaque one 2000.
    material->queue = file.queue.value_or(material->queue);
    material->cull = file.cull.value_or(material->cull);
    material->depthTest = file.depthTest;
    material->cutout = file.cutout;
    for (const auto& [key, texture] : file.textures) material->SetTexture(key, texture);
    // These come after the constructor's white, so a file's own "_MainColor" replaces it.
    for (const auto& [key, color] : file.colors) material->SetColor(key, color);
    for (const auto& [key, number] : file.numbers) material->SetFloat(key, number);
    return material;
}

}  // namespace

Material::Material(std::string shader, Blend blend)
    : shader(std::move(shader)),
      blend(blend),
      queue(blend == Blend::opaque ? OPAQUE_QUEUE : BLENDED_QUEUE),
      cull(blend == Blend::opaque) {
    SetColor("_MainColor", WHITE);
    SetColor("_TintColor", WHITE);
}

std::shared_ptr<Material> Material::Load(std::string_view name) {
    return AssetCache<Material>::Instance().Get(
        name, [&] { return ReadMaterial(Content::Instance().Document(MaterialPath(name)), name); });
}

bool Material::Exists(std::string_view name) {
    return Content::Instance().Exists(MaterialPath(name));
}

std::shared_ptr<Material> Material::FromContent(const Value& value) {
    if (!value.isMap()) return LoadNamed(value, Load);
    std::shared_ptr<Material> material = ReadMaterial(value, value.key());
    Service<InlineMaterials>().all.push_back(material);
    return material;
}

std::vector<std::shared_ptr<Material>> Material::Loaded() {
    std::vector<std::shared_ptr<Material>> loaded;
    for (const auto& [name, material] : AssetCache<Material>::Instance().byName) loaded.push_back(material);
    for (const std::weak_ptr<Material>& written : Service<InlineMaterials>().all) {
        // A material that nobody holds any more locks to null and is passed over; its entry stays
        // in the list.
        if (auto material = written.lock()) loaded.push_back(std::move(material));
    }
    return loaded;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view textureName) const {
    const auto found = _textures.find(textureName);
    return found == _textures.end() ? nullptr : found->second;
}

void Material::SetTexture(std::string_view textureName, std::shared_ptr<Texture> texture) {
    // Setting null removes the entry, so textures() lists no null set through here.
    if (texture) {
        _textures[std::string(textureName)] = std::move(texture);
    } else {
        _textures.erase(std::string(textureName));
    }
}

Vec2 Material::GetTextureOffset(std::string_view textureName) const {
    // The offset is an ordinary shader value, named "_MainTexOffset" for "_MainTex". One never set
    // reads as zero.
    return GetVector(OffsetName(textureName));
}

void Material::SetTextureOffset(std::string_view textureName, Vec2 offset) {
    SetVector(OffsetName(textureName), Vec4(offset, 0, 0));
}

}  // namespace engine
