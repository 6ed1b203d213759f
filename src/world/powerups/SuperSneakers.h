#pragma once

#include "common/VariableBool.h"
#include "world/powerups/TimedPowerup.h"

namespace dashmere {

// Higher jumps, and a suction that collects what the runner would otherwise leap over.
class SuperSneakers final : public TimedPowerup {
public:
    SuperSneakers() : TimedPowerup(PowerupType::supersneakers) {}
    static void Describe(engine::Fields<SuperSneakers>& fields);

    bool ShouldPauseInJetpack() const override { return true; }
    void Reset() override { Paused = false; }

    // Takes them off the runner's feet at once, for the menu.
    void StopHack();

    bool isActive = false;

    // A bouncing board holds it too.
    VariableBool superSneakersSuction;

    engine::Event<> OnSwitchToSuperSneakers;
    engine::Event<> SuperSneakerOnStop;

private:
    void OnCreate() override;

    void SwitchOn() override;
    void SwitchOff() override;
    void OnSuctionChanged(bool isOn);
    void CoinHit(engine::Collider& collider);

    float pullSpeed = 200;
};

}  // namespace dashmere
