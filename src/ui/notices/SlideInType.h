#pragma once

#include "engine/base/Enum.h"

namespace dashmere {

// What a banner announces.
ENGINE_ENUM(SlideInType, Mission, MissionSet, Letters, LettersCompleteMysteryBox, LettersCompleteCoins, Unlock,
            ErrorMessage, ItemHunt, OfferWall, VideoForKeys, Brag, BundlesPack);

}  // namespace dashmere
