/*
 * Declares a timed effect that starts the pull of coins from a trigger and shows itself by a hold
 * animation.
 */
#pragma once

#include "world/powerups/TimedPowerup.h"

namespace engine {
class AnimationState;
}

namespace dashmere {

// Draws the coins of every lane to the runner's hand.
class CoinMagnet final : public TimedPowerup {
public:
    CoinMagnet() : TimedPowerup(PowerupType::coinmagnet) {}
    static void Describe(engine::Fields<CoinMagnet>& fields);

    // Lifts the pause alone; the magnet stays as it is until SwitchOff.
    void Reset() override { Paused = false; }

private:
    void OnCreate() override;
    void Update() override;

    void SwitchOn() override;
    void SwitchOff() override;
    void Sustain() override;
    void SetInHand(bool isHeld);
    void CoinHit(engine::Collider& collider);

    float pullSpeed = 150;
    engine::Ref<engine::AnimationState> _hold;
};

}  // namespace dashmere
