/*
 * Offers each newly laid pickup point to the spawn setups, which decide whether to place something
 * there. Points arrive through AddPoint and leave through RemovePoint as their chunks come and go.
 * Apart from that, CheckSpawns refreshes which setups may spawn, prompted by settings, events, the
 * hunt and the return from a pause. The lists of active and used points are shared by all setups.
 */
#include "world/pickups/spawning/PickupManager.h"

#include <algorithm>

#include "common/Utils.h"
#include "core/Game.h"
#include "core/character/Character.h"
#include "profile/OnlineSettings.h"
#include "profile/ports/SpecialEvents.h"
#include "profile/ports/WeeklyHunt.h"
#include "profile/records/DZEventType.h"

namespace dashmere {

ENGINE_COMPONENT(PickupManager);
ENGINE_COMPONENT(PickupPoint);

PickupManager& PickupManager::Instance() {
    return Utils::FindInstance<PickupManager>();
}

void PickupManager::Describe(engine::Fields<PickupManager>& fields) {
    fields.Required("spawnSetups", &PickupManager::spawnSetups);
    fields.Optional("_minSpawnDistance", &PickupManager::_minSpawnDistance);
    fields.Optional("_debug", &PickupManager::_debug);
}

void PickupManager::OnCreate() {
    const engine::Ref<engine::Object> activeObjects = engine::Object::Create("ActiveObjects", object());
    const engine::Ref<engine::Object> inactiveObjects = engine::Object::Create("InactiveObjects", object());
    // All setups share these two parents, which must exist before any setup is initialized.
    for (SpawnSetup& setup : spawnSetups) setup.Initialize(activeObjects, inactiveObjects);

    Game::Instance().OnGameStarted.Add(this, &PickupManager::OnGameStarted);
    // Sets the flags once now, since the events below report only later changes.
    CheckSpawns();
    OnlineSettings::Instance().OnFinishedDownloading.Add(this, &PickupManager::CheckSpawns);
    SpecialEvents::Instance().OnEventStarted.Add(this, &PickupManager::CheckSpawns);
    SpecialEvents::Instance().OnEventFinished.Add(this, &PickupManager::CheckSpawns);
}

void PickupManager::OnEnable() {
    // Paired with the removal in OnDisable, so that enabling again does not subscribe twice.
    WeeklyHunt::Instance().ItemCountUpdated.Add(this, &PickupManager::CheckSpawns);
}

void PickupManager::OnDisable() {
    WeeklyHunt::Instance().ItemCountUpdated.RemoveAll(this);
}

void PickupManager::OnApplicationPause(bool paused) {
    // An event may have begun or ended while the game was paused.
    if (!paused) CheckSpawns();
}

void PickupManager::OnGameStarted() {
    // Positions from the last run would otherwise count against the new one.
    for (SpawnSetup& setup : spawnSetups) setup.lastSpawnPosition = 0;
}

void PickupManager::CheckSpawns() {
    for (SpawnSetup& setup : spawnSetups) {
        // Setups of any other type keep the canSpawn they already have.
        if (setup.SPAWN_PREFAB_TYPE == SpawnSetup::SpawnPrefabType::SuperMysteryBox) {
            setup.canSpawn = SpecialEvents::Instance().ActiveEventType() == DZEventType::SuperMysteryBox;
        } else if (setup.SPAWN_PREFAB_TYPE == SpawnSetup::SpawnPrefabType::HuntToken) {
            setup.canSpawn = WeeklyHunt::Instance().IsAnyPeriodActive();
        }
    }
}

void PickupManager::AddPoint(const engine::Ref<engine::Object>& point) {
    // Listed before the distance test, so setups also see the points that are too near to use. A
    // point added twice is listed once.
    if (std::ranges::find(_activePickupPoints, point) == _activePickupPoints.end())
        _activePickupPoints.push_back(point);
    // With the runner at 100 and a minimum of 50, a point at 150 is passed over and one at 151
    // goes on.
    if (point->precisePosition().z <= Character::Instance().z + _minSpawnDistance) return;

    for (SpawnSetup& setup : spawnSetups) {
        // Setups are asked in list order and the first to accept ends the search, so a point
        // serves one setup at most and earlier setups have priority. Debug mode skips only the
        // canSpawn flag, not the setup's own check.
        if ((setup.canSpawn || _debug) && setup.CheckSpawn(point, _activePickupPoints, _usedPickupPoints)) return;
    }
}

void PickupManager::RemovePoint(const engine::Ref<engine::Object>& point) {
    // The point must leave both lists and every setup, or a chunk laid again would find its point
    // still marked as used.
    std::erase(_activePickupPoints, point);
    std::erase(_usedPickupPoints, point);
    for (SpawnSetup& setup : spawnSetups) setup.RemovePoint(*point);
}

}  // namespace dashmere
