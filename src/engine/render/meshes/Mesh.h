#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/base/Value.h"

namespace engine {

class Material;

struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    PackedColor color;
};

// Triangles, in one part for each material. Its geometry must not change once it has been drawn.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    static constexpr int MOST_JOINTS = 32;

    struct Part {
        int firstIndex = 0;
        int indexCount = 0;
        std::shared_ptr<Material> material;
    };

    struct Joint {
        std::string boneName;
        Mat4 inverseBind{1};
    };

    struct Influence {
        std::array<std::uint8_t, 4> joints{};
        Vec4 weights{1, 0, 0, 0};
    };

    // "Model" is that file's only mesh and "Model#node" one node's. "Quad" is a unit square that faces -z.
    // Throws `ContentError`.
    static std::shared_ptr<Mesh> Load(std::string_view name);
    static std::shared_ptr<Mesh> FromContent(const Value& name);

    std::vector<std::shared_ptr<Material>> materials() const;
    void RecalculateBounds();

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;
    Bounds bounds;

    // Empty unless the mesh is skinned; then there is one influence for each vertex.
    std::vector<Joint> joints;
    std::vector<Influence> influences;
};

}  // namespace engine
