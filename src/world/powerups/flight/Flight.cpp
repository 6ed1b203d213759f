/*
 * Holds the steps that flights above the track share, for a subclass to call in order:
 * LeaveGround, then Advance and PlaceRunner in each frame, then ReturnToRunning. The character
 * controller detects no collisions between the first and the last. A run that is quit for the top
 * menu ends in OnTopMenu instead, which turns detection back on and leaves the rest to Abandon.
 */
#include "world/powerups/flight/Flight.h"

#include "core/Game.h"
#include "core/GameStats.h"
#include "core/camera/CharacterCamera.h"
#include "core/character/Character.h"
#include "core/character/Running.h"
#include "core/controls/SwipeDir.h"
#include "engine/base/time/Time.h"
#include "engine/physics/CharacterController.h"
#include "profile/catalogues/PowerupType.h"
#include "world/track/Track.h"

namespace dashmere {

void Flight::Describe(engine::Fields<Flight>& fields) {
    fields.Optional("characterChangeTrackLength", &Flight::characterChangeTrackLength);
    fields.Optional("cameraAimOffset", &Flight::cameraAimOffset);
    fields.Optional("smoothCameraXDuration", &Flight::smoothCameraXDuration);
}

void Flight::OnCreate() {
    Game::Instance().OnTopMenu.Add(this, &Flight::OnTopMenu);
}

void Flight::OnTopMenu() {
    if (!isActive) return;
    isActive = false;
    Character::Instance().characterController->detectCollisions = true;
    Abandon();
}

void Flight::HandleSwipe(SwipeDir swipeDir) {
    if (swipeDir != SwipeDir::Left && swipeDir != SwipeDir::Right) return;
    // A length of 60 at speed 120 takes half a second, so a faster flight changes lane sooner over
    // the same distance.
    const float seconds = characterChangeTrackLength / Game::Instance().currentSpeed;
    Character::Instance().ChangeTrack(swipeDir == SwipeDir::Left ? -1 : 1, seconds);
}

void Flight::LeaveGround() {
    isActive = true;
    Character& character = Character::Instance();
    character.IsGrounded.SetValue(false);

    // The two short head starts are no power-ups to the missions.
    GameStats& stats = GameStats::Instance();
    if (powerType != PowerupType::headstart500 && powerType != PowerupType::headstart2000) {
        stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    }
    Powerup = stats.TriggerPowerup(powerType);

    Game::Instance().modifiers.PauseInJetpackMode();
    if (character.isStumbling) character.StopStumble();
    character.characterController->detectCollisions = false;
    // Starts from where the camera is, so its sideways motion begins without a jump.
    _cameraX = SmoothDampFloat(CharacterCamera::Instance().object().position().x, smoothCameraXDuration);
}

void Flight::ReturnToRunning(float hopHeight) {
    // Cleared before OnStop, so that listeners find the flight over.
    isActive = false;
    OnStop();

    Character& character = Character::Instance();
    character.characterController->detectCollisions = true;
    character.verticalSpeed = character.CalculateJumpVerticalSpeed(hopHeight);

    Game& game = Game::Instance();
    game.modifiers.Resume();
    game.ChangeState(game.running);
}

void Flight::Advance(float speed) {
    Game::Instance().HandleControls();
    Character::Instance().z += speed * engine::Time::Delta();
}

engine::PreciseVec3 Flight::PlaceRunner(float height) {
    Character& character = Character::Instance();
    const engine::PreciseVec3 position =
        Track::Instance().GetPosition(character.x, character.z) + engine::PreciseVec3(0, height, 0);
    character.object().SetPrecisePosition(position);
    Game::Instance().UpdateMeters();
    Game::Instance().LayTrackChunks();
    return position;
}

float Flight::FollowSideways(float share) {
    // Call this once a frame, since each call moves the smoothing on by a step. That step heads
    // for the target of the call before, as the new one is set after it.
    _cameraX.Update();
    _cameraX.Target = share * Character::Instance().object().position().x;
    return _cameraX.Value;
}

}  // namespace dashmere
