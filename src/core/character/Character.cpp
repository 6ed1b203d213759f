/*
 * Moves the runner along the track and keeps the state of jumps, rolls, lane changes, stumbles and
 * tunnels. ApplyGravity settles landings and the vertical speed, and MoveForward turns that speed,
 * or the arc of a high jump, into a step of the controller and reads back how far the runner
 * really got. Other parts of the game follow along through the events raised here. Lane changes
 * stop the routines that run on this component, so anything that has to outlast them must run
 * elsewhere.
 */
#include "core/character/Character.h"

#include <algorithm>

#include "common/Utils.h"
#include "common/motion/pTween.h"
#include "core/FollowingGuard.h"
#include "core/Game.h"
#include "core/ReviveState.h"
#include "core/Tags.h"
#include "core/camera/CharacterCamera.h"
#include "core/character/Running.h"
#include "engine/base/time/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "presentation/runner/CharacterModel.h"
#include "presentation/runner/CharacterPickupParticles.h"
#include "presentation/runner/CharacterRendering.h"
#include "profile/ports/MissionProgress.h"
#include "world/pickups/Pickup.h"
#include "world/powerups/SuperSneakers.h"
#include "world/powerups/hoverboard/Hoverboard.h"
#include "world/powerups/mystery/DoubleJump.h"
#include "world/scenery/OnTriggerObject.h"
#include "world/track/Track.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr float SQUEEZED_HEIGHT = 4;
constexpr float SQUEEZED_CONTROLLER_Y = 2;
constexpr float SQUEEZED_COLLIDER_Y = 4;

// The runner is put down from a little way up, so that it comes to rest on whatever is there.
const PreciseVec3 START_DROP{0, 5, 0};
const PreciseVec3 ROLL_END_DROP{0, 2, 0};

constexpr float ABOVE_GROUND_HEIGHT = 20;
constexpr float TUNNEL_CAMERA_CLEARANCE = 3;
constexpr float BOARD_HOP_SECONDS = 0.2f;

void Reshape(CapsuleCollider& capsule, Vec3 center, float height) {
    capsule.SetCenter(center);
    capsule.SetHeight(height);
}

}  // namespace

ENGINE_COMPONENT(Character);

void Character::Describe(Fields<Character>& fields) {
    fields.Required("characterCollider", &Character::characterCollider);
    fields.Required("coinMagnetCollider", &Character::coinMagnetCollider);
    fields.Required("coinMagnetLongCollider", &Character::coinMagnetLongCollider);
    fields.Required("hoverboardCrashParticleSystem", &Character::hoverboardCrashParticleSystem);
    fields.Required("mysteryPowerupParticleSystem", &Character::mysteryPowerupParticleSystem);
    fields.Required("superSneakersJumpCurve", &Character::superSneakersJumpCurve);
    fields.Optional("superSneakersJumpApexRatio", &Character::superSneakersJumpApexRatio);
    fields.Optional("currentMoveType", &Character::currentMoveType);
    fields.Optional("CharacterFollower", &Character::CharacterFollower);
    fields.Optional("characterAngle", &Character::characterAngle);
    fields.Optional("gravity", &Character::gravity);
    fields.Optional("jumpHeightNormal", &Character::jumpHeightNormal);
    fields.Optional("jumpHeightSuperSneakers", &Character::jumpHeightSuperSneakers);
    fields.Optional("verticalFallSpeedLimit", &Character::verticalFallSpeedLimit);
    fields.Optional("stumbleDecayTime", &Character::stumbleDecayTime);
}

Character& Character::Instance() {
    return Utils::FindInstance<Character>();
}

// Has to run before the first squeeze: the shapes measured here are the ones that OnSqueezeChanged
// restores.
void Character::Initialize() {
    game = Game::Instance();
    track = Track::Instance();
    characterController = Game::Charactercontroller();
    hoverboard = Hoverboard::Instance();
    running = Running::Instance();

    game->IsInGame.OnChange.Add(this, &Character::OnInGameChanged);
    squeezeCollider.OnChange.Add(this, &Character::OnSqueezeChanged);
    ReviveState::Instance().OnRevive.Add(this, &Character::OnRevive);

    CharacterRendering::Instance().Initialize();
    superSneakers = Utils::FindObject<SuperSneakers>();
    characterModel = object().GetComponentInChildren<CharacterModel>();
    characterRoot = characterModel->object();
    characterCamera = CharacterCamera::Instance();
    guard = FollowingGuard::Instance();
    CharacterPickupParticleSystem = object().GetComponentInChildren<CharacterPickupParticles>();

    characterControllerCenter = characterController->center();
    characterControllerHeight = characterController->height();
    characterColliderCenter = characterCollider->center();
    characterColliderHeight = characterCollider->height();

    OnLanding.Add(
        [](Object& runner) { MissionProgress::Instance().OnChangeIsCharacterOnGround(runner.localPosition().y); });

    // A runner of this type has no collisions, since MoveForward just copies the place of
    // CharacterFollower.
    if (currentMoveType == CharacterMoveType::Freely) {
        characterCollider->SetEnabled(false);
        characterController->SetEnabled(false);
    }
}

// Puts the runner at the start of the track with no jump, roll or tunnel left over. The lanes are
// reset before x is worked out from the lane.
void Character::Restart() {
    lanes.Reset(initialTrackIndex);
    x = track->GetTrackX(trackIndex);
    z = 0;
    squeezeCollider.Clear();
    characterController->Teleport(track->GetPosition(x, z) + START_DROP);
    characterController->Move(-START_DROP);

    verticalSpeed = 0;
    superSneakersJump.reset();
    jumpHeight = jumpHeightNormal;
    inAirJump = isJumping = isRolling = false;
    IsGrounded.SetValue(false);
    lastGroundedY = 0;

    guard->Restart(true);
    // A run begins as a stumble, with isStumbling set until the decay time has passed. This comes
    // after the guard's own restart, so that its catching up is not undone by it.
    StartStumble();

    startedJumpFromGround = false;
    // Time spent before the run must not count towards staying in one lane.
    sameLaneTimeStamp = Time::Now();
    ForceLeaveTunnel();
}

// A runner that has sunk below height 0 is set back to 1, from where it can come down on the
// ground again. Its place along and across the track stays.
void Character::Update() {
    const PreciseVec3 position = object().precisePosition();
    if (position.y < 0) object().SetPrecisePosition({position.x, 1, position.z});
}

void Character::OnInGameChanged(bool isInGame) {
    if (isInGame) return;
    StopManoeuvres();
    lanes.Reset(initialTrackIndex);
    // Stopping the routines may have cut MoveToPosition off half-way, with the runner immune and
    // the controller disabled. Its changes are undone here.
    immuneToCriticalHit = stopColliding = false;
    characterController->SetEnabled(true);
}

// Squeezing sets fixed shapes and release restores the measured ones, so repeated squeezes never
// add up. Only the z of each centre is kept.
void Character::OnSqueezeChanged(bool isSqueezed) {
    if (isSqueezed) {
        Reshape(*characterController, {0, SQUEEZED_CONTROLLER_Y, characterControllerCenter.z}, SQUEEZED_HEIGHT);
        Reshape(*characterCollider, {0, SQUEEZED_COLLIDER_Y, characterColliderCenter.z}, SQUEEZED_HEIGHT);
    } else {
        Reshape(*characterController, characterControllerCenter, characterControllerHeight);
        Reshape(*characterCollider, characterColliderCenter, characterColliderHeight);
    }
}

void Character::OnRevive() {
    StopManoeuvres();
    StopStumble();
}

bool Character::IsJumpingHigher() const {
    return isJumpingHigher || (hoverboard->isActive && hoverboard->IsCurrentBoardBoard01());
}

bool Character::IsDoubleJumping() const {
    return isDoubleJumping || DoubleJump::doubleJumpEnabled();
}

bool Character::IsAboveGround() const {
    return object().position().y > ABOVE_GROUND_HEIGHT;
}

float Character::GetTrackX() const {
    return static_cast<float>(track->GetPosition(track->GetTrackX(trackIndex), 0).x);
}

// Null when the ray straight down meets nothing.
Ref<Collider> Character::SurfaceBelow() const {
    const std::optional<RaycastHit> hit = Physics::Raycast({object().position(), -UP});
    return hit ? hit->collider : nullptr;
}

// The speed that gravity uses up exactly at the given height. With gravity 160, a height of 20
// needs the root of 6400, which is 80.
float Character::CalculateJumpVerticalSpeed(float height) const {
    return std::sqrt(2 * height * gravity);
}

// The ground covered while going up and coming down again. A take-off at 80 under gravity 160
// lasts 1 second, so at speed 110 the jump is 110 long.
float Character::JumpLength(float speed, float height) const {
    return 2 * speed * CalculateJumpVerticalSpeed(height) / gravity;
}

// Starts a jump from the ground, just after running off an edge, or as a second jump in the air
// where that is enabled. A press that cannot be used is remembered only while the runner is on the
// way down, and CheckInAirJump plays it on landing.
void Character::Jump() {
    // Just off an edge, the fall is still slower than the tolerance. The isJumping test keeps the
    // top of a real jump, where the speed is also near 0, from counting as such an edge.
    const bool hasJustLeftEdge = !isJumping && verticalSpeed > verticalSpeed_jumpTolerance && verticalSpeed <= 0;
    const bool isFirstJump = characterController->isGrounded() || hasJustLeftEdge;
    if (!isFirstJump && !(willSecondJump && DoubleJump::doubleJumpEnabled())) {
        if (verticalSpeed < 0) inAirJump = true;
        return;
    }

    // The first jump allows a second and the second allows no more, so there are at most two to a
    // take-off.
    willSecondJump = isFirstJump;
    isJumping = true;
    isFalling = false;
    IsGrounded.SetValue(false);
    isFirstJump ? OnJump() : OnDoubleJump();
    TakeOff();
}

// A high jump follows a curve over distance, and an ordinary one gets an upward speed that gravity
// wears down. The curve's length is fixed from the speed at take-off: a JumpLength of 110 and a
// ratio of 0.5 end it 55 units on, and from there the runner falls from rest.
void Character::TakeOff() {
    if (IsJumpingHigher()) {
        const PreciseVec3 start = object().precisePosition();
        const float length = JumpLength(game->currentSpeed, jumpHeightSuperSneakers) * superSneakersJumpApexRatio;
        superSneakersJump = SuperSneakersJump{start.z, length, start.z + length, static_cast<float>(start.y)};
        verticalSpeed = 0;
    } else {
        verticalSpeed = CalculateJumpVerticalSpeed();
    }

    // Only a jump from the ground can count as one over a train, so one that starts on a roof
    // leaves the record alone.
    if (running->currentRunPosition == Running::RunPositions::ground) {
        startedJumpFromGround = true;
        trainJump = false;
        trainJumpSampleZ = z + trainJumpSampleLength;
    }
}

// The controller is on the ground here, so Jump takes this as a first jump and cannot store the
// press again.
void Character::CheckInAirJump() {
    if (!characterController->isGrounded() || !inAirJump) return;
    Jump();
    inAirJump = false;
}

// Also works in the air, where it breaks off a high jump's curve and drives the runner down at the
// speed of a take-off. Without the reset, VerticalStep would go on following the curve and ignore
// this speed.
void Character::Roll() {
    if (isRolling) return;
    superSneakersJump.reset();
    squeezeCollider.Add(this);
    verticalSpeed = -CalculateJumpVerticalSpeed();
    isRolling = true;
    OnRoll();
}

// The runner is lifted before the capsules grow back and lowered afterwards, so that the full
// shape comes to rest on the ground instead of growing into it.
void Character::EndRoll() {
    characterController->Move(ROLL_END_DROP);
    squeezeCollider.Remove(this);
    characterController->Move(-ROLL_END_DROP);
    isRolling = false;
}

void Character::ApplyGravity() {
    const bool isOnGround = characterController->isGrounded();
    // The speed must be negative, or a jump would be ended in its first frame, while the
    // controller still reports the ground.
    if (isOnGround && verticalSpeed < 0) {
        Land();
    } else if (startedJumpFromGround && trainJumpSampleZ < z) {
        LookForTrainBelow();
    }

    // Taken off after landing too, which leaves a small downward speed. At gravity 200 and 0.02
    // seconds that is -4, enough to hold the runner down and to let the next frame land again.
    verticalSpeed -= gravity * Time::Delta();
    // The limit keeps short drops from counting as a fall, so IsGrounded stays true just past an
    // edge. A roll is left out because it begins with a high downward speed of its own.
    if (!isOnGround && !isFalling && !isRolling && verticalSpeed < verticalFallSpeedLimit) {
        isFalling = true;
        OnHangtime();
        IsGrounded.SetValue(false);
    }
}

// Every frame on the ground is a small landing. The surface is known only after `OnLanding`, so a jump over a train
// is reported in the frame after.
void Character::Land() {
    const Running::RunPositions surface = running->currentRunPosition;
    if (startedJumpFromGround && trainJump && surface == Running::RunPositions::ground) OnJumpOverTrain();
    // While the surface still reads as air, the record of the jump is kept for a later frame. On
    // any other surface that jump is over.
    if (surface != Running::RunPositions::air) startedJumpFromGround = false;

    verticalSpeed = 0;
    IsGrounded.SetValue(true);
    // This holds only in the first frame on the ground after a jump or a fall, so OnLanding is not
    // raised in every frame of running.
    if (isJumping || isFalling) {
        isJumping = isFalling = false;
        OnLanding(object());
    }
}

// One train seen at any sample is enough, and trainJump then stays set until the next take-off
// from the ground.
void Character::LookForTrainBelow() {
    if (const Ref<Collider> surface = SurfaceBelow()) {
        const std::string& tag = surface->object().tag();
        if (tag == Tags::TRAIN || tag == Tags::MOVING_TRAIN) trainJump = true;
    }
    // Samples are spaced by distance: with a length of 10, a jump from z = 100 looks down once
    // past 110, 120 and so on, and not in every frame.
    trainJumpSampleZ += trainJumpSampleLength;
}

// Asks the track for the place at the next distance and moves the runner by the difference. With
// the controller disabled, the runner slides on without collisions and without the vertical step.
void Character::MoveForward() {
    if (currentMoveType == CharacterMoveType::Freely) {
        object().SetPrecisePosition(CharacterFollower->precisePosition());
        return;
    }

    const PreciseVec3 start = object().precisePosition();
    const double nextZ = z + game->currentSpeed * Time::Delta();
    const float rise = VerticalStep(nextZ);
    const PreciseVec3 step = track->GetPosition(x, nextZ) - PreciseVec3(start.x, 0, start.z);
    if (characterController->enabled()) {
        characterController->Move(step + PreciseVec3(0, rise, 0));
    } else {
        object().SetPrecisePosition(start + step);
    }

    // Read back from the object, because a collision may have held the runner short of nextZ.
    z = object().precisePosition().z;
    // This is the height before the move, and the running camera takes it as the level of the
    // ground.
    if (characterController->isGrounded()) lastGroundedY = static_cast<float>(start.y);
}

// Returns a change in height, not a height. On a high jump's curve, a start at 0, a curve value of
// 0.5 and a jump height of 40 call for 20, so a runner now at 12 rises by 8.
float Character::VerticalStep(double nextZ) {
    if (!superSneakersJump) return verticalSpeed * Time::Delta();

    const SuperSneakersJump arc = *superSneakersJump;
    if (z >= arc.z_end) {
        superSneakersJump.reset();
        // Gravity has been taken off all through the curve without effect. Without this reset the
        // runner would drop at that stored speed.
        verticalSpeed = 0;
        return 0;
    }
    const float progress = static_cast<float>(nextZ - arc.z_start) / arc.z_length;
    return arc.y_start + superSneakersJumpCurve.Evaluate(progress) * jumpHeightSuperSneakers - object().position().y;
}

// Lets the runner come down on the spot: an upward speed is cut to 0, and nothing moves along the
// track.
void Character::MoveWithGravity() {
    if (!characterController->enabled()) return;
    verticalSpeed = std::min(verticalSpeed - gravity * Time::Delta(), 0.0f);
    characterController->Move({0, verticalSpeed * Time::Delta(), 0});
}

void Character::ChangeTrack(int movement, float duration) {
    MissionProgress& missions = MissionProgress::Instance();
    // Only whole seconds count, so 7.9 is reported as 7. The progress is then removed, and the
    // next lane starts from nothing.
    missions.PlayerDidThis(MissionTarget::StayInOneLane, static_cast<int>(Time::Now() - sameLaneTimeStamp));
    missions.RemoveProgressForThis(MissionTarget::StayInOneLane);
    sameLaneTimeStamp = Time::Now();

    // A second change in the direction already under way waits its turn, while one in the other
    // direction takes over at once.
    if (trackMovement == movement) {
        lanes.Queue(movement);
    } else {
        ForceChangeTrack(movement, duration);
    }
}

void Character::ForceChangeTrack(int movement, float duration) {
    StopManoeuvres();
    lanes.Begin(movement, duration);
}

// Stops the routines of this component together with the lane change, including a move back to the
// checkpoint.
void Character::StopManoeuvres() {
    StopAllRoutines();
    lanes.Stop();
}

void Character::SetBackToCheckPoint(float zoomTime) {
    lanes.Reset(initialTrackIndex);
    Start(MoveToPosition(track->GetTrackX(trackIndex), track->GetLastCheckPoint(z), zoomTime));
}

// Takes the runner back to a checkpoint without touching the track. The game has no state
// meanwhile, so that nothing else moves the runner, and running resumes only once the runner is
// placed and collides again.
Routine Character::MoveToPosition(float toX, double toZ, float time) {
    game->ChangeState(nullptr);
    immuneToCriticalHit = stopColliding = true;
    characterController->SetEnabled(false);
    OnTutorialMoveBackToCheckPoint(time);

    co_await pTween::To(time, [this, toX, toZ, fromX = x, fromZ = z](float t) {
        x = SmoothStep(fromX, toX, t);
        // The share is eased first and then applied in double precision, so a distance far down
        // the track is not rounded to a float.
        z = std::lerp(fromZ, toZ, SmoothStep(0, 1, t));
    });

    // The last of the way back is no part of the run: nothing on it is touched.
    characterController->Teleport(track->GetPosition(x, z) + PreciseVec3(0, object().position().y, 0));
    immuneToCriticalHit = false;
    characterController->SetEnabled(true);
    OnTutorialStartFromCheckPoint();
    stopColliding = false;
    game->ChangeState(running);
}

// Only announces the hop: the offset and the time go to the listeners, and the runner itself is
// not moved here.
Routine Character::BoardHop(Vec3 offset) {
    OnBoardHopStart(BOARD_HOP_SECONDS, offset);
    co_await Seconds(BOARD_HOP_SECONDS);
    OnBoardHopEnd();
}

void Character::Stumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                        const std::string& colliderName) {
    if (game->IsFlying()) return;
    // Raised before StartStumble, so a listener still finds isStumbling as it was and can tell a
    // second stumble from a first.
    OnStumble(type, horizontal, vertical, colliderName);
    StartStumble();
}

// The timer runs on the guard, because every lane change stops the runner's own routines.
void Character::StartStumble() {
    isStumbling = true;
    // On the tutorial track the guard stays back, but the stumble is still marked and timed.
    if (!track->IsRunningOnTutorialTrack) guard->CatchUp();
    guard->Start(StumbleDecay());
}

Routine Character::StumbleDecay() {
    co_await Seconds(stumbleDecayTime);
    StopStumble();
}

// Reached when the timer runs out and also at once on a revive, so it has to bear being called
// when no stumble is left.
void Character::StopStumble() {
    guard->ResetCatchUp();
    isStumbling = false;
}

// The kind of hit comes from the tag of the last thing hit. A tag that matches none of the three
// is still reported, as None.
void Character::NotifyCriticalHit() {
    CriticalHitType type = CriticalHitType::None;
    if (lastHitTag == Tags::TRAIN) type = CriticalHitType::Train;
    if (lastHitTag == Tags::BARRIER) type = CriticalHitType::Barrier;
    if (lastHitTag == Tags::MOVING_TRAIN) type = CriticalHitType::MovingTrain;
    OnCriticalHit(type);
}

// Either argument may be null, and each one given is notified on its own.
void Character::NotifyPickup(const Ref<Pickup>& pickup, const Ref<PickupEvent>& pickupEvent) {
    if (pickup) pickup->NotifyPickup(*CharacterPickupParticleSystem);
    if (pickupEvent) pickupEvent->NotifyPickup(*CharacterPickupParticleSystem);
}

// Volumes can overlap, so they are collected in a list. The camera's ceiling comes from the one
// entered last: a top at 40 gives 37.
void Character::EnterTunnel(Collider& volume) {
    tunnelColliders.emplace_back(volume);
    isInsideTunnel = true;
    tunnelMaxY = volume.bounds().max.y - TUNNEL_CAMERA_CLEARANCE;
}

void Character::LeaveTunnel(Collider& volume) {
    std::erase(tunnelColliders, Ref<Collider>(volume));
    // The runner is out only when the last volume has been left, so passing from one to the next
    // does not end the tunnel.
    isInsideTunnel = !tunnelColliders.empty();
}

// Forgets the volumes without waiting for the runner to leave them. A later LeaveTunnel for one of
// them finds nothing to erase and does no harm.
void Character::ForceLeaveTunnel() {
    tunnelColliders.clear();
    isInsideTunnel = false;
}

}  // namespace dashmere
