#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Animation;
class AnimationClip;
class ParticleSystem;
}  // namespace engine

namespace dashmere {

// Brings a dead runner back, or lets the run end. Those who must know listen to `ReviveState`.
class Revive final : public engine::Component {
public:
    static void Describe(engine::Fields<Revive>& fields);
    static Revive& Instance();

    void SendRevive() { Start(ReviveNow()); }
    void SendSkipRevive();

private:
    void OnCreate() override;
    void OnGameStarted();

    engine::Routine ReviveNow();
    void PutRunnerBack() const;
    void HideEffects();

    float WaitForParticlesDelay = 0.144f;
    // How much of the track is cleared, at the speed at which a run begins.
    float RemoveObstaclesDistance = 250;
    engine::Ref<engine::ParticleSystem> reviveParticle;
    engine::Ref<engine::Object> ReviveFX;
    engine::Ref<engine::Animation> ReviveAnimation;
    std::shared_ptr<engine::AnimationClip> ReviveAnimationClip;
};

}  // namespace dashmere
