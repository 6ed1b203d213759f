/*
 * Spreads collider switching over frames. Enqueue starts a Drain when a queue stops being empty,
 * and Drain takes dequeueBatchSize colliders per frame, while Flush empties both queues at once.
 */
#include "world/scenery/ColliderQueues.h"

#include "engine/physics/Collider.h"

namespace dashmere {

ENGINE_COMPONENT(ColliderQueues);

void ColliderQueues::Describe(engine::Fields<ColliderQueues>& fields) {
    fields.Optional("dequeueBatchSize", &ColliderQueues::dequeueBatchSize);
}

void ColliderQueues::Enqueue(Queue& queue, engine::Collider& collider) {
    queue.waiting.emplace_back(collider);
    ++queue.queued;
    if (queue.waiting.size() == 1) Start(Drain(&queue));
}

void ColliderQueues::Flush() {
    for (Queue* queue : {&activationQueue, &deactivationQueue}) {
        while (!queue->waiting.empty()) SwitchNext(*queue);
    }
}

engine::Routine ColliderQueues::Drain(Queue* queue) const {
    for (int taken = 0; !queue->waiting.empty();) {
        SwitchNext(*queue);
        // With a batch of 5, twelve waiting colliders go as 5, 5 and 2 over three frames.
        if (++taken % dequeueBatchSize == 0) co_await engine::NextFrame();
    }
}

void ColliderQueues::SwitchNext(Queue& queue) {
    const engine::Ref<engine::Collider> collider = queue.waiting.front();
    queue.waiting.pop_front();
    // A collider may be gone by its turn. It still counts as switched, so queued minus switched
    // equals the number waiting.
    if (collider) collider->SetEnabled(queue.enables);
    ++queue.switched;
}

}  // namespace dashmere
