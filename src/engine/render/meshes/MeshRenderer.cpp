/*
 * Passes each part of a rigid mesh to the draw list, with its material and the object's matrix.
 */
#include "engine/render/meshes/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

ENGINE_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Optional("mesh", &MeshRenderer::mesh);
}

std::optional<Bounds> MeshRenderer::bounds() const {
    return (mesh ? mesh->bounds : Bounds()).Transformed(object().WorldMatrix());
}

void MeshRenderer::Draw(DrawList& list) {
    if (!mesh) return;
    // Drawing is relative to the list's origin, unlike `bounds()`, which uses the plain world
    // matrix.
    const Mat4 matrix = object().WorldMatrix(list.origin());
    for (std::size_t i = 0; i < mesh->parts.size(); ++i) {
        // A material given to this renderer for part `i` goes before the mesh's own; null means
        // that there is none.
        const Material* given = GivenMaterial(i);
        list.AddMesh(*mesh, mesh->parts[i], given ? *given : *mesh->parts[i].material, matrix);
    }
}

Renderer::Materials MeshRenderer::DefaultMaterials() const {
    return mesh ? mesh->materials() : Materials();
}

}  // namespace engine
