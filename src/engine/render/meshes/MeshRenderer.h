#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/meshes/Mesh.h"

namespace engine {

// Draws a rigid mesh at its object. Renderers of the same mesh and material are drawn in one call.
class MeshRenderer final : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    std::optional<Bounds> bounds() const override;
    void Draw(DrawList& list) override;

    // May be empty.
    std::shared_ptr<Mesh> mesh;

private:
    Materials DefaultMaterials() const override;
};

}  // namespace engine
