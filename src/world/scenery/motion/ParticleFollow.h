#pragma once

#include "common/motion/SmoothDamp.h"
#include "engine/scene/Component.h"

namespace dashmere {

// Trails a cloud of particles after `Target`, lagging sideways and swaying. It starts switched off.
class ParticleFollow final : public engine::Component {
public:
    static void Describe(engine::Fields<ParticleFollow>& fields);

    engine::Ref<engine::Object> Target;

private:
    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;

    float TweenTime = 0;
    float RotationTweenTime = 0;
    float SineOffset = 0;
    float SineSpeed = 0;

    engine::Vec3 baseRotation{0};
    SmoothDampFloat _x;
    SmoothDampFloat _yaw;
};

}  // namespace dashmere
