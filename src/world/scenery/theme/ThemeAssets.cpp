/*
 * Collects what each theme is made of and applies it when the theme changes. OnCreate indexes the
 * entries, copies their materials and gathers their meshes by name; OnStart then subscribes to
 * ThemeManager and sets the normal theme, which comes back through OnChangeTheme. From there the
 * sky, the material copies and the horizon are set from one entry. Renderers obtain their copies
 * through ReplaceMaterial, and since the textures are swapped on those copies, the renderers need
 * not be visited again.
 */
#include "world/scenery/theme/ThemeAssets.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Texture.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "world/scenery/CameraCulling.h"
#include "world/scenery/horizon/EnvironmentBackground.h"

namespace dashmere {
namespace {

// Files the meshes of all renderers below the models under their names, inactive ones included.
// The first mesh of a name stays; a later one is logged and dropped, which also happens when two
// renderers share a mesh.
template <class ModelRenderer>
void Gather(const std::vector<engine::Ref<engine::Object>>& models, ThemeAssets::Meshes& meshes) {
    for (const auto& model : models) {
        for (const auto& renderer : model->GetComponentsInChildren<ModelRenderer>(engine::Inactive::Include)) {
            const auto& mesh = renderer->mesh;
            if (mesh && !meshes.emplace(mesh->name, mesh).second) engine::Log::Info(mesh->name + " already exits");
        }
    }
}

}  // namespace

ENGINE_COMPONENT(ThemeAssets);

engine::Ref<ThemeAssets> ThemeAssets::Instance() {
    engine::Ref<ThemeAssets> instance = engine::SceneInstance<ThemeAssets>();
    if (!instance) engine::Log::Error("Could not find ThemeAssets instance.");
    return instance;
}

void ThemeAssets::TextureMaterialPair::Describe(engine::Fields<TextureMaterialPair>& fields) {
    fields.Required("texture", &TextureMaterialPair::texture);
    fields.Required("material", &TextureMaterialPair::material);
}

void ThemeAssets::Assets::Describe(engine::Fields<Assets>& fields) {
    fields.Required("theme", &Assets::theme);
    fields.Optional("environmentModels", &Assets::environmentModels);
    fields.Optional("characterModels", &Assets::characterModels);
    fields.Optional("textureAndMaterials", &Assets::textureAndMaterials);
    fields.Optional("monumentPrefabs", &Assets::monumentPrefabs);
    fields.Optional("backgroundPrefabs", &Assets::backgroundPrefabs);
    fields.Optional("fogColor", &Assets::fogColor);
    fields.Optional("fogGradientTop", &Assets::fogGradientTop);
    fields.Optional("fogGradientBottom", &Assets::fogGradientBottom);
    fields.Optional("fogGradientOffset", &Assets::fogGradientOffset);
    fields.Optional("fogSilhouetteColor", &Assets::fogSilhouetteColor);
    fields.Optional("glowGold", &Assets::glowGold);
    fields.Optional("glowGoldColor", &Assets::glowGoldColor);
    fields.Optional("glowGoldFalloff", &Assets::glowGoldFalloff);
}

void ThemeAssets::Describe(engine::Fields<ThemeAssets>& fields) {
    fields.Required("assets", &ThemeAssets::assets);
    fields.Optional("background", &ThemeAssets::background);
    fields.Optional("dynamicChangingMaterials", &ThemeAssets::dynamicChangingMaterials);
}

void ThemeAssets::OnCreate() {
    for (Assets& entry : assets) {
        // An entry with an unknown theme name is passed over by Register, yet its meshes are still
        // gathered below.
        Register(entry);
        Gather<engine::MeshRenderer>(entry.environmentModels, environmentModelMeshes);
        Gather<engine::SkinnedMeshRenderer>(entry.characterModels, characterModelMeshes);
    }
    // Gives the horizon the first entry's prefabs before any theme has been set.
    if (!assets.empty()) ResetHorizon(assets.front());
}

void ThemeAssets::OnStart() {
    // Subscribing has to come first, or this component would miss the event that the next line
    // raises.
    ThemeManager::Instance().OnChangeTheme.Add(this, &ThemeAssets::OnChangeTheme);
    ThemeManager::Instance().SetTheme(&Theme::NORMAL);
}

void ThemeAssets::Register(Assets& entry) {
    const Theme* theme = Theme::FindByName(entry.theme);
    if (!theme) return;

    // Points into the assets vector, so that vector must not grow, shrink or be reordered once its
    // entries are registered.
    theme2assets[theme] = &entry;
    for (const auto& [texture, material] : entry.textureAndMaterials) {
        entry.textureAndMaterialLinks[material] = texture;
        // A material listed by several themes keeps the copy made for the first of them. The
        // themes thus share one copy and differ in the texture they link to it.
        original2CloneMaterials.try_emplace(material, material->Copy());
    }
    if (entry.glowGold) original2CloneMaterials.try_emplace(entry.glowGold, entry.glowGold->Copy());
}

// Materials without a copy give null, which tells the caller to keep what it has. Ordinary ones
// share one copy among all renderers, while each call for a dynamic one makes a new copy.
ThemeAssets::MaterialPtr ThemeAssets::ReplaceMaterial(const MaterialPtr& source) {
    const auto shared = original2CloneMaterials.find(source);
    if (shared == original2CloneMaterials.end()) return nullptr;
    const bool isDynamic = std::ranges::find(dynamicChangingMaterials, source) != dynamicChangingMaterials.end();
    return isDynamic ? MakePrivateCopy(source) : shared->second;
}

// A stand-in for the source is filed like any other theme material, so that its copy follows the theme too.
ThemeAssets::MaterialPtr ThemeAssets::MakePrivateCopy(const MaterialPtr& source) {
    const MaterialPtr standIn = source->Copy();
    standIn->name = "replaced_" + source->name;

    MaterialPtr copy;
    for (Assets& entry : assets) {
        for (const auto& [texture, material] : entry.textureAndMaterials) {
            if (material != source) continue;
            entry.textureAndMaterialLinks[standIn] = texture;
            // The copy is made at the first match and serves all themes, so the renderer that
            // holds it keeps it through later changes.
            if (!copy) copy = original2CloneMaterials[standIn] = standIn->Copy();
        }
    }
    return copy;
}

void ThemeAssets::OnChangeTheme(const Theme* theme) {
    if (!theme) {
        engine::Log::Warning("cannot change theme to null");
        return;
    }
    // Throws when the theme has no registered entry, so each theme that can be set needs one.
    const Assets& entry = *theme2assets.at(theme);
    ApplySky(entry);
    ApplyMaterials(entry);
    ResetHorizon(entry);
}

void ThemeAssets::ApplySky(const Assets& entry) {
    engine::RenderSettings& settings = engine::RenderSettings::Instance();
    settings.globals.SetColor("_SkyGradientTopColor", entry.fogGradientTop);
    settings.globals.SetColor("_SkyGradientBottomColor", entry.fogGradientBottom);
    settings.globals.SetColor("_FogSilhouetteColor", entry.fogSilhouetteColor);
    settings.globals.SetFloat("_SkyGradientOffset", entry.fogGradientOffset);
    // The scene's fog and the camera's background are set along with the shader globals, so that
    // empty parts of the view take the gradient's bottom colour.
    settings.fogColor = entry.fogColor;
    if (const engine::Ref<engine::Camera> camera = engine::Camera::Main())
        camera->backgroundColor = entry.fogGradientBottom;
}

void ThemeAssets::ApplyMaterials(const Assets& entry) {
    for (const auto& [source, texture] : entry.textureAndMaterialLinks) {
        // Each linked source has its copy by now, because Register and MakePrivateCopy add the
        // link and the copy together.
        original2CloneMaterials.at(source)->SetMainTexture(texture);
    }
    if (!entry.glowGold) return;

    engine::Material& glow = *original2CloneMaterials.at(entry.glowGold);
    glow.SetColor("_MainColor", entry.glowGoldColor);
    glow.SetFloat("_Falloff", entry.glowGoldFalloff);
    // Uses the falloff as culling distance as well: with the default of 200, the glow fades out
    // over 200 and effects are culled at 200.
    if (const auto culling = engine::SceneInstance<CameraCulling>())
        culling->SetTransparentFXCullingDistance(entry.glowGoldFalloff);
}

void ThemeAssets::ResetHorizon(const Assets& entry) const {
    if (background) background->ResetBackground(entry.monumentPrefabs, entry.backgroundPrefabs);
}

}  // namespace dashmere
