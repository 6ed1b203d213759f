#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"

namespace dashmere {

class PickupRotate;

// Lends coins to the track and the flights. It grows on demand and shrinks while coins lie idle.
class CoinPool final : public engine::Component {
public:
    static CoinPool& Instance();
    static void Describe(engine::Fields<CoinPool>& fields);

    // The caller places and activates it.
    engine::Ref<engine::Object> GetCoin();
    void Put(const engine::Ref<engine::Object>& coin);

    // All are spun from the pool's one update.
    std::vector<engine::Ref<PickupRotate>> activeRotatePickups;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void Update() override;

    engine::Routine CleanUp();

    engine::Ref<engine::Object> coinPrefab;
    int numDeletedPerCleanup = 4;
    float cleanupIntervalInSeconds = 5;
    engine::Vec3 spawnPoint{0, -1000, 0};

    // The idle ones, oldest first.
    std::deque<engine::Ref<engine::Object>> coins;
};

}  // namespace dashmere
