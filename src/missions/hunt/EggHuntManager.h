#pragma once

#include "engine/base/Event.h"
#include "profile/catalogues/Hoverboards.h"

namespace dashmere {

// The seasonal eggs, enough of which unlock one board.
class EggHuntManager {
public:
    static constexpr Hoverboards::BoardType HOVERBOARDTYPE = Hoverboards::BoardType::board14;

    static bool ShouldSpawnEggs() { return true; }
    static bool HasEggHuntExpired();

    static int GetCurrentNumberOfEggs();
    static int GetMaximumNumberOfEggs();

    static void EggPickedUp();
    static engine::Event<>& EggCountUpdated();

    // Whether there are enough eggs and the board is still locked.
    static bool CanUnlockEgg();
    static bool TryToUnlockEggBoard();
};

}  // namespace dashmere
