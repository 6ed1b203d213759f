#pragma once

#include "world/powerups/TimedPowerup.h"

namespace dashmere {

// A mystery effect that the draw leaves out: the player runs as someone else for a while.
class SwapCharacter final : public TimedPowerup {
public:
    SwapCharacter() : TimedPowerup(PowerupType::swapCharacter) {}
    static SwapCharacter& Instance();

    static bool swapCharacterEnabled();

    // Brings back the character that the run began with.
    void StopSwapCharacter();
    void Reset() override { StopSwapCharacter(); }

private:
    void SwitchOn() override;
    void SwitchOff() override { StopSwapCharacter(); }
};

}  // namespace dashmere
