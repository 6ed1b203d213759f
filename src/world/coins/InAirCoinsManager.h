#pragma once

#include "engine/animation/KeyframeCurve.h"
#include "engine/scene/Component.h"
#include "world/coins/BorrowedCoins.h"

namespace dashmere {

// Lays the jetpack's trail of coins, which wanders from lane to lane.
class InAirCoinsManager final : public engine::Component {
public:
    static void Describe(engine::Fields<InAirCoinsManager>& fields);

    // One coin is placed in each frame.
    void Spawn(double startZ, float length, float height);

    // Ends the placing too.
    void ReleaseCoins();

private:
    // The trail's x by distance from its start.
    engine::KeyframeCurve DrawPath(float length) const;
    engine::Routine PlaceCoins(engine::KeyframeCurve path, double startZ, float length, float height);

    float stayInTrackDistance = 60;
    float coinDistance = 30;
    BorrowedCoins coins;
};

}  // namespace dashmere
