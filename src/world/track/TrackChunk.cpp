/*
 * Carries one stretch of track through its reuse. On creation it joins one of the collection's
 * shared lists, where its window decides when it may be drawn. While it is laid, its contents can
 * be read in order along the track, and the obstacles up to a given z can be sunk far below it.
 * Sinking notes where each obstacle stood and restoring works from those notes, so the two belong
 * together.
 */
#include "world/track/TrackChunk.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "common/Layers.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "world/track/SnapObject.h"
#include "world/track/TrackChunkCollection.h"
#include "world/track/TrackObject.h"
#include "world/track/selection/Selector.h"

namespace dashmere {
namespace {

constexpr float HIDDEN_Y = -1000;

// Flight chunks have a window that no run ever enters.
constexpr float FLIGHT_WINDOW_START = 1'000'000;

// An obstacle starts at the near edge of its collider. One centred at z 100 and 30 deep starts at
// 85, so a limit of 90 hides it although its own position lies beyond.
double StartZ(const engine::Object& obstacle) {
    const engine::Ref<engine::Collider> collider = obstacle.GetComponent<engine::Collider>();
    return collider ? collider->bounds().min.z : obstacle.precisePosition().z;
}

}  // namespace

ENGINE_COMPONENT(TrackChunk);

void TrackChunk::TrackCheckPoint::Describe(engine::Fields<TrackCheckPoint>& fields) {
    fields.Optional("TrackNumber", &TrackCheckPoint::TrackNumber);
    fields.Required("Z", &TrackCheckPoint::Z);
}

void TrackChunk::Describe(engine::Fields<TrackChunk>& fields) {
    fields.Optional("zSize", &TrackChunk::zSize);
    fields.Optional("probability", &TrackChunk::probability);
    fields.Optional("zMinimum", &TrackChunk::zMinimum);
    fields.Optional("zMaximumActive", &TrackChunk::zMaximumActive);
    fields.Optional("zMaximum", &TrackChunk::zMaximum);
    fields.Optional("CheckPoints", &TrackChunk::CheckPoints);
    fields.Optional("isTutorial", &TrackChunk::isTutorial);
    fields.Optional("isMegaheadstart", &TrackChunk::isMegaheadstart);
}

void TrackChunk::OnCreate() {
    // Inactive ones are included, so that contents which a selector has switched off still receive
    // the chunk's signals.
    objects = object().GetComponentsInChildren<TrackObject>(engine::Inactive::Include);
    // A chunk without an upper limit gets an endless window; its default `zMaximum` of 0 would
    // close it from the start.
    if (!zMaximumActive) zMaximum = std::numeric_limits<float>::max();

    if (isMegaheadstart) {
        TrackChunkCollection::AddToHeadstartChunks(*this);
    } else {
        TrackChunkCollection::AddToChunks(*this);
    }
    for (const auto& selector : object().GetComponentsInChildren<Selector>(engine::Inactive::Include)) {
        selector->InitializeSelector();
    }
}

const std::vector<engine::Ref<TrackObject>>& TrackChunk::SortedObjects() {
    // Sorted anew at each call, because positions may have changed. The result is the member
    // itself, so a later call reorders what an earlier caller still holds.
    std::ranges::stable_sort(objects, {}, [](const auto& entry) { return entry->object().precisePosition().z; });
    return objects;
}

void TrackChunk::Deactivate() {
    for (const auto& entry : objects) entry->Deactivate();
}

void TrackChunk::DeactivateObstacles(double maxZ) {
    HideObstaclesUnder(object(), maxZ);
}

void TrackChunk::HideObstaclesUnder(const engine::Object& parent, double maxZ) {
    for (const auto& child : parent.children()) {
        // An object with a `SnapObject` is one obstacle and sinks as a whole, children included.
        // Anything else is a group to search further down.
        if (!child->GetComponent<SnapObject>()) {
            HideObstaclesUnder(*child, maxZ);
        } else if (StartZ(*child) < maxZ && child->layer() != Layers::Instance().KeepOnHoverboard) {
            Hide(*child);
        }
    }
}

void TrackChunk::Hide(engine::Object& obstacle) {
    // Just the first hiding is noted. Noting an obstacle that is already sunk would save
    // `HIDDEN_Y` as its place, and restoring would leave it down there.
    const bool isHidden = std::ranges::any_of(
        hiddenObstacles, [&](const HiddenObstacle& hidden) { return hidden.obstacle.get() == &obstacle; });
    if (!isHidden) hiddenObstacles.push_back({obstacle, obstacle.localPosition()});
    obstacle.SetLocalY(HIDDEN_Y);
}

void TrackChunk::RestoreHiddenObstacles() {
    for (const auto& [obstacle, localPosition] : hiddenObstacles) {
        if (obstacle) obstacle->SetLocalPosition(localPosition);
    }
    hiddenObstacles.clear();
}

// The points may be in any order: with 50, 200 and 120, a `characterZ` of 150 gives 120. No offset
// is applied, so `characterZ` must count from the same origin as the points. Without a point
// behind the runner the result is 0.
float TrackChunk::GetLastCheckPoint(double characterZ) const {
    std::optional<float> last;
    for (const TrackCheckPoint& point : CheckPoints) {
        if (point.Z <= characterZ && (!last || point.Z > *last)) last = point.Z;
    }
    if (!last) engine::Log::Info(" No checkpoint found in track chunk");
    return last.value_or(0);
}

// No z can be both above the minimum and below such a maximum. `zMaximumActive` must be set on
// these chunks, or `OnCreate` lifts the maximum and they no longer count as flight chunks.
bool TrackChunk::isForFlight() const {
    return zMaximum <= 0 && zMinimum >= FLIGHT_WINDOW_START;
}

}  // namespace dashmere
