#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

class AnimationClip;
class Mesh;

// What one file in art/models holds: a tree of named nodes, their meshes, and clips.
struct Model {
    struct Node {
        // Unique in its model: namesakes are numbered as they are in prefabs.
        std::string name;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        std::shared_ptr<Mesh> mesh;
        std::vector<Node> children;
    };

    static bool Exists(std::string_view name);

    // The model of "Name" or "Name#member", read once and shared by all who ask. Throws `ContentError`.
    static const Model& Load(std::string_view reference);

    // What follows the "#" in such a name; empty when there is none.
    static std::string_view MemberOf(std::string_view reference);

    // These take the model's only one for an empty name, and give nothing when there is no match.
    std::shared_ptr<Mesh> FindMesh(std::string_view nodeName) const;
    std::shared_ptr<AnimationClip> FindClip(std::string_view clipName) const;

    // The model written as a prefab, which is what `model: Name` stands for.
    Value AsPrefab() const;

    std::string name;
    std::vector<Node> nodes;
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshByNode;
    std::vector<std::shared_ptr<AnimationClip>> clips;
};

}  // namespace engine
