#include <memory>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/render/Graphics.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace dashmere {
namespace {

// Widens the bounds of its object's mesh, which a shader moves, so that it is not culled while in view.
class GrowMeshBounds final : public engine::Component {
public:
    static void Describe(engine::Fields<GrowMeshBounds>& fields) {
        fields.Optional("growFactor", &GrowMeshBounds::growFactor);
    }

private:
    struct Record {
        std::set<std::shared_ptr<engine::Mesh>> grownMeshes;
    };

    void OnCreate() override {
        const std::shared_ptr<engine::Mesh> mesh = GetComponent<engine::MeshRenderer>()->mesh;
        if (!engine::Service<Record>().grownMeshes.insert(mesh).second) {
            engine::Log::Info(mesh->name + " allready grown.");
            return;
        }
        mesh->RecalculateBounds();
        mesh->bounds = engine::Bounds::Around(mesh->bounds.center(), mesh->bounds.size() * growFactor);
    }

    float growFactor = 5;
};

// Has every shader compiled before play, so that none stalls a run.
class WarmUpShader final : public engine::Component {
    void OnStart() override { engine::Graphics::Instance().WarmUpShaders(); }
};

}  // namespace

ENGINE_COMPONENT(GrowMeshBounds);
ENGINE_COMPONENT(WarmUpShader);

}  // namespace dashmere
