#pragma once

#include "engine/scene/Component.h"
#include "world/coins/BorrowedCoins.h"

namespace dashmere {

// Lays the rows of coins along a pogo jump.
class PogostickCoinsManager final : public engine::Component {
public:
    // A coin in every lane.
    void placeRow(double z, float height);
    void ReleaseCoins() { coins.Return(); }

private:
    BorrowedCoins coins;
};

}  // namespace dashmere
