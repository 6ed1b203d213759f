/*
 * Finds meshes by name, either the built-in quad or one from a model file, and derives their
 * bounds and material lists.
 */
#include "engine/render/meshes/Mesh.h"

#include <fmt/core.h>

#include "engine/assets/AssetCache.h"
#include "engine/assets/Model.h"
#include "engine/render/materials/Material.h"

namespace engine {
namespace {

constexpr std::string_view QUAD = "Quad";

std::shared_ptr<Mesh> MakeQuad() {
    auto quad = std::make_shared<Mesh>();
    quad->name = QUAD;
    // Texture coordinates start at the top left, so the lower corners have 1 as their second
    // coordinate.
    quad->vertices = {
        {{-0.5f, -0.5f, 0}, {0, 1}},
        {{0.5f, -0.5f, 0}, {1, 1}},
        {{0.5f, 0.5f, 0}, {1, 0}},
        {{-0.5f, 0.5f, 0}, {0, 0}},
    };
    // Two triangles share the diagonal from corner 0 to corner 2.
    quad->indices = {0, 1, 2, 0, 2, 3};
    quad->parts = {{0, 6, std::make_shared<Material>("World")}};
    quad->RecalculateBounds();
    return quad;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(std::string_view name) {
    if (name == QUAD) return AssetCache<Mesh>::Instance().Get(name, MakeQuad);
    std::shared_ptr<Mesh> mesh = Model::Load(name).FindMesh(Model::MemberOf(name));
    if (!mesh) throw ContentError(fmt::format("\"{}\" does not name one mesh", name));
    return mesh;
}

std::shared_ptr<Mesh> Mesh::FromContent(const Value& name) {
    return LoadNamed(name, Load);
}

std::vector<std::shared_ptr<Material>> Mesh::materials() const {
    std::vector<std::shared_ptr<Material>> list;
    // One entry for each part, in order, so an index means the same part in both lists and a
    // shared material appears twice.
    for (const Part& part : parts) list.push_back(part.material);
    return list;
}

void Mesh::RecalculateBounds() {
    // Starting at the first vertex keeps the origin out: vertices from 5 to 7 give 5 to 7, not 0
    // to 7.
    bounds = vertices.empty() ? Bounds() : Bounds::Around(vertices.front().position, Vec3(0));
    for (const Vertex& vertex : vertices) bounds.Encapsulate(vertex.position);
}

}  // namespace engine
