/*
 * Loads models by name through a shared cache, finds meshes and clips inside them, and writes a
 * model out as a prefab. A reference is split at its first "#": Load uses the part before it, and
 * MemberOf gives the part after it for FindMesh or FindClip. AsPrefab writes mesh references in
 * that same form, so they can be resolved by these methods.
 */
#include "engine/assets/Model.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/Content.h"
#include "engine/assets/GltfReader.h"
#include "engine/render/meshes/Mesh.h"

namespace engine {
namespace {

std::string ModelPath(std::string_view name) {
    return fmt::format("art/models/{}.glb", name);
}

Value Numbers(std::initializer_list<float> numbers) {
    std::vector<Value> items;
    // fmt writes the shortest text that reads back as the same float, so 0.1f becomes "0.1".
    for (const float number : numbers) items.push_back(Value::Text(fmt::format("{}", number)));
    return Value::List(std::move(items));
}

Value OneComponent(const char* type, const Value& field) {
    return Value::Map({Value::Map({field}).Named(type)}).Named("components");
}

Value DescribeChildren(const std::string& model, const std::vector<Model::Node>& nodes) {
    std::vector<Value> children;
    // The names bind to Node's fields by position, so this line must follow any change to their
    // order or number.
    for (const auto& [name, position, rotation, scale, mesh, below] : nodes) {
        std::vector<Value> entries{
            Numbers({position.x, position.y, position.z}).Named("position"),
            Numbers({rotation.x, rotation.y, rotation.z, rotation.w}).Named("rotation"),
            Numbers({scale.x, scale.y, scale.z}).Named("scale"),
            DescribeChildren(model, below),
        };
        if (mesh) {
            // A numbered node gives "Train#Wheel#2". Since references are split at the first "#",
            // the member is still "Wheel#2", its key in `meshByNode`.
            entries.push_back(OneComponent(mesh->joints.empty() ? "MeshRenderer" : "SkinnedMeshRenderer",
                                           Value::Text(fmt::format("{}#{}", model, name)).Named("mesh")));
        }
        children.push_back(Value::Map(std::move(entries)).Named(name));
    }
    return Value::Map(std::move(children)).Named("children");
}

}  // namespace

bool Model::Exists(std::string_view name) {
    return Content::Instance().Exists(ModelPath(name));
}

const Model& Model::Load(std::string_view reference) {
    // Without a "#" `find` gives npos, and the whole reference is the name.
    const std::string_view name = reference.substr(0, reference.find('#'));
    return *AssetCache<Model>::Instance().Get(name, [&] {
        auto model = std::make_shared<Model>(ReadGltf(ModelPath(name)));
        // The reader leaves the name empty, and AsPrefab needs it for its references.
        model->name = name;
        return model;
    });
}

std::string_view Model::MemberOf(std::string_view reference) {
    const std::size_t mark = reference.find('#');
    return mark == std::string_view::npos ? std::string_view() : reference.substr(mark + 1);
}

std::shared_ptr<Mesh> Model::FindMesh(std::string_view nodeName) const {
    // Counts node names, not meshes: two nodes that share one mesh make an empty name ambiguous,
    // and the result is null.
    if (nodeName.empty()) return meshByNode.size() == 1 ? meshByNode.begin()->second : nullptr;
    const auto found = meshByNode.find(nodeName);
    return found == meshByNode.end() ? nullptr : found->second;
}

std::shared_ptr<AnimationClip> Model::FindClip(std::string_view clipName) const {
    if (clipName.empty()) return clips.size() == 1 ? clips.front() : nullptr;
    // When clips share a name, the first in the file's order is found.
    const auto found = std::ranges::find(clips, clipName, &AnimationClip::name);
    return found == clips.end() ? nullptr : *found;
}

Value Model::AsPrefab() const {
    std::vector<Value> entries{DescribeChildren(name, nodes)};
    if (!clips.empty()) entries.push_back(OneComponent("Animation", Value::List({Value::Text(name)}).Named("models")));
    return Value::Map(std::move(entries));
}

}  // namespace engine
