/*
 * Gathers one camera's draws, sorts them and merges equal neighbours into instanced calls. Adding
 * puts an item in a list and its matrices in a shared array, of which the call holds a range.
 * Finish groups and sorts the items, then rebuilds the matrices in drawing order so that the
 * ranges of merged calls are unbroken. It must run once, after the last draw is added.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/materials/Material.h"

namespace engine {
namespace {

bool IsOpaque(const DrawCall& call) {
    return call.material->blend == Material::Blend::opaque;
}

bool IsInstanced(const DrawCall& call) {
    // Quads have no mesh and a skinned mesh needs its whole range for joints, so neither can be
    // merged.
    return call.mesh && !call.isSkinned;
}

auto InstanceKey(const DrawCall& call) {
    // The first index tells a mesh's parts apart. Mirrored and unmirrored instances stay in
    // separate calls.
    return std::tuple(call.material, call.mesh, call.firstIndex, call.isMirrored);
}

bool IsMirror(const Mat4& matrix) {
    // An odd number of flipped axes turns the determinant negative: a scale of (-1, 1, 1) does,
    // (-1, -1, 1) does not.
    return glm::determinant(Mat3(matrix)) < 0;
}

}  // namespace

// Position and direction are copied here, but ProjectClip asks the camera again, so it must
// outlive the list and hold still while draws are added.
DrawList::DrawList(const Camera& camera)
    : _camera(camera), _origin(camera.object().precisePosition()), _forward(camera.object().forward()) {}

void DrawList::AddMesh(const Mesh& mesh, const Mesh::Part& part, const Material& material, const Mat4& matrix) {
    Add({&material, &mesh, part.firstIndex, part.indexCount}, {&matrix, 1}, matrix * Vec4(mesh.bounds.center(), 1));
}

void DrawList::AddSkinnedMesh(const Mesh& mesh, const Mesh::Part& part, const Material& material,
                              std::span<const Mat4> joints) {
    DrawCall call{&material, &mesh, part.firstIndex, part.indexCount};
    call.isSkinned = true;
    // The first joint places the whole mesh for sorting, so there must be at least one.
    Add(call, joints, joints.front() * Vec4(mesh.bounds.center(), 1));
}

void DrawList::AddQuads(const Object& space, std::span<const Vertex> vertices, const Material& material,
                        std::optional<Rect> clip) {
    if (vertices.empty()) return;
    const Mat4 matrix = space.WorldMatrix(_origin);
    DrawCall call = AppendQuads(vertices, material);
    if (clip) call.clip = ProjectClip(*clip, matrix);
    Add(call, {&matrix, 1}, matrix[3]);
}

void DrawList::AddQuads(Vec3 center, std::span<const Vertex> vertices, const Material& material) {
    const Mat4 identity(1);
    if (!vertices.empty()) Add(AppendQuads(vertices, material), {&identity, 1}, center);
}

void DrawList::Add(DrawCall call, std::span<const Mat4> matrices, Vec3 center) {
    call.firstMatrix = static_cast<int>(_matrices.size());
    call.matrixCount = static_cast<int>(matrices.size());
    call.isMirrored = IsMirror(matrices.front());
    _matrices.insert(_matrices.end(), matrices.begin(), matrices.end());
    // Depth is measured along the view direction, not straight to the camera.
    _items.push_back({call, glm::dot(center, _forward)});
}

DrawCall DrawList::AppendQuads(std::span<const Vertex> vertices, const Material& material) {
    const auto firstQuad = static_cast<int>(_quadVertices.size() / 4);
    const auto quads = static_cast<int>(vertices.size() / 4);
    // Vertices that do not fill a quad are dropped: 10 give 2 quads. If 3 quads are stored
    // already, these start at index 18 and have 12 indices.
    _quadVertices.insert(_quadVertices.end(), vertices.begin(), vertices.begin() + quads * 4);
    return {&material, nullptr, firstQuad * 6, quads * 6};
}

Rect DrawList::ProjectClip(Rect clip, const Mat4& matrix) const {
    const Mat4 toClipSpace = _camera.ViewProjection() * matrix;
    const auto project = [&](float x, float y) {
        const Vec4 point = toClipSpace * Vec4(x, y, 0, 1);
        return (Vec2(point) / point.w + 1.0f) / 2.0f;
    };
    const Vec2 a = project(clip.x, clip.y);
    const Vec2 b = project(clip.x + clip.width, clip.y + clip.height);
    // The corners may have swapped sides, hence the least and greatest. An x range from -0.5 to
    // 0.25 becomes 0 to 0.25, and a clip wholly outside gets no size.
    const Vec2 least = glm::clamp(glm::min(a, b), 0.0f, 1.0f);
    const Vec2 size = glm::clamp(glm::max(a, b), 0.0f, 1.0f) - least;
    return {least.x, least.y, size.x, size.y};
}

void DrawList::GroupOpaqueItems() {
    std::map<decltype(InstanceKey({})), std::size_t> groupByKey;
    std::vector<float> nearest;
    for (Item& item : _items) {
        if (!IsOpaque(item.call)) continue;
        item.group = nearest.size();
        // The item starts with the number of a new group; emplace hands back the earlier number if
        // the key is known. Only a number still equal to the size opens a group below.
        if (IsInstanced(item.call)) item.group = groupByKey.emplace(InstanceKey(item.call), item.group).first->second;
        if (item.group == nearest.size()) nearest.push_back(item.depth);
        nearest[item.group] = std::min(nearest[item.group], item.depth);
    }
    // Blended items get a negated depth so that the far ones draw first: -20 sorts before -5.
    for (Item& item : _items) item.groupDepth = IsOpaque(item.call) ? nearest[item.group] : -item.depth;
}

void DrawList::Finish() {
    GroupOpaqueItems();
    std::ranges::stable_sort(_items, {}, [](const Item& item) {
        // The group number keeps two groups of equal depth from interleaving, which would break up
        // their merged calls.
        return std::tuple(item.call.material->queue, !IsOpaque(item.call), item.groupDepth, item.group, item.depth);
    });

    const std::vector<Mat4> unsorted = std::exchange(_matrices, {});
    for (const Item& item : std::exchange(_items, {})) {
        const DrawCall& call = item.call;
        // Only the last call is compared, so merging relies on the sort. Three instances of a mesh
        // and then a quad become two calls, with matrices 0 to 2 and matrix 3.
        if (IsInstanced(call) && !_calls.empty() && InstanceKey(_calls.back()) == InstanceKey(call)) {
            ++_calls.back().matrixCount;
        } else {
            _calls.emplace_back(call).firstMatrix = static_cast<int>(_matrices.size());
        }
        const auto first = unsorted.begin() + call.firstMatrix;
        _matrices.insert(_matrices.end(), first, first + call.matrixCount);
    }
}

}  // namespace engine
