#pragma once

#include <vector>

#include "presentation/sound/keyframes/KeyFrameAction.h"

namespace engine {
class ParticleSystem;
}

namespace dashmere {

// Switches particles on and off at exact frames of an animation's clips. It sits on the animated object.
class KeyframeBehaviour final : public engine::Component {
public:
    static void Describe(engine::Fields<KeyframeBehaviour>& fields);

    void DoKeyframeAnimation(int soundIndex);

private:
    void OnStart() override;

    engine::Ref<engine::Animation> TargetAnimation;
    std::vector<engine::Ref<engine::ParticleSystem>> TargetObjects;
    std::vector<KeyFrameAction> Actions;
};

}  // namespace dashmere
