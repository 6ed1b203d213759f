#pragma once

#include "world/powerups/TimedPowerup.h"

namespace dashmere {

// Draws the coins of every lane to the runner's hand.
class CoinMagnet final : public TimedPowerup {
public:
    // After the game, which builds the runner's model.
    static constexpr int CREATION_ORDER = 50;

    CoinMagnet() : TimedPowerup(PowerupType::coinmagnet) {}
    static void Describe(engine::Fields<CoinMagnet>& fields);

    void Reset() override { Paused = false; }

private:
    void OnCreate() override;
    void Update() override;

    void SwitchOn() override;
    void SwitchOff() override;
    void Sustain() override;
    void CoinHit(engine::Collider& collider);

    float pullSpeed = 150;
};

}  // namespace dashmere
