#pragma once

#include <vector>

#include "world/pickups/spawning/SpawnSetup.h"
#include "world/track/TrackObject.h"

namespace dashmere {

// Places the pickups of running events, hunt tokens and super mystery boxes, at the pickup points of laid chunks.
class PickupManager final : public engine::Component {
public:
    static PickupManager& Instance();
    static void Describe(engine::Fields<PickupManager>& fields);

    void AddPoint(const engine::Ref<engine::Object>& point);
    void RemovePoint(const engine::Ref<engine::Object>& point);

    // Looks again at which events are running.
    void CheckSpawns();

    void OnApplicationPause(bool paused) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameStarted();

    std::vector<SpawnSetup> spawnSetups;

    // Nothing is placed nearer to the runner than this.
    float _minSpawnDistance = 0;

    // Places every kind, whether its event runs or not.
    bool _debug = false;

    SpawnSetup::Points _activePickupPoints;
    SpawnSetup::Points _usedPickupPoints;
};

// A place in a chunk that the `PickupManager` may use.
class PickupPoint final : public TrackBehaviour {
private:
    void OnActivate() override { PickupManager::Instance().AddPoint(object()); }
    void OnDeactivate() override { PickupManager::Instance().RemovePoint(object()); }
};

}  // namespace dashmere
