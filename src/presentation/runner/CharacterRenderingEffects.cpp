/*
 * Runs the visual effects of the runner's flight and double jump: two exhausts that can be
 * switched, and a pair of foot thrusters that flash once. Initialize must come first, since it
 * hands the clouds their targets, fills both Exhaust records and mounts the thrusters, and the
 * other methods work on these. Both exhausts go through the same Switch, while the thrusters
 * follow a tween that scrubs their clips.
 */
#include "presentation/runner/CharacterRenderingEffects.h"

#include "common/motion/pTween.h"
#include "core/camera/CharacterCamera.h"
#include "presentation/runner/CharacterModel.h"
#include "world/scenery/motion/ParticleFollow.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr float SINKING_SECONDS = 0.15f;

// The puff's clip is scrubbed by hand, so its own clock stands still.
Ref<AnimationState> MountThruster(Renderer& thruster, const Ref<Object>& foot, Vec3 position, Vec3 angles) {
    // Hidden until PlayDoubleJumpThruster turns the renderer on.
    thruster.SetEnabled(false);
    // The pose below is local, so it is measured from the foot once this parent is set.
    thruster.object().SetParent(foot, Keep::LocalPose);
    thruster.object().SetLocalPosition(position);
    thruster.object().SetLocalRotation(Euler(angles));

    Ref<AnimationState> puff = thruster.GetComponent<Animation>()->State("POOF");
    // Enabled at full weight, the clip still poses the puff wherever its time is set, though its
    // speed is 0.
    puff->enabled = true;
    puff->weight = 1;
    puff->speed = 0;
    return puff;
}

}  // namespace

ENGINE_COMPONENT(CharacterRenderingEffects);

void CharacterRenderingEffects::Describe(Fields<CharacterRenderingEffects>& fields) {
    fields.Required("jetpackParticles", &CharacterRenderingEffects::jetpackParticles);
    fields.Required("jetpackParticleCloudL", &CharacterRenderingEffects::jetpackParticleCloudL);
    fields.Required("jetpackParticleCloudR", &CharacterRenderingEffects::jetpackParticleCloudR);
    fields.Required("pogostickParticles", &CharacterRenderingEffects::pogostickParticles);
    fields.Required("pogostickParticleCloud", &CharacterRenderingEffects::pogostickParticleCloud);
    fields.Required("leftJumpThruster", &CharacterRenderingEffects::leftJumpThruster);
    fields.Required("rightJumpThruster", &CharacterRenderingEffects::rightJumpThruster);
    fields.Optional("thrusterPlayTime", &CharacterRenderingEffects::thrusterPlayTime);
}

void CharacterRenderingEffects::Initialize(const CharacterModel& characterModel) {
    jetpackParticleCloudL->Target = characterModel.jetpackCloudPositionL;
    jetpackParticleCloudR->Target = characterModel.jetpackCloudPositionR;
    pogostickParticleCloud->Target = characterModel.pogostickCloudPosition;
    _jetpack = {jetpackParticles, {jetpackParticleCloudL, jetpackParticleCloudR}, {0, -0.05f, 0.02f}};
    _pogostick = {pogostickParticles, {pogostickParticleCloud}, {0, -0.01f, 0.02f}};
    SetupDoubleJumpThrusters(characterModel.leftFoot, characterModel.rightFoot);
}

// The right mount mirrors the left: the offsets change sign, and the angles add up to full turns,
// 90 + 270 and 35 + 325.
void CharacterRenderingEffects::SetupDoubleJumpThrusters(const Ref<Object>& leftFoot, const Ref<Object>& rightFoot) {
    leftJumpThrusterState = MountThruster(*leftJumpThruster, leftFoot, {0, 0.25f, -0.8f}, {0, 90, 35});
    rightJumpThrusterState = MountThruster(*rightJumpThruster, rightFoot, {0, -0.25f, 0.8f}, {0, 270, 325});
}

// At t = 0.5 both clips stand halfway and show; at t = 1 they reach the end and are hidden.
void CharacterRenderingEffects::PlayDoubleJumpThruster() {
    Start(pTween::To(thrusterPlayTime, [this](float t) {
        leftJumpThrusterState->SetNormalizedTime(t);
        rightJumpThrusterState->SetNormalizedTime(t);
        leftJumpThruster->SetEnabled(t < 1);
        rightJumpThruster->SetEnabled(t < 1);
    }));
}

void CharacterRenderingEffects::SetRightAndLeftParticlesActive(bool active) {
    Switch(_jetpack, active);
}

void CharacterRenderingEffects::SetPogostickParticlesActive(bool active) {
    Switch(_pogostick, active);
}

void CharacterRenderingEffects::Switch(Exhaust& exhaust, bool active) {
    const auto show = [&exhaust](bool isShown) {
        exhaust.particles->SetActive(isShown);
        for (const Ref<ParticleFollow>& cloud : exhaust.clouds) cloud->object().SetActive(isShown);
    };
    // An earlier sinking must end first, or its last step would hide an exhaust that has just been
    // switched on.
    exhaust.sinking.Stop();
    if (active) show(true);
    for (const Ref<ParticleFollow>& cloud : exhaust.clouds) cloud->SetEnabled(active);
    if (active) return;

    // The exhaust is captured by reference, so it must outlive the routine; show is a local and is
    // copied.
    exhaust.sinking = Start(pTween::To(SINKING_SECONDS, [&exhaust, show](float t) {
        if (t >= 1) return show(false);
        // The step grows with t: for the jetpack at camera speed 100 and t = 0.5, y moves by -0.05
        // * 100 * 0.5 = -2.5.
        const Vec3 step = exhaust.drift * CharacterCamera::Instance().speed * t;
        exhaust.particles->SetPrecisePosition(exhaust.particles->precisePosition() + PreciseVec3(step));
    }));
}

}  // namespace dashmere
