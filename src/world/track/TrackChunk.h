#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace dashmere {

class TrackObject;

// One authored stretch of track. It is never made or destroyed in play, only moved ahead and used again.
class TrackChunk final : public engine::Component {
public:
    // After its contents, which set themselves up before its selectors switch them off.
    static constexpr int CREATION_ORDER = 100;

    // A place that the tutorial goes back to.
    struct TrackCheckPoint {
        static void Describe(engine::Fields<TrackCheckPoint>& fields);

        int TrackNumber = 0;
        float Z = 0;
    };

    static void Describe(engine::Fields<TrackChunk>& fields);

    // The chunk's track objects, nearest first.
    const std::vector<engine::Ref<TrackObject>>& SortedObjects();
    void Deactivate();

    // Sinks the obstacles that start before `maxZ` out of the way, until they are restored.
    void DeactivateObstacles(double maxZ);
    void RestoreHiddenObstacles();

    float GetLastCheckPoint(double characterZ) const;

    // Whether its window marks it as one that is laid only under flights.
    bool isForFlight() const;

    float zSize = 40;

    // Its weight in the draw, while the end of the track is inside its window.
    int probability = 1;
    float zMinimum = 0;
    bool zMaximumActive = false;
    float zMaximum = 0;

    std::vector<TrackCheckPoint> CheckPoints;
    bool isTutorial = false;
    bool isMegaheadstart = false;

private:
    struct HiddenObstacle {
        engine::Ref<engine::Object> obstacle;
        engine::Vec3 localPosition;
    };

    void OnCreate() override;
    void HideObstaclesUnder(const engine::Object& parent, double maxZ);
    void Hide(engine::Object& obstacle);

    std::vector<engine::Ref<TrackObject>> objects;
    std::vector<HiddenObstacle> hiddenObstacles;
};

}  // namespace dashmere
