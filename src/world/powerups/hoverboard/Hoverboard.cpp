/*
 * Runs a ride as one routine, Begin, which gets the runner on the board, waits until the time is
 * up or a stop signal arrives, and then picks an ending. Running out of time leads to Expire, STOP
 * leads to Crash and its recovery, and STOP_NO_ENDING skips both. The mystery flag and the drawn
 * board decide which model is used, while `_riddenBoard` fixes the ability for the whole ride.
 * Pause and Resume act beside the routine without halting it, and OnCooldownOver clears the flags
 * that the ride leaves set.
 */
#include "world/powerups/hoverboard/Hoverboard.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "common/VariableBool.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/RunScreens.h"
#include "core/character/Character.h"
#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "engine/base/time/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Scene.h"
#include "presentation/runner/CharacterPickupParticles.h"
#include "presentation/runner/CharacterRendering.h"
#include "presentation/sound/So.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/PowerupType.h"
#include "profile/ports/MissionProgress.h"
#include "profile/records/MissionTarget.h"
#include "profile/text/StringID.h"
#include "profile/text/Strings.h"
#include "world/pickups/MysteryPowerup.h"
#include "world/powerups/SuperSneakers.h"
#include "world/powerups/hoverboard/HoverboardManager.h"
#include "world/track/Track.h"

namespace dashmere {
namespace {

using BoardType = Hoverboards::BoardType;

constexpr float CRASH_JUMP_HEIGHT = 10;

// The abilities.
constexpr BoardType BOUNCING_BOARD = BoardType::board01;
constexpr BoardType LOW_BOARD = BoardType::board02;

bool IsSpeedBoard(BoardType board) {
    return board == BoardType::board11 || board == BoardType::board21;
}

// The flag is held in the name of `holder`, so letting go here withdraws only this ride's claim.
void SetHeld(VariableBool& flag, const void* holder, bool isHeld) {
    if (isHeld) {
        flag.Add(holder);
    } else {
        flag.Remove(holder);
    }
}

}  // namespace

ENGINE_COMPONENT(Hoverboard);

Hoverboard& Hoverboard::Instance() {
    return *engine::SceneInstance<Hoverboard>();
}

void Hoverboard::HoverboardSelection::Describe(engine::Fields<HoverboardSelection>& fields) {
    fields.Required("boardType", &HoverboardSelection::boardType);
    fields.Required("hoverboardPrefab", &HoverboardSelection::hoverboardPrefab);
}

void Hoverboard::Describe(engine::Fields<Hoverboard>& fields) {
    fields.Required("hoverboardSelector", &Hoverboard::hoverboardSelector);
    fields.Optional("StartSound", &Hoverboard::StartSound);
    fields.Optional("CrashSound", &Hoverboard::CrashSound);
    fields.Optional("powerDownSound", &Hoverboard::powerDownSound);
    fields.Optional("WaitForParticlesDelay", &Hoverboard::WaitForParticlesDelay);
    fields.Optional("RemoveObstaclesDistance", &Hoverboard::RemoveObstaclesDistance);
    fields.Optional("slowMotionDistance", &Hoverboard::slowMotionDistance);
}

// The model event supplies `hoverboardRoot`, which GetOn uses, so it has to arrive before the
// first ride.
void Hoverboard::OnCreate() {
    CharacterRendering::Instance().CharacterModelInitialized.Add(this, &Hoverboard::CharacterModelInitialized);
    Game::Instance().OnTopMenu.Add(this, &Hoverboard::OnTopMenu);
    for (const auto& [type, model] : hoverboardSelector) {
        // A second entry for the same board would be dropped by emplace, so it is reported as a
        // content error instead.
        if (!hoverboardThatMatchBoardType.emplace(type, model).second) {
            throw std::logic_error("There are more hoverboards assigned to the hoverboard selection");
        }
    }
}

engine::Routine Hoverboard::Begin() {
    if (!CanRide()) {
        FinishRandomBoard();
        // During a cooldown the mystery flag is left alone, because OnCooldownOver clears it.
        if (!isInCooldown) isMysteryPowerup = false;
        co_return;
    }

    GetOn();
    while (Powerup->timeLeft > 0 && stop == StopSignal::DONT_STOP) co_await engine::NextFrame();

    // Comes before either ending, so that the ability does not outlast the ride into the recovery.
    SetAbilityOn(false);
    if (stop == StopSignal::DONT_STOP) Expire();
    Character::Instance().immuneToCriticalHit = false;
    isActive = false;
    // Noted before the crash plays out, so the recovery counts towards the wait for the next ride.
    lastEndActivationTime = engine::Time::Now();

    if (stop == StopSignal::STOP) co_await Crash();
    FinishRandomBoard();
    isInCooldown = true;
}

bool Hoverboard::CanRide() const {
    // With a particle delay of 1 second and a player cooldown of 3, a new ride is refused until 4
    // seconds after the last one ended.
    const float coolDown = WaitForParticlesDelay + PlayerInfo::Instance().GetHoverBoardCoolDown();
    return isAllowed && engine::Time::Now() - lastEndActivationTime >= coolDown;
}

void Hoverboard::GetOn() {
    Powerup = GameStats::Instance().TriggerPowerup(PowerupType::hoverboard);
    MissionProgress::Instance().PlayerDidThis(MissionTarget::HoverBoard, 1);
    // The board must be taken first: on a mystery ride this draws it, and only then does
    // GetCurrentActiveHoverboard give the right one.
    const engine::Ref<engine::Object> model = TakeBoard();
    _riddenBoard = GetCurrentActiveHoverboard();
    SetAbilityOn(true);

    Character& character = Character::Instance();
    Paused = false;
    if (character.isStumbling) character.StopStumble();
    isActive = true;

    hoverboardRoot->SetActive(true);
    // A board without a model can still be ridden, so `model` may be null here and listeners get
    // an empty reference.
    currentHoverboard = model ? model->Instantiate(hoverboardRoot) : nullptr;
    // Position and rotation are reset to sit on the root, but the scale set in the prefab is kept.
    if (currentHoverboard)
        currentHoverboard->SetLocalPose(engine::Vec3(0), engine::NO_ROTATION, currentHoverboard->localScale());

    OnSwitchToHoverboard(currentHoverboard);
    So::Instance().playSound(StartSound);
    character.CharacterPickupParticleSystem->PickedUpDefaultPowerUp();
    character.immuneToCriticalHit = true;
    // The signal may still hold what ended the last ride, and would end this one at once.
    stop = StopSignal::DONT_STOP;
}

void Hoverboard::Expire() {
    MissionProgress::Instance().PlayerDidThis(MissionTarget::HoverBoardExpire, 1);
    So::Instance().playSound(powerDownSound);
    OnSwitchToRunning();

    const Character& character = Character::Instance();
    if (character.isFalling || character.isJumping) {
        OnJump();
    } else {
        OnRun();
    }
    RemoveBoard();
}

// Always raises OnJump, even for a runner on the ground, because Recover throws the runner into
// the air. The recovery is stepped by hand so that the stop signal can be checked before each
// step.
engine::Routine Hoverboard::Crash() {
    const engine::Ref<engine::ParticleSystem> splinters = Character::Instance().hoverboardCrashParticleSystem;
    splinters->object().SetActive(true);
    splinters->Play();
    So::Instance().playSound(CrashSound);
    OnSwitchToRunning();
    OnJump();
    RemoveBoard();

    // Quitting cuts it short, or the next run would begin with what is left of it.
    engine::Routine recovery = Recover();
    while (stop != StopSignal::STOP_NO_ENDING && recovery.Step()) co_await engine::NextFrame();
    // Reached both when the recovery has finished and when it was cut short.
    splinters->object().SetActive(false);
}

engine::Routine Hoverboard::Recover() {
    for (float left = WaitForParticlesDelay; left > 0; left -= engine::Time::Delta()) co_await engine::NextFrame();

    const Game& game = Game::Instance();
    Character& character = Character::Instance();
    Track::Instance().LayEmptyChunks(character.z, RemoveObstaclesDistance * game.NormalizedGameSpeed());
    // The jump state is set directly along with the speed, so this hop needs no ground to start
    // from.
    character.isJumping = true;
    character.isFalling = false;
    character.verticalSpeed = character.CalculateJumpVerticalSpeed(CRASH_JUMP_HEIGHT);

    FinishRandomBoard();
    float distanceLeft = slowMotionDistance * game.NormalizedGameSpeed();
    for (; distanceLeft > 0; distanceLeft -= game.currentLevelSpeed * engine::Time::Delta())
        co_await engine::NextFrame();
}

void Hoverboard::RemoveBoard() {
    if (currentHoverboard) currentHoverboard->Destroy();
}

void Hoverboard::OnTopMenu() {
    RemoveBoard();
    OnCooldownOver();
}

// Only the model and the speed boost are suspended. The other abilities stay held, and the ride's
// time is still watched by Begin.
void Hoverboard::Pause() {
    hoverboardRoot->SetActive(false);
    SetBoosting(false);
}

void Hoverboard::Resume() {
    hoverboardRoot->SetActive(true);
    // The ride may have ended while it was stowed, and then no boost may come back.
    if (isActive) SetBoosting(IsSpeedBoard(_riddenBoard));
}

// Puts the runner's immunity, colliders and time scale back to normal. The cooldown and mystery
// flags are left to OnCooldownOver.
void Hoverboard::Reset() {
    Character& character = Character::Instance();
    character.immuneToCriticalHit = false;
    character.characterController->SetEnabled(true);
    character.characterCollider->SetEnabled(true);
    hoverboardRoot->SetActive(false);
    isActive = false;
    engine::Time::SetScale(1);
    character.hoverboardCrashParticleSystem->object().SetActive(false);
}

void Hoverboard::OnCooldownOver() {
    isInCooldown = false;
    isMysteryPowerup = false;
}

// Switching off releases every ability, whichever board was ridden, so it can be called for boards
// that have none.
void Hoverboard::SetAbilityOn(bool isOn) {
    Character& character = Character::Instance();
    SetHeld(character.superSneakers->superSneakersSuction, this, isOn && _riddenBoard == BOUNCING_BOARD);
    SetHeld(character.squeezeCollider, this, isOn && _riddenBoard == LOW_BOARD);
    SetBoosting(isOn && IsSpeedBoard(_riddenBoard));
}

void Hoverboard::SetBoosting(bool boosting) {
    // Keeps the calls to Game paired: if Pause has already ended the boost, the end of the ride
    // does not deactivate it a second time.
    if (std::exchange(_isBoosting, boosting) == boosting) return;
    if (boosting) {
        Game::Instance().ActivateHighSpeed(engine::NameOf(_riddenBoard));
    } else {
        Game::Instance().DeactivateHighSpeed();
    }
}

BoardType Hoverboard::GetCurrentActiveHoverboard() const {
    return isMysteryPowerup ? _currentRandomBoard : HoverboardManager::Instance().hoverboard;
}

// Only a player's own board is taken from the stock. A drawn one costs nothing, and its name is
// shown to the player.
engine::Ref<engine::Object> Hoverboard::TakeBoard() {
    if (!isMysteryPowerup) {
        PlayerInfo::Instance().UseUpgrade(PowerupType::hoverboard);
        return GetActiveHoverboard();
    }
    // The draw sets `_currentRandomBoard`, which the name lookup below depends on.
    engine::Ref<engine::Object> model = GetRandomHoverboard();
    const std::string& boardName = Strings::Get(Hoverboards::boardData.at(_currentRandomBoard).name);
    RunScreens::Instance().ShowMessage(boardName + " " + Strings::Get(StringID::MYSTERY_POWERUP_RANDOM_HOVERBOARD_TEXT),
                                       true);
    return model;
}

engine::Ref<engine::Object> Hoverboard::GetActiveHoverboard() const {
    const auto found = hoverboardThatMatchBoardType.find(GetCurrentActiveHoverboard());
    if (found != hoverboardThatMatchBoardType.end()) return found->second;
    engine::Log::Error("You need to make a hoverboard that matches the selection");
    return nullptr;
}

// Draws once. If the list is empty or the drawn board has no model, `_currentRandomBoard` keeps
// its value, board00 after FinishRandomBoard, and that board's model is given instead, or null if
// it has none.
engine::Ref<engine::Object> Hoverboard::GetRandomHoverboard() {
    const std::vector<BoardType> eligible = MysteryPowerup::GetRandomBoardList();
    if (eligible.empty()) {
        engine::Log::Error("The eligible board list is empty.");
    } else if (const BoardType drawn = engine::Random::Pick(eligible); hoverboardThatMatchBoardType.contains(drawn)) {
        _currentRandomBoard = drawn;
        return GetActiveHoverboard();
    }
    engine::Log::Error("No eligible board found. Make sure the list contains at least 1 eligible board.");
    return GetActiveHoverboard();
}

}  // namespace dashmere
