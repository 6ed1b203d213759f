#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/maths/Maths.h"

namespace engine {

// Colours, numbers and vectors under the names that shaders know them by. One that was never set reads as zero.
class ShaderValues {
public:
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }

    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }

    // Null when it was never set.
    const Vec4* Find(std::string_view name) const;

private:
    std::vector<std::pair<std::string, Vec4>> _values;
};

}  // namespace engine
