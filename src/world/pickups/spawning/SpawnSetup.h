#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/content/Fields.h"

namespace dashmere {

// One kind of event pickup: when it is due, and its copies.
class SpawnSetup {
public:
    ENGINE_NESTED_ENUM(SpawnPrefabType, HuntToken, SuperMysteryBox, None);
    using Points = std::vector<engine::Ref<engine::Object>>;

    static void Describe(engine::Fields<SpawnSetup>& fields);

    // The parents of its placed and its parked copies.
    void Initialize(engine::Ref<engine::Object> activeRoot, engine::Ref<engine::Object> inactiveRoot);

    // Places a copy at the point if one is due, and says whether it did.
    bool CheckSpawn(const engine::Ref<engine::Object>& point, const Points& activePoints, Points& usedPoints);

    // Takes back the copy at that point, if there is one.
    void RemovePoint(const engine::Object& point);

    SpawnPrefabType SPAWN_PREFAB_TYPE = SpawnPrefabType::None;
    bool canSpawn = true;
    double lastSpawnPosition = 0;

private:
    bool CalculateSpawn(double z) const;
    void InstatiateSpawn(const engine::Ref<engine::Object>& point, Points& usedPoints);
    void Park(const engine::Ref<engine::Object>& copy);

    engine::Ref<engine::Object> prefab;

    // Seconds at the current speed between two placements, at least and at most, and a point's chance in between.
    float SPAWN_MINIMUM_TIME = 0;
    float SPAWN_MAXIMUM_TIME = 0;
    float SPAWN_PROBABILTY = 0;

    std::vector<engine::Ref<engine::Object>> _activePrefabs;
    std::deque<engine::Ref<engine::Object>> _inActivePrefabs;
    engine::Ref<engine::Object> _activeObjectsRoot;
    engine::Ref<engine::Object> _inactiveObjectsRoot;
};

}  // namespace dashmere
