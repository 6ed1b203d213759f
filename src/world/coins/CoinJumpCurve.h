#pragma once

#include "world/coins/BorrowedCoins.h"
#include "world/track/TrackObject.h"

namespace dashmere {

// An arc of coins that follows the runner's jump at the speed of the moment.
class CoinJumpCurve final : public TrackBehaviour {
public:
    static void Describe(engine::Fields<CoinJumpCurve>& fields);

    // Spreads the coins evenly from take-off to landing.
    void PositionCoins(float speed);

    // The point of the jump between take-off (0) and landing (1).
    engine::PreciseVec3 CalcJumpCurve(float ratio, float speed) const;

    // Shifts the arc back by this share of the jump's length.
    float curveOffset = 0;
    float coinSpacing = 15;
    float beginRatio = 0;
    float endRatio = 1;
    bool superSneakers = false;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    float JumpHeight() const;
    float JumpLength(float speed) const;

    BorrowedCoins coins;
    int activation = 0;
};

}  // namespace dashmere
