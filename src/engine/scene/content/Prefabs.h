#pragma once

#include <string_view>

#include "engine/base/Value.h"
#include "engine/scene/Object.h"

namespace engine {

// The templates in content/prefabs, named like "Popups/SettingsPopup". Malformed ones throw `ContentError`.
class Prefabs {
public:
    static bool Exists(std::string_view name);

    // The template, read once. It stands outside the scene and is never active: `Instantiate` it.
    static Ref<Object> Load(std::string_view name);

    static Ref<Object> Instantiate(std::string_view name, const Ref<Object>& parent = nullptr) {
        return Load(name)->Instantiate(parent);
    }

    // Puts an object into the scene straight from its description, whose key is its name.
    static Ref<Object> Build(const Value& description, const Ref<Object>& parent = nullptr);
};

}  // namespace engine
