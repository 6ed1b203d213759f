#pragma once

#include <vector>

#include "engine/base/maths/Random.h"
#include "profile/catalogues/PowerupType.h"
#include "world/pickups/spawning/SpawnPoint.h"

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
        // Its weight and spacing come from that row of the upgrade table.
        PickupType(engine::Ref<engine::Object> SpawnPoint::*member, PowerupType row);

        engine::Ref<engine::Object> SpawnPoint::*object;
        int spawnProbability;
        float spawnDistanceMin;

        // This kind may appear again beyond here.
        double spawnZ = 0;
    };

    // The settings may make another kind of the event that runs, with nothing to announce, so each draw looks again.
    void EnableMysteryPowerup();
    void UpdateLetterWeight();

    // Null for none.
    const PickupType* Draw(double z);

    PickupType dailyLetter{&SpawnPoint::dailyLetter, PowerupType::letters};
    PickupType doubleScoreMultiplier{&SpawnPoint::doubleScoreMultiplier, PowerupType::doubleMultiplier};
    PickupType jetpackPickup{&SpawnPoint::jetpackPickup, PowerupType::jetpack};
    PickupType jumpBooster{&SpawnPoint::jumpBooster, PowerupType::supersneakers};
    PickupType magnetBooster{&SpawnPoint::magnetBooster, PowerupType::coinmagnet};
    PickupType saveMeToken{&SpawnPoint::saveMeToken, PowerupType::saveMeToken};
    PickupType mysteryBox{&SpawnPoint::mysteryBox, PowerupType::mysterybox};
    PickupType mysteryPowerup{&SpawnPoint::mysteryPowerup, PowerupType::mysteryPowerup};

    // The kinds that take part in the draw. The mystery power-up joins them during its event.
    std::vector<PickupType*> pickups{&dailyLetter,   &doubleScoreMultiplier, &jetpackPickup, &jumpBooster,
                                     &magnetBooster, &saveMeToken,           &mysteryBox};

    // Any pickup may appear beyond here.
    double spawnZ = 0;
    float spawnSpacing = 0;
    engine::RandomGenerator randomGen;
};

}  // namespace dashmere
