#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/meshes/Mesh.h"

namespace engine {

class Camera;
class Material;
class Object;

// Consecutive draws that go to the driver as one call.
struct DrawCall {
    const Material* material = nullptr;

    // Null for quads, whose indices count from the start of the list's quad vertices.
    const Mesh* mesh = nullptr;
    int firstIndex = 0;
    int indexCount = 0;

    // A range of the list's matrices: one for each instance, or for each joint of a skinned mesh.
    int firstMatrix = 0;
    int matrixCount = 1;
    bool isSkinned = false;
    bool isMirrored = false;

    // In fractions of the camera's viewport.
    std::optional<Rect> clip;

    int instanceCount() const { return isSkinned ? 1 : matrixCount; }
};

// What one camera is about to draw. Its matrices lead to the world with the origin moved to the camera, so that
// nothing jitters far down the track. The meshes and materials handed in must last until the frame is drawn.
class DrawList {
public:
    explicit DrawList(const Camera& camera);

    const Camera& camera() const { return _camera; }
    PreciseVec3 origin() const { return _origin; }

    void AddMesh(const Mesh& mesh, const Mesh::Part& part, const Material& material, const Mat4& matrix);
    void AddSkinnedMesh(const Mesh& mesh, const Mesh::Part& part, const Material& material,
                        std::span<const Mat4> joints);

    // Four vertices a quad, in order round it, in the space of `space`, as is `clip`. Quads sort as if they were at
    // that object's origin, and those at one distance keep the order in which they were added.
    void AddQuads(const Object& space, std::span<const Vertex> vertices, const Material& material,
                  std::optional<Rect> clip = std::nullopt);

    // The same for vertices that are relative to `origin()` already, sorted as if they were at `center`.
    void AddQuads(Vec3 center, std::span<const Vertex> vertices, const Material& material);

    // Sorts what was added and joins what can be drawn together.
    void Finish();

    const std::vector<DrawCall>& calls() const { return _calls; }
    const std::vector<Mat4>& matrices() const { return _matrices; }
    const std::vector<Vertex>& quadVertices() const { return _quadVertices; }

private:
    struct Item {
        DrawCall call;
        float depth = 0;

        // Opaque instances of one mesh and material stay together, where the nearest of them belongs.
        float groupDepth = 0;
        std::size_t group = 0;
    };

    void Add(DrawCall call, std::span<const Mat4> matrices, Vec3 center);
    DrawCall AppendQuads(std::span<const Vertex> vertices, const Material& material);
    Rect ProjectClip(Rect clip, const Mat4& matrix) const;
    void GroupOpaqueItems();

    const Camera& _camera;
    PreciseVec3 _origin;
    Vec3 _forward;
    std::vector<Item> _items;
    std::vector<DrawCall> _calls;
    std::vector<Mat4> _matrices;
    std::vector<Vertex> _quadVertices;
};

}  // namespace engine
