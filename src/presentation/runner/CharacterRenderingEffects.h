#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {
class AnimationState;
}

namespace dashmere {

class CharacterModel;
class ParticleFollow;

// The exhaust of the jetpack and the pogo stick, and the puff of the double-jump boots.
class CharacterRenderingEffects final : public engine::Component {
public:
    static void Describe(engine::Fields<CharacterRenderingEffects>& fields);

    void Initialize(const CharacterModel& characterModel);

    void PlayDoubleJumpThruster();

    // Switched off, an exhaust lets go of the runner and sinks away before it is hidden.
    void SetRightAndLeftParticlesActive(bool active);
    void SetPogostickParticlesActive(bool active);

    engine::Object& JetpackParticles() const { return *jetpackParticles; }
    engine::Object& PogostickParticles() const { return *pogostickParticles; }

private:
    struct Exhaust {
        engine::Ref<engine::Object> particles;
        std::vector<engine::Ref<ParticleFollow>> clouds;

        // Its way in each frame of sinking, for each unit of the camera's speed.
        engine::Vec3 drift{0};
        engine::RoutineHandle sinking;
    };

    void SetupDoubleJumpThrusters(const engine::Ref<engine::Object>& leftFoot,
                                  const engine::Ref<engine::Object>& rightFoot);
    void Switch(Exhaust& exhaust, bool active);

    engine::Ref<engine::Object> jetpackParticles, pogostickParticles;
    engine::Ref<ParticleFollow> jetpackParticleCloudL, jetpackParticleCloudR, pogostickParticleCloud;
    engine::Ref<engine::Renderer> leftJumpThruster, rightJumpThruster;
    float thrusterPlayTime = 0.2f;

    engine::Ref<engine::AnimationState> leftJumpThrusterState, rightJumpThrusterState;
    Exhaust _jetpack, _pogostick;
};

}  // namespace dashmere
