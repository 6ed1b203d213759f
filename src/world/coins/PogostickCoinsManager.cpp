/*
 * Borrows a coin for each lane and sets it at the track position for z, raised by height, until
 * ReleaseCoins hands the coins back.
 */
#include "world/coins/PogostickCoinsManager.h"

#include "world/track/Track.h"

namespace dashmere {

ENGINE_COMPONENT(PogostickCoinsManager);

void PogostickCoinsManager::placeRow(double z, float height) {
    const Track& track = Track::Instance();
    for (int lane = 0; lane < track.numberOfTracks; ++lane) {
        coins.Place(track.GetPosition(track.GetTrackX(lane), z) + engine::PreciseVec3(0, height, 0));
    }
}

}  // namespace dashmere
