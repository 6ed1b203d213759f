/*
 * Takes the runner from a hit or a stumble to a lost board, a return to the checkpoint, or the end
 * of the run. A lost run passes from `LoseRun` to a fall to the ground and then to `DieSequence`,
 * both handed to the game as its current sequence. From there `Revive` resumes running, or
 * `LeaveRun` goes to the top menu. Delays started on this component itself end with
 * `StopAllRoutines`; the game's sequence is replaced through `ChangeState`. An empty character
 * state serves throughout as the sign that further hits do not count.
 */
#include "core/RunEnd.h"

#include "core/FollowingGuard.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/RunScreens.h"
#include "core/SpeedRamp.h"
#include "core/character/Character.h"
#include "core/character/Running.h"
#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/time/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "presentation/sound/So.h"
#include "profile/ports/MissionProgress.h"
#include "world/powerups/hoverboard/Hoverboard.h"
#include "world/powerups/mystery/SwapCharacter.h"
#include "world/track/Track.h"
#include "world/track/oncoming/MovingCoin.h"
#include "world/track/oncoming/MovingTrain.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr float STUMBLE_DEATH_DELAY = 0.2f;
constexpr float STUMBLE_FALL_FADE = 0.2f;
constexpr float REVIVE_OFFER_DELAY = 0.5f;
constexpr float SKIP_REVIVE_DELAY = 0.1f;

bool WasFingerLifted() {
    // Looks at the first touch only, and is false while there is none.
    return !Input::Touches().empty() && Input::Touches().front().isOver();
}

}  // namespace

ENGINE_COMPONENT(RunEnd);

void RunEnd::Describe(Fields<RunEnd>& fields) {
    fields.Required("DieSound", &RunEnd::DieSound);
    fields.Required("DieVedioObject", &RunEnd::DieVedioObject);
    fields.Optional("waitTimeBeforeScreen", &RunEnd::waitTimeBeforeScreen);
    fields.Optional("reviveWaitTime", &RunEnd::reviveWaitTime);
    fields.Optional("backToCheckpointDelayTime", &RunEnd::backToCheckpointDelayTime);
    fields.Optional("backToCheckpointZoomTime", &RunEnd::backToCheckpointZoomTime);
}

void RunEnd::Initialize(Game& owner) {
    // The owner's character and enemies must be set by now, since both are subscribed to here.
    game = owner;
    character = owner.character;
    enemies = owner.enemies;
    enemies->OnCatchPlayer.Add(this, &RunEnd::OnCatchPlayer);
    character->OnStumble.Add(this, &RunEnd::OnStumble);
    character->OnCriticalHit.Add(this, &RunEnd::OnCriticalHit);
}

void RunEnd::OnCriticalHit() {
    // Without a state the runner is already dying or on the way back to the checkpoint, so a
    // second hit makes no sound and has no effect.
    if (!game->characterState) return;
    So::Instance().playSound(DieSound);
    game->characterState->HandleCriticalHit();
}

void RunEnd::OnStumble() {
    if (character->isStumbling && game->characterState) Start(StumbleDeathSequence());
}

void RunEnd::OnCatchPlayer() {
    // `DieSequence` reads the wait once, as it begins, so a catch has to come before that to
    // change it.
    waitTimeBeforeScreen = reviveWaitTime;
}

Routine RunEnd::StumbleDeathSequence() {
    game->currentSpeed = game->ramp->baseSpeed();
    co_await Seconds(STUMBLE_DEATH_DELAY);
    // Much can change during the delay: a runner who has left the game or taken off does not fall.
    if (!game->IsInGame.Value() || game->IsFlying()) co_return;

    game->characterAnimation->CrossFade("stumbleFall", STUMBLE_FALL_FADE);
    // Asked again because the state may have been taken away while this waited.
    if (game->characterState) game->characterState->HandleCriticalHit();
}

void RunEnd::Die() {
    // The board comes first, so it takes the hit on the tutorial track as well.
    if (game->modifiers.IsActive(game->modifiers.hoverboard)) {
        CrashBoard();
    } else if (!game->track->IsRunningOnTutorialTrack) {
        LoseRun();
    } else if (!goingBackToCheckpoint) {
        Start(BackToCheckPointSequence());
    }
}

void RunEnd::CrashBoard() const {
    enemies->Restart(true);
    game->modifiers.hoverboard->stop = CharacterModifier::StopSignal::STOP;
    enemies->MuteProximityLoop();
    enemies->ResetCatchUp();
    if (character->isStumbling) character->StopStumble();
    // Only sets the time to 0. The record then lasts through the cool-down in
    // `GameStats::UpdatePowerupTimes`.
    GameStats::Instance().RemoveHoverBoardPowerup();
}

// With no state the running sequence goes on, deaf to the player, and keeps the camera on the runner.
Routine RunEnd::BackToCheckPointSequence() {
    goingBackToCheckpoint = true;
    game->ChangeState(nullptr);
    co_await Seconds(backToCheckpointDelayTime);
    // If the run was left during the delay, the runner stays put and only the flag is cleared.
    if (game->IsInGame.Value()) {
        character->SetBackToCheckPoint(backToCheckpointZoomTime);
        co_await Seconds(backToCheckpointZoomTime);
    }
    goingBackToCheckpoint = false;
}

void RunEnd::LoseRun() {
    GameStats& stats = GameStats::Instance();
    // Done by hand, because clearing the list next removes the board's record, and with it the
    // update that would have made this call.
    game->modifiers.hoverboard->OnCooldownOver();
    stats.ClearPowerups();
    game->isDead = true;
    MovingTrain::ActivateAutoPilot();
    MovingCoin::ActivateAutoPilot();

    if (enemies->isShowing && game->characterAnimation->IsPlaying("death_movingTrain")) {
        enemies->HitByTrainSequence();
    } else if (enemies->isShowing) {
        // Passes how far the runner stands from the lane: at x 21 with the lane at 20, that is 1.
        enemies->CatchPlayer(character->x - character->GetTrackX());
    }
    // Filled in before `OnGameOver`, whose listeners receive these stats.
    stats.duration = game->GetDuration();
    enemies->SetEnabled(false);
    game->OnGameOver(stats);
    game->OnGameEnded();

    // Ends a pending stumble death or checkpoint return, which would otherwise still act on a
    // runner who has lost.
    StopAllRoutines();
    // A stopped return never reaches its own last line, and a flag left set would make `Die`
    // ignore later tutorial crashes.
    goingBackToCheckpoint = false;
    game->ChangeState(nullptr, SwitchToDieStateWhenGrounded());
}

Routine RunEnd::SwitchToDieStateWhenGrounded() {
    // A runner hit in the air falls first; one on the ground goes straight on.
    while (!character->characterController->isGrounded()) {
        character->MoveWithGravity();
        co_await NextFrame();
    }
    game->ChangeState(nullptr, DieSequence());
}

Routine RunEnd::DieSequence() {
    // Both times count from the same moment. With a wait of 2 seconds the offer comes at 0.5 and
    // the wait ends at 2, or earlier when a finger is lifted after the offer.
    const double screenTime = Time::Now() + waitTimeBeforeScreen;
    const double promptTime = Time::Now() + REVIVE_OFFER_DELAY;
    DieVedioObject->SetActive(true);
    while (Time::Now() < promptTime) co_await NextFrame();

    RunScreens& screens = RunScreens::Instance();
    // Whole seconds, rounded down: 93.7 counts as 93.
    MissionProgress::Instance().PlayerDidThis(MissionTarget::TimeDeath, FloorToInt(game->GetDuration()));
    if (screens.IsSaveMePopupEnabled()) screens.QueuePopup("SaveMePopup");
    while (Time::Now() < screenTime && !WasFingerLifted()) co_await NextFrame();

    // With the offer enabled the sequence simply ends here, and the run stays as it is until the
    // offer is answered.
    if (!screens.IsSaveMePopupEnabled()) LeaveRun();
}

Routine RunEnd::SkipRevive() {
    co_await Seconds(SKIP_REVIVE_DELAY);
    LeaveRun();
}

void RunEnd::LeaveRun() {
    game->StartTopMenu();
    // Runs on this component, not as the game's sequence, which `StartTopMenu` has just been asked
    // to change.
    Start(DelayGameOverScreen());
}

// The screen comes after the top menu's first step.
Routine RunEnd::DelayGameOverScreen() {
    co_await NextFrame();
    RunScreens::Instance().GameOverTriggered();
    if (SwapCharacter::swapCharacterEnabled()) {
        game->modifiers.swapCharacter->StopSwapCharacter();
        GameStats::Instance().RemoveSwapCharacter();
    }
    DieVedioObject->SetActive(false);
    Log::Info("ClosePanel");
}

void RunEnd::Revive() {
    ResetEnemy();
    if (character->isStumbling) character->StopStumble();
    game->modifiers.StopWithNoEnding();
    // Comes before the switch to running, so the state starts with the game marked as on.
    game->IsInGame.SetValue(true);
    StopAllRoutines();
    // Replaces the death sequence. With a state in place again, hits and stumbles count once more.
    game->ChangeState(game->running);
    game->isDead = false;
    DieVedioObject->SetActive(false);
}

void RunEnd::ResetEnemy() const {
    // Undoes the switch-off in `LoseRun`; the guard comes back quiet, reset and out of sight.
    enemies->SetEnabled(true);
    enemies->MuteProximityLoop();
    enemies->ResetCatchUp();
    enemies->ResetModelRootPosition();
    enemies->ShowEnemies(false);
}

}  // namespace dashmere
