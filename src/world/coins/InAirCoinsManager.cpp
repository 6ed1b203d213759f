/*
 * Draws a random path from lane to lane and lays coins along it at a given height. Spawn works out
 * the whole path first, then starts a routine that reads the path's x at even distances, one coin
 * per frame. The coins stay borrowed until ReleaseCoins.
 */
#include "world/coins/InAirCoinsManager.h"

#include <algorithm>

#include "engine/base/maths/Random.h"
#include "world/powerups/flight/Jetpack.h"
#include "world/track/Track.h"

namespace dashmere {

ENGINE_COMPONENT(InAirCoinsManager);

void InAirCoinsManager::Describe(engine::Fields<InAirCoinsManager>& fields) {
    fields.Optional("stayInTrackDistance", &InAirCoinsManager::stayInTrackDistance);
    fields.Optional("coinDistance", &InAirCoinsManager::coinDistance);
}

void InAirCoinsManager::Spawn(double startZ, float length, float height) {
    Start(PlaceCoins(DrawPath(length), startZ, length, height));
}

void InAirCoinsManager::ReleaseCoins() {
    // Stopped first, or a trail still being laid would go on borrowing coins after the return.
    StopAllRoutines();
    coins.Return();
}

engine::KeyframeCurve InAirCoinsManager::DrawPath(float length) const {
    const Track& track = Track::Instance();
    const float stride = stayInTrackDistance + Jetpack::Instance().characterChangeTrackLength;
    engine::KeyframeCurve path;
    int lane = 1;
    for (float distance = 0; distance < length; distance += stride) {
        // Two keys with the same x hold the lane, and the third ends the crossing. With 60 to stay
        // and 40 to cross they lie at 0, 60 and 100, and the next round starts at 100 with the x
        // just reached.
        path.AddKey({distance, track.GetTrackX(lane)});
        path.AddKey({distance + stayInTrackDistance, track.GetTrackX(lane)});
        // The clamp turns a step off the outermost lane into staying on it.
        lane = std::clamp(lane + engine::Random::Range(-1, 2), 0, track.numberOfTracks - 1);
        path.AddKey({distance + stride, track.GetTrackX(lane)});
    }
    return path;
}

// Takes the path by value, since the routine goes on running after Spawn has returned.
engine::Routine InAirCoinsManager::PlaceCoins(engine::KeyframeCurve path, double startZ, float length, float height) {
    for (float distance = 0; distance < length; distance += coinDistance) {
        coins.Place(Track::Instance().GetPosition(path.Evaluate(distance), startZ + distance) +
                    engine::PreciseVec3(0, height, 0));
        co_await engine::NextFrame();
    }
}

}  // namespace dashmere
