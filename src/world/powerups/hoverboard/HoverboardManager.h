#pragma once

#include "profile/catalogues/Hoverboards.h"

namespace dashmere {

// Remembers the board that the player has selected.
class HoverboardManager {
public:
    HoverboardManager();
    static HoverboardManager& Instance();

    Hoverboards::BoardType hoverboard;
};

}  // namespace dashmere
