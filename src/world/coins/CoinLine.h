#pragma once

#include "world/coins/BorrowedCoins.h"
#include "world/track/TrackObject.h"

namespace dashmere {

// A straight row of coins along its object's z axis. One that lies high up is hidden until the runner can reach it.
class CoinLine final : public TrackBehaviour {
public:
    static void Describe(engine::Fields<CoinLine>& fields);

    // Hidden coins can still be collected.
    void ToggleCoinVisibility(bool visible);
    void RemoveCoins() { activeCoins.Return(); }

    float length = 100;
    float coinSpacing = 15;
    float topLevelHight = 70;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    BorrowedCoins activeCoins;
    bool _isTopLevel = false;
};

}  // namespace dashmere
