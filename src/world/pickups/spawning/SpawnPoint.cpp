/*
 * Chooses what appears at a place on the track. An ordinary point leaves the choice to the
 * SpawnPointManager, while an egg point decides by itself from the running time, chance and the
 * state of the weekly hunt. A chosen egg is added to the objects to visit; otherwise it is
 * switched off.
 */
#include "world/pickups/spawning/SpawnPoint.h"

#include "core/Game.h"
#include "engine/base/Services.h"
#include "engine/base/maths/Random.h"
#include "profile/ports/WeeklyHunt.h"
#include "world/pickups/spawning/SpawnPointManager.h"

namespace dashmere {
namespace {

// Shared by all egg points, so an egg at one point holds back the others.
struct EggClock {
    double lastSpawn = 0;
};

}  // namespace

ENGINE_COMPONENT(SpawnPoint);
ENGINE_COMPONENT(SpawnPointEgg);

void SpawnPoint::Describe(engine::Fields<SpawnPoint>& fields) {
    fields.Required("dailyLetter", &SpawnPoint::dailyLetter);
    fields.Required("doubleScoreMultiplier", &SpawnPoint::doubleScoreMultiplier);
    fields.Required("jetpackPickup", &SpawnPoint::jetpackPickup);
    fields.Required("jumpBooster", &SpawnPoint::jumpBooster);
    fields.Required("magnetBooster", &SpawnPoint::magnetBooster);
    fields.Required("mysteryBox", &SpawnPoint::mysteryBox);
    fields.Required("saveMeToken", &SpawnPoint::saveMeToken);
    fields.Required("mysteryPowerup", &SpawnPoint::mysteryPowerup);
}

void SpawnPoint::PerformSelection(Objects& objectsToVisit) {
    SpawnPointManager::Instance().PerformSelection(*this, objectsToVisit);
}

void SpawnPointEgg::Describe(engine::Fields<SpawnPointEgg>& fields) {
    fields.Required("easterEgg", &SpawnPointEgg::easterEgg);
}

void SpawnPointEgg::PerformSelection(Objects& objectsToVisit) {
    double& lastSpawn = engine::Service<EggClock>().lastSpawn;
    const double now = Game::Instance().ElapsedGameTime();
    // After an egg at 100 seconds, points before 105 get none, points up to 340 have a 6 percent
    // chance each, and later ones are due for certain. The chance is drawn for each point, not
    // each second.
    const bool isDue = now >= lastSpawn + SPAWN_MINIMUM_TIME &&
                       (now > lastSpawn + SPAWN_MAXIMUM_TIME || engine::Random::Value() <= SPAWN_PROBABILTY);
    // With no hunt period active the clock is left alone, so the wait keeps counting from the last
    // egg that was really chosen.
    if (isDue && WeeklyHunt::Instance().IsAnyPeriodActive()) {
        objectsToVisit.push_back(easterEgg);
        lastSpawn = now;
    } else {
        easterEgg->SetActive(false);
    }
}

}  // namespace dashmere
