#pragma once

#include "world/powerups/TimedPowerup.h"

namespace dashmere {

// A mystery effect: every coin counts twice.
class DoubleCoins final : public TimedPowerup {
public:
    DoubleCoins() : TimedPowerup(PowerupType::doubleCoinsMysteryPowerup) {}
    static DoubleCoins& Instance();

    static bool doubleCoinsEnabled();

    // How often the coin label has blinked since the effect began. The label counts it up.
    static int& numberOfAnimationBlinks();

    void StopDoubleCoins();
    void Reset() override { StopDoubleCoins(); }

private:
    void SwitchOn() override;
    void SwitchOff() override { StopDoubleCoins(); }
};

}  // namespace dashmere
