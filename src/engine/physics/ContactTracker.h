#pragma once

#include <span>
#include <vector>

#include "engine/physics/ColliderGrid.h"

namespace engine {

// Remembers what one body touches, and works out what has changed along the way it has come.
class ContactTracker {
public:
    struct Contact {
        Ref<Collider> own;
        Ref<Collider> other;
        std::uint64_t ownTicket;
        std::uint64_t otherTicket;

        // Neither has stopped being live since, even for a moment.
        bool isCurrent() const;
        bool operator==(const Contact&) const = default;
    };

    struct Change {
        Contact contact;
        bool isEnter;
        // Where the body was.
        PreciseVec3 position;
    };

    // `way` ends where the body is now. `passive` is a collider of the body that is to touch nothing, or null.
    std::vector<Change> Follow(const Object& body, std::span<const PreciseVec3> way, const Collider* passive);

private:
    std::vector<Contact> _contacts;
};

}  // namespace engine
