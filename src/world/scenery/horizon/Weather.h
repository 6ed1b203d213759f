#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace dashmere {

// In the menus, follows which way the tilted device would have snow fall. It rests during a run.
class SnowEffect final : public engine::Component {
public:
    static void Describe(engine::Fields<SnowEffect>& fields);

    // Down, leaning and lengthening as the device tilts.
    engine::Vec3 currentAccel() const { return _currentAccel; }

private:
    static constexpr float TURN_RATE = 100;

    void OnStart() override;
    void Update() override;

    engine::Ref<engine::ParticleSystem> particleAnimator;
    engine::Ref<engine::ParticleSystem> particleRenderer;
    engine::Vec3 _currentAccel{0, -1, 0};
};

}  // namespace dashmere
