/*
 * Switches a chunk's objects on over several frames. A breadth-first survey runs the selectors
 * first and parts what it reaches into ordinary objects and spawn points. The routine then
 * activates the sorted ordinary objects in batches, and the spawn points choose only after the
 * last batch.
 */
#include "world/track/selection/SelectionPass.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/Layers.h"
#include "world/track/selection/Randomizers.h"
#include "world/track/selection/Selector.h"

namespace dashmere {
namespace {

struct Visit {
    engine::Ref<engine::Object> object;
    bool isScenery;
    double z;
};

struct Survey {
    std::vector<Visit> visited;
    std::vector<Visit> spawnPoints;
};

// Walks the chunk breadth first, going only where its selectors say.
Survey SurveyChunk(const engine::Ref<engine::Object>& chunk) {
    Survey survey;
    const int sceneryLayer = Layers::Instance().KeepOnHoverboard;
    Selector::Objects queue{chunk};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        // A copy, since the steps below append to the queue and may move its storage.
        const engine::Ref<engine::Object> object = queue[next];
        const Visit visit{object, object->layer() == sceneryLayer, object->precisePosition().z};
        const engine::Ref<Selector> selector = object->GetComponent<Selector>();
        if (selector && selector->isSpawnPoint()) {
            survey.spawnPoints.push_back(visit);
            continue;
        }

        if (const auto offset = object->GetComponent<RandomizeOffset>()) offset->ChooseRandomOffset();
        survey.visited.push_back(visit);
        if (selector) {
            selector->PerformSelection(queue);
        } else {
            std::ranges::move(object->children(), std::back_inserter(queue));
        }
    }
    // False sorts before true, so scenery at z 90 precedes anything else at z 10. Equal entries
    // keep the order of the walk.
    std::ranges::stable_sort(survey.visited, {},
                             [](const Visit& visit) { return std::pair(!visit.isScenery, visit.z); });
    std::ranges::stable_sort(survey.spawnPoints, {}, &Visit::z);
    return survey;
}

void Spawn(const std::vector<Visit>& spawnPoints) {
    Selector::Objects chosen;
    for (const Visit& point : spawnPoints) point.object->GetComponent<Selector>()->PerformSelection(chosen);
    for (const auto& object : chosen) object->SetActive(true);
}

}  // namespace

engine::Routine PerformRecursiveSelection(engine::Ref<engine::Object> chunk, int objectsPerFrame) {
    const Survey survey = SurveyChunk(chunk);
    int handled = 0;
    for (const Visit& visit : survey.visited) {
        // Frames pass between batches, so an object may be gone since the survey.
        if (visit.object) visit.object->SetActive(true);
        // With 3 per frame it pauses after the third, sixth and ninth object. Zero is not allowed,
        // as it divides.
        if (++handled % objectsPerFrame == 0) co_await engine::NextFrame();
    }
    Spawn(survey.spawnPoints);
}

}  // namespace dashmere
