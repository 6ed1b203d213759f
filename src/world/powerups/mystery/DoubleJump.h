#pragma once

#include "world/powerups/TimedPowerup.h"

namespace dashmere {

// A mystery effect: the runner can jump again in the air.
class DoubleJump final : public TimedPowerup {
public:
    DoubleJump() : TimedPowerup(PowerupType::doubleJump) {}
    static DoubleJump& Instance();

    static bool doubleJumpEnabled();

    void StopDoubleJump();
    bool ShouldPauseInJetpack() const override { return true; }
    void Reset() override { StopDoubleJump(); }

private:
    void SwitchOn() override;
    void SwitchOff() override { StopDoubleJump(); }
};

}  // namespace dashmere
