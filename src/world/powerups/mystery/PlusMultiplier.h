#pragma once

#include "world/powerups/TimedPowerup.h"

namespace dashmere {

// A mystery effect: the score multiplier is ten higher.
class PlusMultiplier final : public TimedPowerup {
public:
    PlusMultiplier() : TimedPowerup(PowerupType::plusMultiplier) {}
    static PlusMultiplier& Instance();

    static bool plusMultiplierEnabled();

    void StopPlusMultiplier();
    void Reset() override;

private:
    void SwitchOn() override;
    void SwitchOff() override { StopPlusMultiplier(); }
    static void ChangeTheMultiplier(bool raised);
};

}  // namespace dashmere
