#pragma once

#include "engine/base/Enum.h"

namespace dashmere {

// Every kind of power-up and item. Saved files hold these names.
// clang-format off
ENGINE_ENUM(PowerupType,
    _notset, hoverboard, headstart500, headstart2000, mysterybox, supermysterybox, jetpack, supersneakers, coinmagnet,
    letters, doubleMultiplier, skipmission1, skipmission2, skipmission3, doubleCoins, scorebooster, easteregg,
    saveMeToken, pogostick, headstartShort, headstartLong, mysteryPowerup, swapCharacter, doubleCoinsMysteryPowerup,
    doubleJump, plusMultiplier);
// clang-format on

}  // namespace dashmere
