/*
 * Drives the runner frame by frame while on foot or on a board. Begin is a routine that prepares
 * the model once and then repeats a fixed sequence: track, speed, controls, movement, camera and
 * counting. Between frames, swipes and taps are turned into calls on the character or the
 * modifiers. The surface under the runner is kept in currentRunPosition, which a landing sets and
 * leaving the ground turns to air, and the distance of each frame is booked under it.
 */
#include "core/character/Running.h"

#include <algorithm>

#include "common/Utils.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/Tags.h"
#include "core/camera/CharacterCamera.h"
#include "core/character/Character.h"
#include "engine/animation/Animation.h"
#include "engine/base/time/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterController.h"
#include "presentation/runner/CharacterModel.h"
#include "profile/Globals.h"
#include "profile/PlayerInfo.h"
#include "profile/ports/MissionProgress.h"
#include "world/powerups/hoverboard/Hoverboard.h"

namespace dashmere {

using namespace engine;

namespace {

// The run clips take up the game's speed this far into each stride.
constexpr std::array RUN_CLIPS{"run", "run2", "run3", "run4_long"};
constexpr float CLIP_SPEED_EVENT_TIME = 0.1f;

constexpr double SETTLING_DEPTH = 2;

}  // namespace

ENGINE_COMPONENT(Running);

void Running::Describe(Fields<Running>& fields) {
    fields.Inherit<RunningCameraSettings>();
    fields.Optional("characterChangeTrackLength", &Running::characterChangeTrackLength);
    fields.Optional("GrindedTrainsBufferSize", &Running::GrindedTrainsBufferSize);
}

Running& Running::Instance() {
    return Utils::FindInstance<Running>();
}

void Running::OnCreate() {
    game = Game::Instance();
    character = Character::Instance();
    // These subscriptions are made once for the component and not on each Begin, so a stumble
    // shakes the camera once however often the state is entered.
    character->OnStumble.Add(&CharacterCamera::Instance(), &CharacterCamera::Shake);
    character->OnLanding.Add(this, &Running::UpdateGroundTag);
}

Routine Running::Begin() {
    character->characterCollider->SetEnabled(true);
    character->lastGroundedY = character->object().position().y;
    camera.Begin(*character);
    PrepareModel();
    // A move down before the first frame brings the runner onto a surface within two units, so
    // that the state need not begin in the air.
    character->characterController->Move({0, -SETTLING_DEPTH, 0});

    while (true) {
        game->LayTrackChunks();
        // The speed is taken over before anything else uses it in this frame: UpdateRunStateMeters
        // multiplies this same value by the frame's time.
        game->currentSpeed = game->currentLevelSpeed;
        game->HandleControls();
        character->ApplyGravity();
        character->MoveForward();
        camera.Follow(*character);
        character->CheckInAirJump();
        game->UpdateMeters();
        // Comes after the movement and before the distance is booked, so that a frame which ends
        // off the ground counts as flown.
        UpdateInAirRunPosition();
        UpdateRunStateMeters();
        co_await NextFrame();
    }
}

void Running::PrepareModel() const {
    for (const char* clip : RUN_CLIPS) {
        Globals::TryAddAnimationEvent(*game->characterAnimation, clip,
                                      {CLIP_SPEED_EVENT_TIME, "SetAnimationSpeedEvent", {}});
    }
    for (const auto& paint : character->characterModel->sprayCanModel->GetComponentsInChildren<ParticleSystem>()) {
        paint->enableEmission = false;
    }
}

void Running::HandleSwipe(SwipeDir swipeDir) {
    switch (swipeDir) {
        case SwipeDir::Up: return character->Jump();
        case SwipeDir::Down: return character->Roll();
        case SwipeDir::Left: return ChangeTrack(-1);
        case SwipeDir::Right: return ChangeTrack(1);
        case SwipeDir::None: return;
    }
}

// The change is set as a length of track and handed on as seconds, because LaneChanger works in
// time.
void Running::ChangeTrack(int movement) const {
    character->ChangeTrack(movement, game->SecondsToCover(characterChangeTrackLength));
}

void Running::HandleCriticalHit() {
    character->characterCamera->Shake();
    game->Die();
}

void Running::HandleDoubleTap() {
    CharacterModifierCollection& modifiers = game->modifiers;
    // Owning a board is not enough: while one is active, a further double tap adds nothing.
    const bool ownsBoard = PlayerInfo::Instance().GetUpgradeAmount(PowerupType::hoverboard) > 0;
    if (ownsBoard && !modifiers.IsActive(modifiers.hoverboard)) modifiers.Add(modifiers.hoverboard);
}

void Running::StartTunnel(float tunnelLength) {
    camera.StartTunnel(character->z, tunnelLength);
}

// Runs on landing. With no surface below, or one with a tag not listed here, currentRunPosition
// keeps its old value.
void Running::UpdateGroundTag() {
    const Ref<Collider> surface = character->SurfaceBelow();
    if (!surface) return;

    const std::string& tag = surface->object().tag();
    if (tag == Tags::GROUND) {
        currentRunPosition = RunPositions::ground;
        // Only the ground breaks a row of train landings; a station leaves the progress as it is.
        MissionProgress::Instance().RemoveProgressForThis(MissionTarget::LandOnTrainInRow);
    } else if (tag == Tags::TRAIN || tag == Tags::MOVING_TRAIN) {
        currentRunPosition = tag == Tags::TRAIN ? RunPositions::train : RunPositions::movingTrain;
        LandedOnTrain(surface);
    } else if (tag == Tags::STATION) {
        currentRunPosition = RunPositions::station;
    }
}

void Running::LandedOnTrain(const Ref<Collider>& trainCollider) {
    // A train counts as ground once for as long as it is remembered here, so hopping on the same
    // one does not raise the number. One that has dropped off the front of the list can count
    // again. Without the board nothing is remembered, but the mission below still gets its
    // landing.
    if (character->hoverboard->enabled() && std::ranges::find(GrindedTrains, trainCollider) == GrindedTrains.end()) {
        if (std::ssize(GrindedTrains) > GrindedTrainsBufferSize) GrindedTrains.pop_front();
        GrindedTrains.push_back(trainCollider);
        ++GameStats::Instance().grindedTrains;
    }
    MissionProgress::Instance().PlayerDidThis(MissionTarget::LandOnTrainInRow, 1);
}

void Running::UpdateInAirRunPosition() {
    // Sets only the air. The way back to a surface is through UpdateGroundTag, when the landing is
    // reported.
    if (!character->characterController->isGrounded()) currentRunPosition = RunPositions::air;
}

void Running::UpdateRunStateMeters() const {
    GameStats& stats = GameStats::Instance();
    const float distance = game->currentSpeed * Time::Delta();
    switch (currentRunPosition) {
        // Returns instead of breaking off, so metres in the air are credited to no lane.
        case RunPositions::air: stats.metersFly += distance; return;
        case RunPositions::ground: stats.metersRunGround += distance; break;
        case RunPositions::station: stats.metersRunStation += distance; break;
        case RunPositions::train:
        case RunPositions::movingTrain: stats.metersRunTrain += distance; break;
    }
    // Ordered by lane index, 0 being the left. LaneChanger moves trackIndex on only when a slide
    // is complete, so until then the metres go to the lane being left. An index outside 0 to 2
    // makes at() throw.
    const std::array byLane{&stats.metersRunLeftTrack, &stats.metersRunCenterTrack, &stats.metersRunRightTrack};
    *byLane.at(character->trackIndex) += distance;
}

}  // namespace dashmere
