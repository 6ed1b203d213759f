#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "world/scenery/theme/ThemeManager.h"

namespace engine {
class MeshRenderer;
}

namespace dashmere {

// Gives the models at and below its object the current theme's meshes.
class ThemeShiftMeshes final : public engine::Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnChangeTheme(const Theme* theme);

    std::vector<engine::Ref<engine::MeshRenderer>> meshFilters;
};

// Has the renderers at and below its object draw with the materials that follow the theme.
class ThemeShiftTextures final : public engine::Component {
private:
    void OnStart() override;
};

}  // namespace dashmere
