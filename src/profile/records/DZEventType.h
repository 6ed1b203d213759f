#pragma once

#include "engine/base/Enum.h"

namespace dashmere {

// The kinds of special event. The online settings hold these names.
ENGINE_ENUM(DZEventType, None, SpecialPowerBoard, SuperMysteryBox, ExpiredLimitedCharacter, BiggerJackpot,
            MysteryPowerup);

}  // namespace dashmere
