/*
 * Plays a revival as one routine: particles and sound come first, then the runner is put back on a
 * cleared stretch of track with a hop, and the effects are hidden once the animation clip has run
 * its length. Declining hands over to the game's own skip routine instead. The start of a run also
 * resets the price of a revive.
 */
#include "runui/revive/Revive.h"

#include "common/Utils.h"
#include "core/Game.h"
#include "core/ReviveState.h"
#include "core/character/Character.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/sound/music/AudioStateLoop.h"
#include "runui/revive/SaveMeManager.h"
#include "world/track/Track.h"

namespace dashmere {

namespace {

constexpr float HOP_HEIGHT = 15;

}  // namespace

ENGINE_COMPONENT(Revive);

void Revive::Describe(engine::Fields<Revive>& fields) {
    fields.Optional("WaitForParticlesDelay", &Revive::WaitForParticlesDelay);
    fields.Optional("RemoveObstaclesDistance", &Revive::RemoveObstaclesDistance);
    fields.Required("reviveParticle", &Revive::reviveParticle);
    fields.Required("ReviveFX", &Revive::ReviveFX);
    fields.Required("ReviveAnimation", &Revive::ReviveAnimation);
    fields.Required("ReviveAnimationClip", &Revive::ReviveAnimationClip);
}

Revive& Revive::Instance() {
    return Utils::FindInstance<Revive>();
}

void Revive::OnCreate() {
    HideEffects();
    Game::Instance().OnGameStarted.Add(this, &Revive::OnGameStarted);
}

// Not every run begins at a play button.
void Revive::OnGameStarted() {
    SaveMeManager::ResetSaveMeForNewRun();
}

void Revive::SendSkipRevive() {
    Start(Game::Instance().SkipRevive());
}

engine::Routine Revive::ReviveNow() {
    reviveParticle->object().SetActive(true);
    reviveParticle->Play();
    Game::Instance().audioStateLoop->PlayReviveSound();
    co_await engine::Seconds(WaitForParticlesDelay);

    PutRunnerBack();
    ReviveFX->SetActive(true);
    ReviveAnimation->AddClip(ReviveAnimationClip);
    // The clip is played by name, so it has to be added first.
    ReviveAnimation->Play(ReviveAnimationClip->name);
    co_await engine::Seconds(ReviveAnimationClip->length);
    HideEffects();
}

void Revive::PutRunnerBack() const {
    Game& game = Game::Instance();
    Character& runner = *game.character;
    // The cleared length grows with speed, so a faster runner gets about as much time to react:
    // 250 at a normalized speed of 1.2 clears 300 from the runner's z.
    game.track->LayEmptyChunks(runner.z, RemoveObstaclesDistance * game.NormalizedGameSpeed());
    // Listeners hear of the revive before the game changes state, and of the switch to running
    // after it.
    ReviveState::Instance().OnRevive();
    game.Revive();
    ReviveState::Instance().OnSwitchToRunning();

    runner.isJumping = true;
    runner.isFalling = false;
    runner.verticalSpeed = runner.CalculateJumpVerticalSpeed(HOP_HEIGHT);
}

void Revive::HideEffects() {
    ReviveFX->SetActive(false);
    reviveParticle->object().SetActive(false);
}

}  // namespace dashmere
