/*
 * Runs the backdrop of a celebration: a root that can turn slowly and a particle object that can
 * be shown, flipped or sped up. Show sets the whole state anew, and Update then turns the root for
 * as long as the flag from Show is set.
 */
#include "ui/models/CelebrationBackgroundHelper.h"

#include "engine/base/time/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace dashmere {

ENGINE_COMPONENT(CelebrationBackgroundHelper);

void CelebrationBackgroundHelper::Describe(engine::Fields<CelebrationBackgroundHelper>& fields) {
    fields.Required("backgroundRoot", &CelebrationBackgroundHelper::backgroundRoot);
    fields.Required("celebrationCloner", &CelebrationBackgroundHelper::celebrationCloner);
    fields.Required("bragCelebrationAnimationCurve", &CelebrationBackgroundHelper::_bragCelebrationAnimationCurve);
}

void CelebrationBackgroundHelper::Show(engine::Quat rotation, bool shouldAnimateStripes, bool shouldRotateBackground) {
    object().SetActive(true);
    celebrationCloner->SetActive(shouldAnimateStripes);
    backgroundRoot->SetRotation(rotation);
    shouldRotate = shouldRotateBackground;
    // Each showing starts with the particles upright, so a caller who wants them inverted must ask
    // for it after Show.
    InvertParticlesDirection(false);
}

void CelebrationBackgroundHelper::InvertParticlesDirection(bool inverted) {
    celebrationCloner->SetLocalPosition({0, inverted ? 100 : -20, 0});
    celebrationCloner->SetLocalRotation(engine::Euler(0, 0, inverted ? 180 : 0));
}

void CelebrationBackgroundHelper::SetParticleAnimationSpeed(float speed) {
    for (const auto& particles : object().GetComponentsInChildren<engine::ParticleSystem>())
        particles->playbackSpeed = speed;
}

void CelebrationBackgroundHelper::Update() {
    constexpr float DEGREES_A_SECOND = 45;
    if (!shouldRotate) return;
    // Scaled by the frame's time, so the speed does not depend on the frame rate: a frame of 1/60
    // second turns it by 0.75 degrees, and a full turn takes 8 seconds.
    const engine::Quat turn = engine::Euler(0, 0, DEGREES_A_SECOND * engine::Time::Delta());
    // Rounding errors build up over many small turns; normalizing keeps the quaternion a pure
    // rotation.
    backgroundRoot->SetLocalRotation(glm::normalize(backgroundRoot->localRotation() * turn));
}

}  // namespace dashmere
