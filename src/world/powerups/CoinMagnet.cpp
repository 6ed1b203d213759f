/*
 * Pulls coins to the magnet in the runner's hand for as long as the effect lasts.
 * TimedPowerup::Begin calls SwitchOn, then Sustain in its frames, then SwitchOff, and both
 * switches go through SetInHand, which keeps mesh, hold animation, trigger and component on or off
 * together. A coin that enters the trigger reaches CoinHit, which starts the pull.
 */
#include "world/powerups/CoinMagnet.h"

#include <string_view>

#include "core/Game.h"
#include "core/GameStats.h"
#include "core/character/Character.h"
#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "presentation/runner/CharacterModel.h"
#include "presentation/runner/CharacterPickupParticles.h"
#include "presentation/sound/music/AudioStateLoop.h"
#include "world/coins/Coin.h"
#include "world/scenery/OnTriggerObject.h"

namespace dashmere {
namespace {

constexpr std::string_view HOLD_CLIP = "hold_magnet";
constexpr int HOLD_LAYER = 3;
constexpr float HOLD_WEIGHT = 0.9f;

// The magnet does not reach from the track to the height of a flight, or back.
constexpr float FLIGHT_BAND = 70;

CharacterModel& RunnerModel() {
    return *Character::Instance().characterModel;
}

engine::PreciseVec3 MagnetPosition() {
    return RunnerModel().meshCoinMagnet->object().precisePosition();
}

void CountPulledCoin() {
    GameStats& stats = GameStats::Instance();
    stats.SetCoinsCoinMagnet(stats.coinsCoinMagnet() + 1);
}

}  // namespace

ENGINE_COMPONENT(CoinMagnet);

void CoinMagnet::Describe(engine::Fields<CoinMagnet>& fields) {
    fields.Inherit<TimedPowerup>();
    fields.Optional("pullSpeed", &CoinMagnet::pullSpeed);
}

void CoinMagnet::OnCreate() {
    // Looked up before SetInHand below, which writes to it.
    _hold = RunnerModel().characterAnimation->State(HOLD_CLIP);
    _hold->AddMixingTransform(RunnerModel().shoulderTransform);
    _hold->layer = HOLD_LAYER;
    _hold->weight = HOLD_WEIGHT;
    Character::Instance().coinMagnetCollider->OnEnter.Add(this, &CoinMagnet::CoinHit);
    SetInHand(false);
}

void CoinMagnet::Update() {
    // Ends the effect early: Begin's loop sees the signal at its next check and calls SwitchOff,
    // with no power-down sound while time is left. Begin clears the signal at the next start.
    if (!engine::Input::WasPressed(engine::Key::B)) return;
    engine::Log::Info("STOP");
    stop = StopSignal::STOP;
}

void CoinMagnet::SwitchOn() {
    Game::Instance().audioStateLoop->ChangeLoop(AudioState::Magnet);
    if (Character::Instance().isStumbling) Character::Instance().StopStumble();
    SetInHand(true);
    RunnerModel().characterAnimation->Play(HOLD_CLIP);
}

void CoinMagnet::Sustain() {
    Character::Instance().CharacterPickupParticleSystem->CoinEFX->SetPrecisePosition(MagnetPosition());
}

void CoinMagnet::SwitchOff() {
    SetInHand(false);
    const CharacterPickupParticles& particles = *Character::Instance().CharacterPickupParticleSystem;
    // Sustain has moved the effect along with the magnet, so it goes back to its own offset here.
    particles.CoinEFX->SetLocalPosition(particles.coinEfxOffset);
    Game::Instance().audioStateLoop->ChangeLoop(AudioState::MagnetStop);
}

void CoinMagnet::SetInHand(bool isHeld) {
    RunnerModel().meshCoinMagnet->SetEnabled(isHeld);
    _hold->enabled = isHeld;
    Character::Instance().coinMagnetCollider->GetComponent<engine::Collider>()->SetEnabled(isHeld);
    SetEnabled(isHeld);
}

void CoinMagnet::CoinHit(engine::Collider& collider) {
    const engine::Ref<Coin> coin = collider.GetComponent<Coin>();
    if (!coin) return;
    const bool isRunnerHigh = Character::Instance().object().position().y >= FLIGHT_BAND;
    const bool isCoinHigh = coin->object().position().y >= FLIGHT_BAND;
    // A runner at 70 and a coin at 69 are in different bands, so that coin stays. MagnetPosition
    // goes in as a function, which lets Pull ask for the place again while the hand moves.
    if (isRunnerHigh == isCoinHigh) coin->Pull(pullSpeed, MagnetPosition, CountPulledCoin);
}

}  // namespace dashmere
