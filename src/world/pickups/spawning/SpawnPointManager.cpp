/*
 * Settles, for one spawn point at a time, which kind of pickup stays on it. PerformSelection
 * refreshes the kinds that take part and the letter's weight, lets Draw pick a kind by the point's
 * z, then turns the losers off and hands the winner's object to the caller. Draw moves a shared
 * limit and one per kind forward, so it counts on points in rising z, and Restart sets the limits
 * back.
 */
#include "world/pickups/spawning/SpawnPointManager.h"

#include <algorithm>
#include <limits>

#include "core/Game.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/time/DateTime.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/PowerupType.h"
#include "profile/catalogues/Upgrades.h"
#include "profile/ports/SpecialEvents.h"
#include "profile/records/DZEventType.h"
#include "world/track/selection/Selector.h"

namespace dashmere {
namespace {

float UnitsIn(float meters) {
    return meters * Game::Instance().distancePerMeter;
}

}  // namespace

// The distance is turned into units once, here, while Restart converts the shared ones afresh.
SpawnPointManager::PickupType::PickupType(engine::Ref<engine::Object> SpawnPoint::*member, PowerupType row)
    : object(member),
      spawnProbability(Upgrades::upgrades.at(row).spawnProbability),
      spawnDistanceMin(UnitsIn(static_cast<float>(Upgrades::upgrades.at(row).minimumMeters))) {}

SpawnPointManager::SpawnPointManager() : randomGen(engine::Random::Generator().Next()) {}

SpawnPointManager& SpawnPointManager::Instance() {
    return engine::Service<SpawnPointManager>();
}

void SpawnPointManager::EnableMysteryPowerup() {
    // Taken out first, so that repeated calls never list it twice and double its weight.
    std::erase(pickups, &mysteryPowerup);
    if (SpecialEvents::Instance().ActiveEventType() == DZEventType::MysteryPowerup) pickups.push_back(&mysteryPowerup);
}

void SpawnPointManager::Restart() {
    EnableMysteryPowerup();
    spawnZ = UnitsIn(Upgrades::UPGRADE_FIRST_SPAWN_METERS);
    spawnSpacing = UnitsIn(Upgrades::UPGRADE_SPAWN_SPACING_METERS);
    for (PickupType* kind : pickups) kind->spawnZ = std::numeric_limits<double>::lowest();
}

void SpawnPointManager::PerformSelection(const SpawnPoint& point, Selector::Objects& objectsToVisit) {
    EnableMysteryPowerup();
    UpdateLetterWeight();
    const PickupType* chosen = Draw(point.object().precisePosition().z);
    for (const PickupType* kind : pickups) {
        if (kind != chosen) (point.*kind->object)->SetActive(false);
    }

    // It may still be on from when its event ran.
    if (chosen != &mysteryPowerup) point.mysteryPowerup->SetActive(false);
    if (chosen) objectsToVisit.push_back(point.*chosen->object);
}

void SpawnPointManager::UpdateLetterWeight() {
    const PlayerInfo& player = PlayerInfo::Instance();
    const bool isLetterMissing = player.GetNewDailyLetter() != 0;
    const bool hasTime = player.dailyWordTimeLeft() > engine::TimeSpan();
    // The weight still stands from the last call and is cleared below, so this logs once.
    if (isLetterMissing && !hasTime && dailyLetter.spawnProbability != 0) {
        engine::Log::Info("time ran out sorry, no more letters for you");
    }
    dailyLetter.spawnProbability = isLetterMissing && hasTime ? Upgrades::SPAWNRATE_FOR_LETTERS : 0;
}

const SpawnPointManager::PickupType* SpawnPointManager::Draw(double z) {
    if (spawnZ >= z) return nullptr;

    std::vector<PickupType*> candidates;
    std::ranges::copy_if(pickups, std::back_inserter(candidates),
                         [z](const PickupType* kind) { return kind->spawnZ < z; });
    if (candidates.empty()) return nullptr;
    // Moved on before the ticket is drawn, so the spacing is used up even if nothing wins.
    spawnZ = z + spawnSpacing;

    int total = 0;
    for (const PickupType* kind : candidates) total += kind->spawnProbability;
    // With weights 10, 30 and 60, a ticket of 25 leaves 15 after the first kind and -15 after the
    // second, which wins. A weight of 0 never brings the ticket below 0.
    int ticket = randomGen.Range(0, total);
    for (PickupType* kind : candidates) {
        ticket -= kind->spawnProbability;
        if (ticket >= 0) continue;
        kind->spawnZ = z + kind->spawnDistanceMin;
        return kind;
    }
    return nullptr;
}

}  // namespace dashmere
