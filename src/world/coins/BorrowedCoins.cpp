/*
 * Keeps a list of the pooled coins that Place hands out, so that Return can deactivate each one
 * before the pool gets it back. The list is then cleared, so a second Return does nothing.
 */
#include "world/coins/BorrowedCoins.h"

#include "world/coins/CoinPool.h"
#include "world/track/TrackObject.h"

namespace dashmere {

void BorrowedCoins::Place(engine::PreciseVec3 position, const engine::Ref<engine::Object>& parent) {
    const engine::Ref<engine::Object> coin = CoinPool::Instance().GetCoin();
    if (parent) coin->SetParent(parent);
    coin->SetPrecisePosition(position);
    TrackObject::Of(*coin).Activate();
    _coins.push_back(coin);
}

void BorrowedCoins::Return() {
    for (const auto& coin : _coins) {
        TrackObject::Of(*coin).Deactivate();
        CoinPool::Instance().Put(coin);
    }
    _coins.clear();
}

}  // namespace dashmere
