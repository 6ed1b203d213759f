/*
 * Follows Target through two dampers, one for x and one for yaw, while y and z are copied without
 * lag. OnCreate stores the rotation that every later frame builds on and then switches the object
 * off; enabling it renews both dampers, so no motion is left over from an earlier use.
 */
#include "world/scenery/motion/ParticleFollow.h"

#include <cmath>

#include "engine/base/time/Time.h"

namespace dashmere {
namespace {

constexpr float SWAY_DEGREES = 5.5f;

}  // namespace

ENGINE_COMPONENT(ParticleFollow);

void ParticleFollow::Describe(engine::Fields<ParticleFollow>& fields) {
    fields.Optional("Target", &ParticleFollow::Target);
    fields.Optional("TweenTime", &ParticleFollow::TweenTime);
    fields.Optional("RotationTweenTime", &ParticleFollow::RotationTweenTime);
    fields.Optional("SineOffset", &ParticleFollow::SineOffset);
    fields.Optional("SineSpeed", &ParticleFollow::SineSpeed);
}

void ParticleFollow::OnCreate() {
    baseRotation = object().localEulerAngles();
    object().SetActive(false);
}

void ParticleFollow::OnEnable() {
    _x = SmoothDampFloat(0, TweenTime);
    _yaw = SmoothDampFloat(0, RotationTweenTime);
}

void ParticleFollow::LateUpdate() {
    const engine::PreciseVec3 target = Target->precisePosition();
    // The damper starts from where the object really is, so a move made elsewhere since the last
    // frame is taken into account.
    _x.Value = object().position().x;
    _x.Target = static_cast<float>(target.x);
    _x.Update();
    object().SetPrecisePosition({_x.Value, target.y, target.z});

    // Each frame turns afresh from the base, the shorter way round.
    _yaw.Value = baseRotation.y;
    // With a base of 10 and a target of 350 degrees, the difference of 340 becomes -20, so the yaw
    // heads for -10 and not the long way to 350.
    _yaw.Target = baseRotation.y + std::remainder(Target->localEulerAngles().y - baseRotation.y, 360.0f);
    _yaw.Update();
    const float sway = SWAY_DEGREES * static_cast<float>(std::sin(SineOffset + engine::Time::Now() * SineSpeed));
    object().SetLocalRotation(engine::Euler(baseRotation.x, _yaw.Value + sway, baseRotation.z));
}

}  // namespace dashmere
