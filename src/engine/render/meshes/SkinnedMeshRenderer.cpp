/*
 * Draws a mesh bent by bones that are found by name in the hierarchy. `bounds` and `Draw` first
 * call `Bones()`, which searches when it must and keeps the result in `_bones`. Bone `i` belongs
 * to joint `i` of the mesh, and an empty list means that nothing can be drawn.
 */
#include "engine/render/meshes/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

// A pose may take the skin this many times as far from its middle as it is at rest.
constexpr float REACH = 2;

std::vector<Ref<Object>> FindBones(const Object& root, const std::vector<Mesh::Joint>& joints) {
    std::vector<Ref<Object>> bones(joints.size());
    root.Visit([&](Object& candidate) {
        const auto joint = std::ranges::find(joints, candidate.name(), &Mesh::Joint::boneName);
        // The first object visited with a joint's name is kept, and later ones of that name are
        // passed over.
        if (joint != joints.end() && !bones[joint - joints.begin()]) bones[joint - joints.begin()] = candidate;
    });
    // One missing bone makes the whole result empty, which sends the caller on to the next
    // ancestor.
    return std::ranges::count(bones, Ref<Object>()) == 0 ? bones : std::vector<Ref<Object>>();
}

}  // namespace

ENGINE_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Optional("mesh", &SkinnedMeshRenderer::mesh);
}

std::optional<Bounds> SkinnedMeshRenderer::bounds() const {
    if (Bones().empty()) return Bounds::Around(object().position(), Vec3(0));
    // A mesh of size (3, 4, 0) centred on (0, 1, 0) gives 5 + 1 = 6, which `REACH` makes 12. The
    // box follows the first joint alone, so other bones' movements have to fit in that margin.
    const float size = glm::length(mesh->bounds.size()) + glm::length(mesh->bounds.center());
    return Bounds::Around(mesh->bounds.center(), Vec3(size * REACH))
        .Transformed(_bones.front()->WorldMatrix() * mesh->joints.front().inverseBind);
}

void SkinnedMeshRenderer::Draw(DrawList& list) {
    if (Bones().empty()) return;
    std::vector<Mat4> joints;
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        // Read from the right: the inverse bind takes a vertex from the mesh at rest into the
        // bone's space, and the bone's matrix takes it to the present pose.
        joints.push_back(_bones[i]->WorldMatrix(list.origin()) * mesh->joints[i].inverseBind);
    }
    for (std::size_t i = 0; i < mesh->parts.size(); ++i) {
        const Material* given = GivenMaterial(i);
        list.AddSkinnedMesh(*mesh, mesh->parts[i], given ? *given : *mesh->parts[i].material, joints);
    }
}

Renderer::Materials SkinnedMeshRenderer::DefaultMaterials() const {
    return mesh ? mesh->materials() : Materials();
}

const std::vector<Ref<Object>>& SkinnedMeshRenderer::Bones() const {
    // A change of mesh or the loss of the first bone starts a new search. An empty result is not
    // relied on, so the search is repeated at each call until it succeeds.
    if (_boundMesh == mesh && !_bones.empty() && _bones.front()) return _bones;
    _boundMesh = mesh;
    _bones.clear();
    for (Ref<Object> root = object(); mesh && root && _bones.empty(); root = root->parent()) {
        _bones = FindBones(*root, mesh->joints);
    }
    return _bones;
}

}  // namespace engine
