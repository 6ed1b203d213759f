#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

// An object as content describes it, once every `use`, parameter and override has been worked in.
struct Blueprint {
    // Throws `ContentError`.
    static Blueprint From(const Value& description);

    std::string name;
    Value position, rotation, scale, active, layer, tag;

    // For each component, a map of its fields, keyed by the component's name.
    std::vector<Value> components;
    std::vector<Blueprint> children;
};

// The file of a prefab. Its name may begin with the folder's, "Prefabs/".
std::string PrefabPath(std::string_view name);

}  // namespace engine
