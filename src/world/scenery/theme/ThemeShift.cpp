/*
 * Makes the models below an object follow the theme in two ways. Meshes are exchanged by name each
 * time ThemeManager raises its event. Materials are replaced once, at the start, by copies from
 * ThemeAssets, which changes those copies itself from then on.
 */
#include "world/scenery/theme/ThemeShift.h"

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "world/scenery/theme/ThemeAssets.h"

namespace dashmere {
namespace {

// The mesh "winter_bench", and "bench" too, become "normal_bench" in the normal theme, if there is one.
void Shift(std::shared_ptr<engine::Mesh>& mesh, const Theme& theme, const ThemeAssets::Meshes& themed) {
    if (!mesh || mesh->name.empty()) return;
    // Cuts at the first underscore alone: "winter_park_bench" leaves "park_bench" and looks for
    // "normal_park_bench". Without a match the mesh stays as it is.
    const std::size_t underscore = mesh->name.find('_');
    const std::string rest = underscore == std::string::npos ? mesh->name : mesh->name.substr(underscore + 1);
    const auto found = themed.find(std::string(theme.name) + "_" + rest);
    if (found != themed.end()) mesh = found->second;
}

}  // namespace

ENGINE_COMPONENT(ThemeShiftMeshes);
ENGINE_COMPONENT(ThemeShiftTextures);

void ThemeShiftMeshes::OnCreate() {
    meshFilters = object().GetComponentsInChildren<engine::MeshRenderer>(engine::Inactive::Include);
}

void ThemeShiftMeshes::OnStart() {
    ThemeManager::Instance().OnChangeTheme.Add(this, &ThemeShiftMeshes::OnChangeTheme);
}

void ThemeShiftMeshes::OnChangeTheme(const Theme* theme) {
    if (!theme) return;
    const engine::Ref<ThemeAssets> assets = ThemeAssets::Instance();
    for (const auto& renderer : meshFilters) {
        // The list dates from OnCreate, so a renderer may have gone since and is tested first.
        if (renderer) Shift(renderer->mesh, *theme, assets->environmentModelMeshes);
    }
    // Skinned renderers are searched for anew at each change, so models added after OnCreate are
    // dressed too.
    for (const auto& renderer :
         object().GetComponentsInChildren<engine::SkinnedMeshRenderer>(engine::Inactive::Include)) {
        Shift(renderer->mesh, *theme, assets->characterModelMeshes);
    }
}

void ThemeShiftTextures::OnStart() {
    const engine::Ref<ThemeAssets> assets = ThemeAssets::Instance();
    if (!assets) return;
    for (const auto& renderer : object().GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include)) {
        engine::Renderer::Materials materials = renderer->sharedMaterials();
        bool isChanged = false;
        for (auto& material : materials) {
            // Null means that the themes do not own this material, and its slot stays untouched.
            const auto themed = assets->ReplaceMaterial(material);
            if (!themed) continue;
            material = themed;
            isChanged = true;
        }
        // Renderers without a themed material are not written to at all.
        if (isChanged) renderer->SetSharedMaterials(std::move(materials));
    }
}

}  // namespace dashmere
