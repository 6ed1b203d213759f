/*
 * Lends coin objects and takes them back, making a new one from the prefab only when none is idle.
 * Coins are lent from the front of the queue and come back at the end. While the pool is enabled,
 * a routine deletes idle coins from that end at intervals; coins on loan are not in the queue, so
 * it cannot touch them.
 */
#include "world/coins/CoinPool.h"

#include "engine/scene/Scene.h"
#include "world/pickups/PickupRotate.h"
#include "world/track/TrackObject.h"

namespace dashmere {

ENGINE_COMPONENT(CoinPool);

CoinPool& CoinPool::Instance() {
    return *engine::SceneInstance<CoinPool>();
}

void CoinPool::Describe(engine::Fields<CoinPool>& fields) {
    fields.Required("coinPrefab", &CoinPool::coinPrefab);
    fields.Optional("numDeletedPerCleanup", &CoinPool::numDeletedPerCleanup);
    fields.Optional("cleanupIntervalInSeconds", &CoinPool::cleanupIntervalInSeconds);
    fields.Optional("spawnPoint", &CoinPool::spawnPoint);
}

void CoinPool::OnCreate() {
    for (const auto& child : object().children()) {
        // Children that already carry a TrackObject start out as idle coins.
        if (child->GetComponent<TrackObject>()) coins.push_back(child);
    }
}

void CoinPool::OnEnable() {
    Start(CleanUp());
}

void CoinPool::Update() {
    for (const auto& pickup : activeRotatePickups) pickup->PhasedRotate();
}

engine::Ref<engine::Object> CoinPool::GetCoin() {
    engine::Ref<engine::Object> coin;
    if (coins.empty()) {
        coin = coinPrefab->Instantiate(spawnPoint, engine::NO_ROTATION);
        coin->SetParent(object());
    } else {
        coin = std::move(coins.front());
        coins.pop_front();
    }
    coin->SetActive(true);
    return coin;
}

void CoinPool::Put(const engine::Ref<engine::Object>& coin) {
    const engine::PreciseVec3 position = coin->precisePosition();
    coin->SetParent(object());
    // Only the height changes: with the default spawnPoint, a coin returned at (5, 2, 300) waits
    // at (5, -1000, 300).
    coin->SetPrecisePosition({position.x, spawnPoint.y, position.z});
    coins.push_back(coin);
}

engine::Routine CoinPool::CleanUp() {
    while (true) {
        // Spreads the deletions out: ten idle coins go as 4, 4 and 2 in three passes at the
        // default, if none is lent or returned meanwhile. The first pass comes before the first
        // wait.
        for (int deleted = 0; deleted < numDeletedPerCleanup && !coins.empty(); ++deleted) {
            coins.back()->Destroy();
            coins.pop_back();
        }
        co_await engine::Seconds(cleanupIntervalInSeconds);
    }
}

}  // namespace dashmere
