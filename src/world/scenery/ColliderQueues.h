#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace dashmere {

// Switches colliders on and off a few at a time.
class ColliderQueues final : public engine::Component {
public:
    struct Queue {
        bool enables;
        std::deque<engine::Ref<engine::Collider>> waiting{};

        // How many have ever been queued, and how many switched.
        int queued = 0;
        int switched = 0;
    };

    static void Describe(engine::Fields<ColliderQueues>& fields);

    void Activate(engine::Collider& collider) { Enqueue(activationQueue, collider); }
    void Deactivate(engine::Collider& collider) { Enqueue(deactivationQueue, collider); }

    // Switches all that wait, now.
    void Flush();

    Queue activationQueue{true};
    Queue deactivationQueue{false};

private:
    void Enqueue(Queue& queue, engine::Collider& collider);
    engine::Routine Drain(Queue* queue) const;
    static void SwitchNext(Queue& queue);

    int dequeueBatchSize = 5;
};

}  // namespace dashmere
