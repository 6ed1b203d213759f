/*
 * Flies the runner above the track, on a jetpack or a head start, and lands it again. PlanFlight
 * fixes the speed and the length of the level part, which Climb and FlyLevel then follow frame by
 * frame: Advance moves the track position, PlaceRunner sets the runner over it and PlaceCamera
 * follows. Land closes a finished flight, and Abandon one that was quit for the menu.
 */
#include "world/powerups/flight/Jetpack.h"

#include <utility>

#include "core/Game.h"
#include "core/RunScreens.h"
#include "core/camera/CharacterCamera.h"
#include "core/character/Character.h"
#include "core/character/Running.h"
#include "engine/base/time/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Scene.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/PowerupType.h"
#include "world/coins/CoinLineManager.h"
#include "world/coins/InAirCoinsManager.h"
#include "world/powerups/flight/PogoStick.h"
#include "world/track/Track.h"

namespace dashmere {
namespace {

// How much of the runner's sideways movement the camera follows.
constexpr float CAMERA_FOLLOW = 0.9f;

float SecondsSince(double start) {
    // Subtracted as doubles and narrowed after, so a late start time costs no precision.
    return static_cast<float>(engine::Time::Now() - start);
}

}  // namespace

ENGINE_COMPONENT(Jetpack);

Jetpack& Jetpack::Instance() {
    return *engine::SceneInstance<Jetpack>();
}

void Jetpack::FlyAheadInfo::Describe(engine::Fields<FlyAheadInfo>& fields) {
    fields.Required("cameraMovement", &FlyAheadInfo::cameraMovement);
}

void Jetpack::Describe(engine::Fields<Jetpack>& fields) {
    fields.Inherit<Flight>();
    fields.Required("coinsManager", &Jetpack::coinsManager);
    fields.Required("flyAhead", &Jetpack::flyAhead);
    fields.Required("ceilingBrickExpolsion", &Jetpack::ceilingBrickExpolsion);
    fields.Optional("cameraOffset", &Jetpack::cameraOffset);
    fields.Optional("speedup", &Jetpack::speedup);
    fields.Optional("flyHeight", &Jetpack::flyHeight);
    fields.Optional("flyAheadDuration", &Jetpack::flyAheadDuration);
    fields.Optional("hitCeilingZPosition", &Jetpack::hitCeilingZPosition);
    fields.Optional("coinOffset", &Jetpack::coinOffset);
    fields.Optional("stopBeforeLandingChunkDistance", &Jetpack::stopBeforeLandingChunkDistance);
}

void Jetpack::ResetMegaheadstart() {
    canActivateLongHeadstart = false;
    activateLongHeadstart = false;
}

engine::Routine Jetpack::Begin() {
    TakeOff();
    // Needs the Powerup that TakeOff has set.
    PlanFlight();
    co_await Climb();
    co_await FlyLevel();
    Land();
}

void Jetpack::TakeOff() {
    LeaveGround();
    if (PogoStick::Instance().isActive) PogoStick::Instance().StopHack();
    OnStart(headStart);
    CoinLineManager::Instance().ClearTopLevelLines();
}

// The flight lasts at least its time, and on to the end of the chunk in which that runs out.
void Jetpack::PlanFlight() {
    Game& game = Game::Instance();
    const double z = Character::Instance().z;
    jetpackSpeed = headStart ? headStartSpeed : game.currentLevelSpeed * speedup;
    const float poweredDistance = headStart ? headStartDistance : Powerup->timeLeft * jetpackSpeed;
    const float flyAheadDistance = jetpackSpeed * flyAheadDuration;

    // Say the speed is 200, with 8 seconds of power and a climb of 1 second: 1800 is asked for. If
    // the landing chunk is 2100 away and 100 is kept back, 2000 remain, which is 10 seconds, 9 of
    // them level.
    const float toLandingChunk = Track::Instance().LayJetpackChunks(z, flyAheadDistance + poweredDistance);
    const float jetpackDistance = toLandingChunk - stopBeforeLandingChunkDistance * game.NormalizedGameSpeed();
    extendedFlyDuration = jetpackDistance / jetpackSpeed - flyAheadDuration;

    if (!headStart) {
        // The offset delays the first coin but not the end: start and length add up to z plus
        // jetpackDistance.
        coinsManager->Spawn(z + flyAheadDistance + coinOffset, jetpackDistance - flyAheadDistance - coinOffset,
                            flyHeight);
    }
    // HandleSwipe divides by this speed, so lane changes go by the flight's pace.
    game.currentSpeed = jetpackSpeed;
}

engine::Routine Jetpack::Climb() {
    Character& character = Character::Instance();
    CharacterCamera& camera = CharacterCamera::Instance();
    const engine::PreciseVec3 startPosition = camera.position;
    const engine::PreciseVec3 startTarget = camera.target;
    const engine::Vec3 startOffset(camera.object().precisePosition() - character.object().precisePosition());
    const float startAim = Running::Instance().cameraAimOffset;
    const float startHeight = character.object().position().y;
    const double startTime = engine::Time::Now();

    character.characterCollider->SetEnabled(false);
    OnFlyAheadStart();
    // Announced only if the flag was still off. Land and Abandon clear it for the next flight.
    if (!std::exchange(canActivateLongHeadstart, true)) LongHeadstartReady();

    bool hasBrokenCeiling = false;
    // t stays below 1 in here, so the full height comes with FlyLevel's first frame.
    for (float t = 0; t < 1; t = SecondsSince(startTime) / flyAheadDuration) {
        // A quarter of the time gives about 0.156 of the way up, so the climb starts and ends
        // gently.
        const float eased = engine::SmoothStep(0, 1, t);
        Advance(jetpackSpeed);
        const engine::PreciseVec3 runner = PlaceRunner(engine::Lerp(startHeight, flyHeight, eased));
        PlaceCamera(runner, engine::Lerp(startOffset, cameraOffset, eased),
                    engine::Lerp(startAim, cameraAimOffset, eased));

        // The camera is left behind at first, and catches up.
        const double caughtUp = flyAhead.cameraMovement.Evaluate(t);
        // Sideways the camera takes the place that PlaceCamera has just set. In the other two axes
        // 0 keeps the start and 1 takes the new place: from height 30 towards 130, a curve value
        // of 0.25 gives 55.
        const engine::PreciseVec3 blend(1, caughtUp, caughtUp);
        camera.position = glm::mix(startPosition, camera.position, blend);
        camera.target = glm::mix(startTarget, camera.target, blend);
        OnFlyAheadUpdate(t);

        // The limit is compared with the runner's height, whatever its name says. The flag allows
        // one burst in a climb.
        if (!hasBrokenCeiling && character.isInsideTunnel && runner.y > hitCeilingZPosition) {
            BreakThroughCeiling();
            hasBrokenCeiling = true;
        }
        co_await engine::NextFrame();
    }
    character.characterCollider->SetEnabled(true);
}

void Jetpack::BreakThroughCeiling() {
    engine::Object& bricks = ceilingBrickExpolsion->object();
    bricks.SetPrecisePosition(Character::Instance().object().precisePosition());
    bricks.SetActive(true);
    ceilingBrickExpolsion->Play();
    Character::Instance().ForceLeaveTunnel();
}

engine::Routine Jetpack::FlyLevel() {
    const double startTime = engine::Time::Now();
    while (SecondsSince(startTime) < extendedFlyDuration) {
        // A request raised during level flight is dropped at the next frame.
        activateLongHeadstart = false;
        Advance(jetpackSpeed);
        PlaceCamera(PlaceRunner(flyHeight), cameraOffset, cameraAimOffset);
        co_await engine::NextFrame();
    }
}

void Jetpack::PlaceCamera(engine::PreciseVec3 runner, engine::Vec3 offset, float aimHeight) {
    // For a runner at x 20 the camera heads for 18. The x of the offset is not used.
    const engine::PreciseVec3 followed(FollowSideways(CAMERA_FOLLOW), runner.y, runner.z);
    CharacterCamera& camera = CharacterCamera::Instance();
    camera.position = followed + engine::PreciseVec3(0, offset.y, offset.z);
    camera.target = followed + engine::PreciseVec3(0, aimHeight, 0);
}

void Jetpack::Land() {
    RunScreens::Instance().HidePowerups();
    ResetMegaheadstart();
    coinsManager->ReleaseCoins();
    ReturnToRunning(0);
    if (headStart) {
        // The speed is looked up for headstartShort, whatever powerType holds.
        Game::Instance().ChangeCurrentSpeed(PlayerInfo::Instance().GetPowerupLandSpeed(PowerupType::headstartShort));
    }
}

void Jetpack::Abandon() {
    ResetMegaheadstart();
    coinsManager->ReleaseCoins();
    // The climb turns this off, and may have been cut short before it turned it on again.
    Character::Instance().characterCollider->SetEnabled(true);
}

}  // namespace dashmere
