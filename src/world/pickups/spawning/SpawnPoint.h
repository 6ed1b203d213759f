#pragma once

#include "world/track/selection/Selector.h"

namespace dashmere {

// A place for a power-up. It holds one of every kind, and the `SpawnPointManager` says which, if any, appears.
class SpawnPoint final : public Selector {
public:
    static void Describe(engine::Fields<SpawnPoint>& fields);

    void PerformSelection(Objects& objectsToVisit) override;
    bool isSpawnPoint() const override { return true; }

    engine::Ref<engine::Object> dailyLetter;
    engine::Ref<engine::Object> doubleScoreMultiplier;
    engine::Ref<engine::Object> jetpackPickup;
    engine::Ref<engine::Object> jumpBooster;
    engine::Ref<engine::Object> magnetBooster;
    engine::Ref<engine::Object> mysteryBox;
    engine::Ref<engine::Object> saveMeToken;
    engine::Ref<engine::Object> mysteryPowerup;
};

// A place for the weekly hunt's item, which turns up now and then.
class SpawnPointEgg final : public Selector {
public:
    // Seconds of running between two items, at least and at most, and a point's chance in between.
    static constexpr float SPAWN_MINIMUM_TIME = 5;
    static constexpr float SPAWN_MAXIMUM_TIME = 240;
    static constexpr float SPAWN_PROBABILTY = 0.06f;

    static void Describe(engine::Fields<SpawnPointEgg>& fields);

    void PerformSelection(Objects& objectsToVisit) override;
    bool isSpawnPoint() const override { return true; }

private:
    engine::Ref<engine::Object> easterEgg;
};

}  // namespace dashmere
