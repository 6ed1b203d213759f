#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "world/pickups/SpawnPoint.h"

namespace dashmere {

// Decides which spawn points get a pickup, and draws its kind.
class SpawnPointManager final : public engine::Tracked {
public:
    SpawnPointManager();
    static SpawnPointManager& Instance();

    void Restart();
    void PerformSelection(const SpawnPoint& point, Selector::Objects& objectsToVisit);

private:
    struct PickupType {
        engine::Ref<engine::Object> SpawnPoint::*object;
        int spawnProbability;
        float spawnDistanceMin;

        // This kind may appear again beyond here.
        double spawnZ = 0;
    };

    void EnableMysteryPowerup();
    void UpdateLetterWeight();

    // Null for none.
    const PickupType* Draw(double z);

    PickupType dailyLetter;
    PickupType doubleScoreMultiplier;
    PickupType jetpackPickup;
    PickupType jumpBooster;
    PickupType magnetBooster;
    PickupType saveMeToken;
    PickupType mysteryBox;
    PickupType mysteryPowerup;

    // The kinds that take part in the draw.
    std::vector<PickupType*> pickups;

    // Any pickup may appear beyond here.
    double spawnZ = 0;
    float spawnSpacing = 0;
    engine::RandomGenerator randomGen;
};

}  // namespace dashmere
