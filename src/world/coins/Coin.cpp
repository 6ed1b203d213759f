/*
 * Adds a coin's value to the game's stats and lets a coin fly to a moving target. Pull starts
 * FlyTo, which moves the pivot and the glow, not the coin's own object, and at the end reports the
 * pickup to the character. OnActivate puts both back, so a coin from the pool can be used again
 * after a flight.
 */
#include "world/coins/Coin.h"

#include "common/motion/pTween.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/character/Character.h"
#include "engine/physics/Collider.h"
#include "presentation/runner/CharacterPickupParticles.h"
#include "profile/PlayerInfo.h"
#include "world/pickups/Glow.h"
#include "world/pickups/Pickup.h"
#include "world/powerups/flight/Jetpack.h"
#include "world/powerups/flight/PogoStick.h"
#include "world/powerups/mystery/DoubleCoins.h"

namespace dashmere {
namespace {

// Each of the two kinds of double coins doubles it.
int CoinValue() {
    // The two factors multiply, so the value is 1, 2 or, with both kinds on, 4.
    return (PlayerInfo::Instance().hasDoubleCoins() ? 2 : 1) * (DoubleCoins::doubleCoinsEnabled() ? 2 : 1);
}

// Counts coins, not their value, and several counters can rise at once: one coin taken above
// ground with the jetpack active on track 0 raises three.
void CountHowItWasTaken(GameStats& stats) {
    const Character& character = Character::Instance();
    if (character.IsAboveGround()) stats.SetCoinsInAir(stats.coinsInAir() + 1);
    if (Jetpack::Instance().isActive) stats.SetCoinsWithJetpack(stats.coinsWithJetpack() + 1);
    if (PogoStick::Instance().isActive) stats.SetCoinsWithPogoStick(stats.coinsWithPogoStick() + 1);

    if (character.trackIndex == 0) stats.SetCoinsCollectedOnLeftTrack(stats.coinsCollectedOnLeftTrack() + 1);
    if (character.trackIndex == 1) stats.SetCoinsCollectedOnCenterTrack(stats.coinsCollectedOnCenterTrack() + 1);
    if (character.trackIndex == 2) stats.SetCoinsCollectedOnRightTrack(stats.coinsCollectedOnRightTrack() + 1);
}

}  // namespace

ENGINE_COMPONENT(Coin);

void Coin::OnCreate() {
    ItemPickup::OnCreate();
    pivot = object().child(0);
    initialPivotPosition = pivot->localPosition();
    if (const auto halo = object().GetComponentInChildren<Glow>()) {
        glow = halo->object();
        initialGlowPosition = glow->localPosition();
    }
}

void Coin::OnActivate() {
    ItemPickup::OnActivate();
    // A flight left over from the last use has to end before the pivot and the glow are put back,
    // or it would carry them off again.
    StopAllRoutines();
    pivot->SetLocalPosition(initialPivotPosition);
    if (glow) glow->SetLocalPosition(initialGlowPosition);
}

bool Coin::Grant(CharacterPickupParticles& particles) {
    GameStats& stats = GameStats::Instance();
    stats.SetCoins(stats.coins() + CoinValue());
    CountHowItWasTaken(stats);
    particles.PickedUpCoin(*GetComponent<Pickup>());
    return true;
}

void Coin::Pull(float pullSpeed, Target target, std::function<void()> onCollected) {
    // Keeps the coin from also being picked up by touch while it flies.
    GetComponent<engine::Collider>()->SetEnabled(false);
    const double distance = glm::distance(pivot->precisePosition(), Character::Instance().object().precisePosition());
    // The flight time is set once, from the distance to the character and not to the target. At 60
    // units, a pull speed of 100 and a game speed of 1.5 it is 60 / 150 = 0.4 seconds.
    const float seconds = static_cast<float>(distance) / (pullSpeed * Game::Instance().NormalizedGameSpeed());
    Start(FlyTo(std::move(target), seconds, std::move(onCollected)));
}

engine::Routine Coin::FlyTo(Target target, float seconds, std::function<void()> onCollected) {
    const engine::PreciseVec3 pivotStart = pivot->precisePosition();
    const engine::PreciseVec3 glowStart = glow ? glow->precisePosition() : pivotStart;
    // The target is asked for again at each step, so the coin arrives even if the target has
    // moved. Squaring t gives a slow start: after half the time the coin is a quarter of the way
    // there. Capturing by reference works because the locals live in the routine's frame while it
    // waits for the tween.
    const auto approach = [&](float t) {
        const double eased = t * t;
        pivot->SetPrecisePosition(glm::mix(pivotStart, target(), eased));
        if (glow) glow->SetPrecisePosition(glm::mix(glowStart, target(), eased));
    };
    co_await pTween::To(seconds, approach);

    // If the game is no longer running when the coin arrives, nothing is collected and onCollected
    // is not called.
    if (!Game::Instance().IsInGame.Value()) co_return;
    Character::Instance().NotifyPickup(GetComponent<Pickup>(), GetComponent<PickupEvent>());
    if (onCollected) onCollected();
}

}  // namespace dashmere
