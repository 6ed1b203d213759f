#pragma once

#include "profile/catalogues/PowerupType.h"

namespace dashmere {

// A power-up that is running. `GameStats` counts its time down, past zero, and its owner watches it.
struct ActivePowerup {
    PowerupType type{};
    float timeLeft = 0;
    double timeActivated = 0;
};

}  // namespace dashmere
