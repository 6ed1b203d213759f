#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/meshes/Mesh.h"

namespace engine {

// Draws a mesh that follows a skeleton. The bones are found by name under the nearest ancestor that has them all, so
// any mesh made for that skeleton may be put in at any time.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    std::optional<Bounds> bounds() const override;
    void Draw(DrawList& list) override;

    // May be empty.
    std::shared_ptr<Mesh> mesh;

private:
    Materials DefaultMaterials() const override;

    // One for each of the mesh's joints; none when the skeleton is not there.
    const std::vector<Ref<Object>>& Bones() const;

    mutable std::shared_ptr<Mesh> _boundMesh;
    mutable std::vector<Ref<Object>> _bones;
};

}  // namespace engine
