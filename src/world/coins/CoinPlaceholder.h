#pragma once

#include "world/coins/BorrowedCoins.h"
#include "world/track/TrackObject.h"

namespace dashmere {

// The place of a single coin.
class CoinPlaceholder final : public TrackBehaviour {
private:
    void OnActivate() override;
    void OnDeactivate() override { coin.Return(); }

    BorrowedCoins coin;
};

}  // namespace dashmere
