/*
 * Resolves which materials a renderer draws with and enters it in the scene while it is enabled. A
 * single material takes precedence over the list, and the subclass's defaults serve when neither
 * is given.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/RenderScene.h"

namespace engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Optional("material", &Renderer::_material);
    fields.Optional("materials", &Renderer::_materials);
}

Renderer::Materials Renderer::sharedMaterials() const {
    if (_material) return {_material};
    return _materials.empty() ? DefaultMaterials() : _materials;
}

void Renderer::SetSharedMaterials(Materials materials) {
    // Cleared because it would otherwise hide the new list.
    _material = nullptr;
    _materials = std::move(materials);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    const Materials materials = sharedMaterials();
    return materials.empty() ? nullptr : materials.front();
}

std::shared_ptr<Material> Renderer::material() {
    Materials materials = sharedMaterials();
    if (materials.empty() || !materials.front()) return nullptr;
    // Copies again if the first material has been replaced since. The weak pointer recognises the
    // copy without keeping it alive.
    if (materials.front() != _ownMaterial.lock()) {
        _ownMaterial = materials.front() = materials.front()->Copy();
        SetSharedMaterials(materials);
    }
    return materials.front();
}

const Material* Renderer::GivenMaterial(std::size_t part) const {
    if (_material || _materials.empty()) return _material.get();
    // With two materials, part 5 gets the second.
    return _materials[std::min(part, _materials.size() - 1)].get();
}

void Renderer::OnEnable() {
    RenderScene::Instance().Add(*this);
}

void Renderer::OnDisable() {
    RenderScene::Instance().Remove(*this);
}

}  // namespace engine
