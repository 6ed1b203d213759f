#pragma once

#include "engine/base/Services.h"

namespace dashmere {

// Which of the mystery power-up's effects are on. It can be asked before the game's scene is there.
struct MysteryEffects {
    static MysteryEffects& Instance() { return engine::Service<MysteryEffects>(); }

    bool doubleCoins = false;
    int coinLabelBlinks = 0;
    bool doubleJump = false;
    bool plusMultiplier = false;
    bool swapCharacter = false;
};

}  // namespace dashmere
