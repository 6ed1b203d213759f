#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace dashmere {

// The sparkles and the glow around a super box. The glow eases in and out.
class SuperMysteryBoxEffect final : public engine::Component {
public:
    // Before its particles would start by themselves.
    static constexpr int CREATION_ORDER = -1;

    static void Describe(engine::Fields<SuperMysteryBoxEffect>& fields);

    void StartEffect();
    void StopEffect();
    void SetVisible(bool isVisible);

private:
    void OnCreate() override;
    void Update() override;

    void ApplyGlow() const;

    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::vector<engine::Ref<engine::Renderer>> glowRenderers;
    std::vector<engine::Color> _glowBaseColors;
    float _glowAniFactor = 0;
    bool _glowShouldBeOn = false;
};

}  // namespace dashmere
