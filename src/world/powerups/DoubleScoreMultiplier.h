/*
 * Declares a timed effect that adds no fields.
 */
#pragma once

#include "world/powerups/TimedPowerup.h"

namespace dashmere {

// Doubles the score multiplier.
class DoubleScoreMultiplier final : public TimedPowerup {
public:
    DoubleScoreMultiplier() : TimedPowerup(PowerupType::doubleMultiplier) {}

    // Clears the flag even if Begin never got to its SwitchOff.
    void Reset() override { SwitchOff(); }

private:
    void SwitchOn() override;
    void SwitchOff() override;
};

}  // namespace dashmere
