#include "core/camera/CharacterCamera.h"

#include <algorithm>
#include <utility>

#include "common/Utils.h"
#include "common/motion/pTween.h"
#include "engine/base/maths/Random.h"
#include "engine/base/time/Time.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr float SHAKE_SECONDS = 0.3f;
constexpr float SHAKE_AMPLITUDE = 100;
// The shape whose framing a taller screen keeps at its foot.
constexpr float FRAMED_ASPECT = 9.0f / 16;

Vec3 PointInUnitSphere() {
    while (true) {
        const Vec3 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (glm::length(point) <= 1) return point;
    }
}

}  // namespace

ENGINE_COMPONENT(CharacterCamera);

CharacterCamera& CharacterCamera::Instance() {
    return Utils::FindInstance<CharacterCamera>();
}

Camera& CharacterCamera::camera() const {
    return *GetComponent<Camera>();
}

void CharacterCamera::OnCreate() {
    lastZ = object().precisePosition().z;
    Screen::OnResized().Add(this, &CharacterCamera::KeepBreadth);
}

void CharacterCamera::LateUpdate() {
    object().SetPrecisePosition(position + PreciseVec3(shake));
    object().SetRotation(LookRotation(Vec3(target - position)));
    speed = Time::Delta() > 0 ? static_cast<float>(position.z - lastZ) / Time::Delta() : 0;
    lastZ = position.z;
}

void CharacterCamera::Shake() {
    Start(pTween::To(SHAKE_SECONDS, [this, drift = Vec3(0)](float t) mutable {
        // A pause must not store the shaking up.
        if (Time::Delta() > 0) drift += PointInUnitSphere();
        shake = drift * (1 - t) * SHAKE_AMPLITUDE * Time::Delta();
    }));
}

void CharacterCamera::FOVGip(float time, float multiplier) {
    Start(pTween::To(time, [this, multiplier, start = breadth()](float t) {
        SetBreadth(Lerp(start * multiplier, start, std::abs(2 * t - 1)));
    }));
}

float CharacterCamera::breadth() const {
    return camera().fieldOfView * (_aspect > 0 ? _aspect : camera().aspect());
}

void CharacterCamera::SetBreadth(float breadth) {
    _aspect = camera().aspect();
    camera().fieldOfView = breadth / _aspect;
    ApplyTallScreenLift();
}

void CharacterCamera::SetTallScreenLift(float share) {
    _tallScreenLift = share;
    ApplyTallScreenLift();
}

// Shifting the picture by 1 - aspect / 9:16 of its half-height puts its lower edge where a 9:16 screen of the same
// width has it.
void CharacterCamera::ApplyTallScreenLift() {
    Camera& view = camera();
    const float shift = _tallScreenLift * std::max(0.0f, 1 - view.aspect() / FRAMED_ASPECT);
    // A centred picture leaves the projection alone, to whoever else sets it for a moment.
    if (shift <= 0) {
        if (std::exchange(_isShifted, false)) view.ResetProjectionMatrix();
        return;
    }
    _isShifted = true;
    Mat4 projection = glm::perspectiveRH_NO(glm::radians(view.fieldOfView), view.aspect(), view.nearClip, view.farClip);
    projection[2].y = shift;
    view.SetProjectionMatrix(projection);
}

void CharacterCamera::KeepBreadth() {
    SetBreadth(breadth());
}

}  // namespace dashmere
