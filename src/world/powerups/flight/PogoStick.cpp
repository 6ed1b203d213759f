/*
 * Carries the runner through a leap that is measured in distance, not in time. Begin takes off,
 * notes where the runner and camera are, lays the rewards along the coming arc, then moves both
 * each frame by the share of the distance covered. Coin rows and the runner take their height from
 * the same ArcHeight, which keeps the rows on the runner's path. Landing, Abandon and StopHack all
 * go through PackAway, which readies the coins, box, stick and hangtime mark for the next leap.
 */
#include "world/powerups/flight/PogoStick.h"

#include <utility>

#include "core/Game.h"
#include "core/camera/CharacterCamera.h"
#include "core/character/Character.h"
#include "engine/base/maths/Random.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "presentation/runner/CharacterModel.h"
#include "world/coins/CoinLineManager.h"
#include "world/coins/PogostickCoinsManager.h"
#include "world/scenery/motion/CopyTransform.h"
#include "world/track/Track.h"
#include "world/track/TrackObject.h"

namespace dashmere {
namespace {

// How much of the runner's sideways movement the camera follows.
constexpr float CAMERA_FOLLOW = 0.75f;
const engine::Vec3 FLYING_CAMERA_OFFSET{0, 33, -33};
const engine::Vec3 BOX_STORE{0, -200, 0};

// The stick follows the runner's clips only while it is in use.
void SetStickFollowing(bool follows) {
    const auto constraint = Character::Instance().characterModel->meshPogostick->GetComponent<CopyTransform>();
    if (constraint) constraint->SetEnabled(follows);
}

}  // namespace

ENGINE_COMPONENT(PogoStick);

PogoStick& PogoStick::Instance() {
    return *engine::SceneInstance<PogoStick>();
}

void PogoStick::Describe(engine::Fields<PogoStick>& fields) {
    fields.Inherit<Flight>();
    fields.Required("coinsManager", &PogoStick::coinsManager);
    fields.Required("jumpCurve", &PogoStick::jumpCurve);
    fields.Required("cameraCurve", &PogoStick::cameraCurve);
    fields.Required("cameraAimFollowCurve", &PogoStick::cameraAimFollowCurve);
    fields.Optional("jumpHeight", &PogoStick::jumpHeight);
    fields.Optional("jumpDistance", &PogoStick::jumpDistance);
    fields.Optional("fadeInPosition", &PogoStick::fadeInPosition);
    fields.Optional("hangtimePosition", &PogoStick::hangtimePosition);
    fields.Optional("finalJumpSpeed", &PogoStick::finalJumpSpeed);
    fields.Optional("rows", &PogoStick::rows);
    fields.Optional("startRowPosition", &PogoStick::startRowPosition);
    fields.Optional("endRowPosition", &PogoStick::endRowPosition);
    fields.Optional("mysteryBoxPrefab", &PogoStick::mysteryBoxPrefab);
}

void PogoStick::OnCreate() {
    Flight::OnCreate();
    if (!mysteryBoxPrefab) return;
    // One box is made up front and reused by each leap. It stays inactive in between.
    _mysteryBox = mysteryBoxPrefab->Instantiate(BOX_STORE, engine::NO_ROTATION);
    _mysteryBox->SetActive(false);
}

engine::Routine PogoStick::Begin() {
    TakeOff();

    const Character& character = Character::Instance();
    const engine::PreciseVec3 start = character.object().precisePosition();
    // Read once, so a change in the game's speed during the leap does not alter this leap.
    const float speed = Game::Instance().currentSpeed;
    const CharacterCamera& camera = CharacterCamera::Instance();
    const CameraStart cameraStart{static_cast<float>(camera.position.y), camera.position - start,
                                  camera.position - camera.target};
    LayRewards(start.z);

    while (character.z < start.z + jumpDistance) {
        Advance(speed);
        // At 400 of 800 units this is 0.5. It is taken after the runner has advanced, so on the
        // last frame it can pass 1 slightly.
        const float progress = static_cast<float>(character.z - start.z) / jumpDistance;
        // The exchange lets the event go out once per leap, on the first frame past the mark.
        if (progress > hangtimePosition && !std::exchange(reachedHangtime, true)) OnHangtime();

        // Blends from the take-off height into the arc: with `fadeInPosition` at 0.1, a progress
        // of 0.05 puts the runner halfway between the two.
        const float height = engine::Lerp(static_cast<float>(start.y), ArcHeight(progress), progress / fadeInPosition);
        PlaceCamera(cameraStart, PlaceRunner(height), progress);
        co_await engine::NextFrame();
    }
    ReturnToRunning(finalJumpSpeed);
    PackAway();
}

void PogoStick::TakeOff() {
    Character& character = Character::Instance();
    CoinLineManager::Instance().ToggleLines(true);
    character.characterModel->HideBlobShadow();
    character.inAirJump = false;
    SetStickFollowing(true);
    LeaveGround();
    OnStart();
}

void PogoStick::LayRewards(double startZ) {
    // Both bounds are excluded. With 5 rows and bounds 1 and 4, slots 2 and 3 get coins, at 0.4
    // and 0.6 of the jump, or 320 and 480 units into 800. Equal bounds give no coins.
    for (int slot = startRowPosition + 1; slot < endRowPosition; ++slot) {
        const float progress = static_cast<float>(slot) / static_cast<float>(rows);
        coinsManager->placeRow(startZ + jumpDistance * progress, ArcHeight(progress));
    }
    if (!_mysteryBox) return;

    const Track& track = Track::Instance();
    const float x = track.GetTrackX(engine::Random::Range(0, track.numberOfTracks));
    _mysteryBox->SetPrecisePosition(track.GetPosition(x, startZ + jumpDistance) +
                                    engine::PreciseVec3(0, ArcHeight(1), 0));
    _mysteryBox->SetActive(true);
    TrackObject::Of(*_mysteryBox).Activate();
}

void PogoStick::PlaceCamera(const CameraStart& start, engine::PreciseVec3 runner, float progress) {
    const float x = FollowSideways(CAMERA_FOLLOW);
    // At progress 0 this is the offset noted at take-off, so the view does not jump as the leap
    // begins.
    const engine::Vec3 offset =
        engine::Lerp(start.fromRunner, FLYING_CAMERA_OFFSET, engine::SmoothStep(0, 1, progress));
    const float height =
        engine::Lerp(start.height, static_cast<float>(runner.y) + offset.y, cameraCurve.Evaluate(progress));

    CharacterCamera& camera = CharacterCamera::Instance();
    camera.position = {x, height, runner.z + offset.z};
    const double following = cameraAimFollowCurve.Evaluate(progress);
    // `fromTarget` is position minus target, so subtracting it keeps the viewing direction of
    // take-off until the curve shifts the aim towards the runner.
    camera.target = glm::mix(camera.position - engine::PreciseVec3(start.fromTarget),
                             runner + engine::PreciseVec3(0, cameraAimOffset, 0), following);
    // Replaces the blended x, so that the camera does not turn sideways while it follows the
    // runner.
    camera.target.x = x;
}

// Unlike the end of Begin, this does not call ReturnToRunning, because the next flight takes
// charge of the runner.
void PogoStick::StopHack() {
    isActive = false;
    OnStop();
    PackAway();
}

void PogoStick::PackAway() {
    coinsManager->ReleaseCoins();
    if (_mysteryBox) _mysteryBox->SetActive(false);
    // Without this the next leap would not raise OnHangtime.
    reachedHangtime = false;
    SetStickFollowing(false);
}

}  // namespace dashmere
