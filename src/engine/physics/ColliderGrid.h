#pragma once

#include <unordered_map>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// The live colliders, sorted into slices along z, the one axis on which the world is long. A collider is measured
// again only after it has changed, and only when somebody asks.
class ColliderGrid {
public:
    struct Entry {
        Ref<Collider> collider;
        Shape shape;
        // Tells this spell of being live from the collider's others. Later spells have higher numbers.
        std::uint64_t ticket = 0;
    };

    static ColliderGrid& Instance();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void MarkChanged(const Collider& collider);

    // 0 for a collider that is not live.
    std::uint64_t TicketOf(const Collider* collider) const;

    // Those whose bounds reach into the box, in the order they became live.
    std::vector<Entry> Within(PreciseVec3 min, PreciseVec3 max);

private:
    struct Record : Entry {
        bool hasChanged = false;
        // The slices that list it; none at first.
        int firstSlice = 0;
        int lastSlice = -1;
    };

    void CatchUp();
    void Relist(Record& record, int firstSlice, int lastSlice);

    std::unordered_map<const Collider*, Record> _records;
    std::unordered_map<int, std::vector<const Record*>> _slices;
    std::vector<const Collider*> _changed;
    std::uint64_t _lastTicket = 0;
};

}  // namespace engine
