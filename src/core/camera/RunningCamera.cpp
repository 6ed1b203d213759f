/*
 * Works out the camera's position and target behind the runner, frame by frame. Begin seeds the
 * smoothers and decides whether the run starts with a descent from flight. Follow then smooths
 * towards the runner, adds the tunnel's dip, and either eases out of the flight or holds the
 * camera under a tunnel's roof. It writes only to the character's CharacterCamera, which places
 * the real camera later in the frame.
 */
#include "core/camera/RunningCamera.h"

#include "core/camera/CharacterCamera.h"
#include "core/character/Character.h"
#include "engine/base/time/Time.h"
#include "engine/physics/CharacterController.h"
#include "world/scenery/motion/Curve.h"

namespace dashmere {

using namespace engine;

namespace {

// A run that begins between these heights comes from the jetpack, and one above them from a higher flight.
constexpr float FLIGHT_FLOOR = 70;
constexpr float FLIGHT_CEILING = 100;

// How much of the runner's way to the side, and of a high double jump, the camera goes along with.
constexpr float LATERAL_SHARE = 0.75f;
constexpr float HIGH_DOUBLE_JUMP_SHARE = 0.8f;

}  // namespace

void RunningCameraSettings::Describe(Fields<RunningCameraSettings>& fields) {
    using Settings = RunningCameraSettings;
    fields.Optional("cameraOffset", &Settings::cameraOffset);
    fields.Optional("cameraAimOffset", &Settings::cameraAimOffset);
    fields.Optional("cameraFOV", &Settings::cameraFOV);
    fields.Optional("tunnelDelta", &Settings::tunnelDelta);
    fields.Optional("cameraOffsetSmoothDuration", &Settings::cameraOffsetSmoothDuration);
    fields.Optional("smoothCameraXDuration", &Settings::smoothCameraXDuration);
    fields.Optional("ySmoothDuration", &Settings::ySmoothDuration);
    fields.Optional("ySmoothDurationPogostick", &Settings::ySmoothDurationPogostick);
    fields.Optional("transitionTimeJetpack", &Settings::transitionTimeJetpack);
    fields.Optional("transitionTimeMax", &Settings::transitionTimeMax);
    fields.Optional("speedupTransitionTime", &Settings::speedupTransitionTime);
}

// The settings are kept by reference, so they have to outlive this object.
RunningCamera::RunningCamera(const RunningCameraSettings& settings)
    : settings(settings), offsetDeltaCurve(std::make_unique<Curve>()) {}

// Defined here because the header only declares Curve, and the unique_ptr needs the whole type to
// delete it.
RunningCamera::~RunningCamera() = default;

void RunningCamera::Begin(const Character& character) {
    CharacterCamera& camera = *character.characterCamera;
    camera.SetEnabled(true);

    const float height = character.object().position().y;
    transition.reset();
    if (height > FLIGHT_FLOOR && height != FLIGHT_CEILING) {
        const float length = height < FLIGHT_CEILING ? settings.transitionTimeJetpack : settings.transitionTimeMax;
        // The camera's height above the runner and above its target are kept as they stand now, so
        // that EaseFromFlight can start from the same framing.
        transition = Transition{length, camera.position.y - height, camera.position.y - camera.target.y};
    }

    offset = SmoothDampVector3(settings.cameraOffset, settings.cameraOffsetSmoothDuration);
    aimOffset = SmoothDampFloat(settings.cameraAimOffset, settings.cameraOffsetSmoothDuration);
    // Sideways the smoothing starts where the camera is, not where the runner is, so taking over
    // causes no jump.
    x = SmoothDampFloat(camera.object().position().x, settings.smoothCameraXDuration);
    y = SmoothDampFloat(height, transition ? settings.ySmoothDurationPogostick : settings.ySmoothDuration);
    *offsetDeltaCurve = Curve();
}

// Lays the dip out over distance, not time, so it fits the tunnel at whatever speed it is run.
// With a tunnelDelta of -20 and a length of 200, the camera is 20 lower at 100 units in and back
// at its usual height at 200.
void RunningCamera::StartTunnel(double z, float tunnelLength) {
    const Vec3 almostLevel = UP * 0.001f;
    tunnelStartZ = z;
    *offsetDeltaCurve = Curve();
    offsetDeltaCurve->AddKey(0, Vec3(0), -UP, -UP);
    offsetDeltaCurve->AddKey(tunnelLength / 2, UP * settings.tunnelDelta);
    offsetDeltaCurve->AddKey(tunnelLength, Vec3(0), almostLevel, almostLevel);
}

void RunningCamera::Follow(Character& character) {
    const PreciseVec3 runner = character.object().precisePosition();
    y.Target = WantedHeight(character);
    y.Update();
    offset.Update();
    aimOffset.Update();
    x.Update();
    // The target is set after the update, so the camera chases the runner's place of the frame
    // before. A runner at x = 20 draws it to 15.
    x.Target = static_cast<float>(runner.x) * LATERAL_SHARE;

    const PreciseVec3 followed(x.Value, y.Value, runner.z);
    const Vec3 dip = offsetDeltaCurve->Evaluate(static_cast<float>(character.z - tunnelStartZ));
    CharacterCamera& camera = *character.characterCamera;
    camera.position = followed + PreciseVec3(offset.Value + dip);
    // The target dips half as far as the camera, which therefore looks up a little more in
    // mid-tunnel.
    camera.target = followed + PreciseVec3(UP * aimOffset.Value + dip / 2.0f);

    if (transition) {
        EaseFromFlight(character);
    } else if (character.isInsideTunnel) {
        const double excess = std::max(camera.position.y - character.tunnelMaxY, 0.0);
        // Camera and target are lowered by the same amount, which keeps the viewing angle.
        camera.position.y -= excess;
        camera.target.y -= excess;
    }
}

// The order of the tests matters: ground comes first, then a drop below the last ground, then the
// jumps. From ground at 0, a runner at 30 gives 24 in a high double jump and 15 in a plain double
// jump or a single high one. A plain jump returns the last target, which holds the camera still.
float RunningCamera::WantedHeight(const Character& character) const {
    const float height = character.object().position().y;
    const float halfWay = (height + character.lastGroundedY) / 2;
    const bool isHigh = character.IsJumpingHigher();

    if (isHigh && transition) return height;
    if (character.characterController->isGrounded()) return character.lastGroundedY;
    if (height < character.lastGroundedY) return height;
    if (character.IsDoubleJumping()) return isHigh ? height * HIGH_DOUBLE_JUMP_SHARE : halfWay;
    return isHigh ? halfWay : y.Target;
}

// Blends from how the camera stood to the runner in flight to where `Follow` has just put it.
void RunningCamera::EaseFromFlight(Character& character) {
    // Once the runner is down, the length shrinks while the time grows. With a length of 1, a
    // factor of 5 and a landing at 0.4 seconds, the remaining 0.6 closes six times as fast, in 0.1
    // seconds.
    if (character.IsGrounded.Value()) transition->length -= Time::Delta() * settings.speedupTransitionTime;
    const double progress = transition->length > 0 ? Clamp01(transition->time / transition->length) : 1;
    transition->time += Time::Delta();

    const float height = character.object().position().y;
    CharacterCamera& camera = *character.characterCamera;
    camera.position.y = std::lerp(height + transition->startHeightAboveRunner, camera.position.y, progress);
    // This builds on the camera height blended just above, so the two lines cannot change places.
    camera.target.y = std::lerp(camera.position.y - transition->startHeightAboveTarget, camera.target.y, progress);
    if (progress < 1) return;

    transition.reset();
    // The smoother starts afresh at the runner's height, with the ordinary duration in place of
    // the one for flights.
    y = SmoothDampFloat(height, settings.ySmoothDuration);
    character.ForceLeaveTunnel();
}

}  // namespace dashmere
