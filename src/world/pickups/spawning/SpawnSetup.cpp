/*
 * Places copies of one prefab on the points it is offered, spaced by the runner's travel time, and
 * keeps the copies for reuse. CheckSpawn asks CalculateSpawn whether one is due and
 * InstatiateSpawn puts it there, while RemovePoint takes it back through Park. A copy is either
 * placed or parked, and changes parent along with its list. Initialize has to come first, as it
 * sets both parents.
 */
#include "world/pickups/spawning/SpawnSetup.h"

#include <algorithm>
#include <utility>

#include "core/Game.h"
#include "core/SpeedRamp.h"
#include "engine/base/maths/Random.h"
#include "world/pickups/PickupVisuals.h"

namespace dashmere {
namespace {

// A copy counts as standing at a point within this distance.
constexpr double SAME_PLACE = 0.01;

bool Contains(const SpawnSetup::Points& points, const engine::Ref<engine::Object>& point) {
    return std::ranges::find(points, point) != points.end();
}

}  // namespace

void SpawnSetup::Describe(engine::Fields<SpawnSetup>& fields) {
    fields.Required("prefab", &SpawnSetup::prefab);
    fields.Required("SPAWN_MINIMUM_TIME", &SpawnSetup::SPAWN_MINIMUM_TIME);
    fields.Required("SPAWN_MAXIMUM_TIME", &SpawnSetup::SPAWN_MAXIMUM_TIME);
    fields.Required("SPAWN_PROBABILTY", &SpawnSetup::SPAWN_PROBABILTY);
    fields.Optional("SPAWN_PREFAB_TYPE", &SpawnSetup::SPAWN_PREFAB_TYPE);
    fields.Optional("canSpawn", &SpawnSetup::canSpawn);
}

void SpawnSetup::Initialize(engine::Ref<engine::Object> activeRoot, engine::Ref<engine::Object> inactiveRoot) {
    _activeObjectsRoot = std::move(activeRoot);
    _inactiveObjectsRoot = std::move(inactiveRoot);
}

bool SpawnSetup::CheckSpawn(const engine::Ref<engine::Object>& point, const Points& activePoints, Points& usedPoints) {
    const double z = point->precisePosition().z;
    if (Contains(usedPoints, point) || !CalculateSpawn(z)) return false;

    const bool isBehindACopy =
        std::ranges::any_of(_activePrefabs, [z](const auto& copy) { return copy->precisePosition().z > z; });
    InstatiateSpawn(point, usedPoints);
    if (!isBehindACopy) return true;

    // The points have come out of order: start afresh on those that are still free.
    for (const auto& copy : std::exchange(_activePrefabs, {})) Park(copy);
    // A free point gets its copy here with no test of distance or chance. usedPoints grows on the
    // way, so a point listed twice is still filled once.
    for (const auto& other : activePoints) {
        if (!Contains(usedPoints, other)) InstatiateSpawn(other, usedPoints);
    }
    return true;
}

bool SpawnSetup::CalculateSpawn(double z) const {
    const Game& game = Game::Instance();
    const float speed = game.currentSpeed > 0 ? game.currentSpeed : game.ramp->baseSpeed();
    // At speed 100, with times of 5 and 10 seconds and the last copy at 2000, a point below 2500
    // is refused, one beyond 3000 is taken, and one between them is left to chance.
    if (z < lastSpawnPosition + speed * SPAWN_MINIMUM_TIME) return false;
    return z > lastSpawnPosition + speed * SPAWN_MAXIMUM_TIME || engine::Random::Value() <= SPAWN_PROBABILTY;
}

void SpawnSetup::InstatiateSpawn(const engine::Ref<engine::Object>& point, Points& usedPoints) {
    // Parked copies are reused, the longest parked first, and a new one is made only when none is
    // left.
    if (_inActivePrefabs.empty()) _inActivePrefabs.push_back(prefab->Instantiate(_inactiveObjectsRoot));
    const engine::Ref<engine::Object> copy = _inActivePrefabs.front();
    _inActivePrefabs.pop_front();

    copy->SetParent(_activeObjectsRoot);
    copy->SetPrecisePosition(point->precisePosition());
    copy->SetRotation(point->rotation());
    copy->GetComponent<PickupController>()->Activate();
    _activePrefabs.push_back(copy);
    usedPoints.push_back(point);
    lastSpawnPosition = point->precisePosition().z;
}

void SpawnSetup::RemovePoint(const engine::Object& point) {
    const auto copy = std::ranges::find_if(_activePrefabs, [&](const auto& placed) {
        return glm::distance(placed->precisePosition(), point.precisePosition()) < SAME_PLACE;
    });
    if (copy == _activePrefabs.end()) return;
    // Parked before the erase, after which the iterator is no longer valid.
    Park(*copy);
    _activePrefabs.erase(copy);
}

void SpawnSetup::Park(const engine::Ref<engine::Object>& copy) {
    copy->GetComponent<PickupController>()->Deactivate();
    copy->SetParent(_inactiveObjectsRoot);
    _inActivePrefabs.push_back(copy);
}

}  // namespace dashmere
