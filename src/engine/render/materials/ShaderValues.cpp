/*
 * Keeps named vectors in a list with one entry a name: SetVector overwrites a match or appends,
 * and lookups search it in order.
 */
#include "engine/render/materials/ShaderValues.h"

namespace engine {

void ShaderValues::SetVector(std::string_view name, Vec4 value) {
    for (auto& [key, stored] : _values) {
        if (key != name) continue;
        stored = value;
        return;
    }
    _values.emplace_back(name, value);
}

Vec4 ShaderValues::GetVector(std::string_view name) const {
    const Vec4* value = Find(name);
    return value ? *value : Vec4(0);
}

Color ShaderValues::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

// Null tells a missing name from a stored zero, which GetVector does not.
const Vec4* ShaderValues::Find(std::string_view name) const {
    for (const auto& [key, stored] : _values) {
        if (key == name) return &stored;
    }
    return nullptr;
}

}  // namespace engine
