/*
 * Turns the way a body has come into the touches that began and ended along it. Follow collects
 * the collider pairs that could meet anywhere on the way, marks those still touching from the last
 * call, then tries the body's shapes at sampled points and records every flip. Shapes are measured
 * where the body is now, so other positions are offsets from the way's last point, and the way
 * must hold at least one.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace engine {
namespace {

// The body is tested at least this often along its way, which is well under the width of its thinnest collider.
constexpr double SAMPLE_SPACING = 0.5;
// For each leg. One of 2000 units gets 1000 samples 2 apart instead of 4000.
constexpr double MOST_SAMPLES = 1000;

// Two colliders that may touch somewhere along the way.
struct Pairing {
    ContactTracker::Contact contact;
    Shape own;
    Shape other;
    bool isTouching;
};

// The way's start is left out, where the last frame ended, unless there is nothing else.
std::vector<PreciseVec3> Samples(std::span<const PreciseVec3> way) {
    std::vector<PreciseVec3> samples;
    for (std::size_t i = 1; i < way.size(); ++i) {
        // A leg of 1.2 gives ceil(2.4) = 3 samples, 0.4 apart, the last exactly on its end. A leg
        // of no length gives none.
        const double count = std::min(std::ceil(glm::distance(way[i - 1], way[i]) / SAMPLE_SPACING), MOST_SAMPLES);
        for (double step = 1; step <= count; ++step) samples.push_back(glm::mix(way[i - 1], way[i], step / count));
    }
    if (samples.empty()) samples.push_back(way.back());
    return samples;
}

std::vector<Pairing> FindPairings(const Object& body, std::span<const PreciseVec3> way, const Collider* passive) {
    PreciseVec3 least(0), most(0);
    for (const PreciseVec3& point : way) {
        // A body that came from z = 10 to z = 14 gets least.z = -4 and most.z = 0, which stretches
        // the search back over the way.
        least = glm::min(least, point - way.back());
        most = glm::max(most, point - way.back());
    }

    ColliderGrid& grid = ColliderGrid::Instance();
    std::vector<Pairing> pairings;
    for (const Ref<Collider>& own : body.GetComponentsInChildren<Collider>()) {
        if (!own->isLive() || own.get() == passive) continue;
        const Shape shape = own->shape();
        const PreciseVec3 extents = shape.extents();
        for (const auto& other : grid.Within(shape.center - extents + least, shape.center + extents + most)) {
            // Two solids make no contact: at least one of the pair must be a trigger.
            if (!(own->isTrigger || other.collider->isTrigger) || other.collider->object().IsInside(body)) continue;
            const ContactTracker::Contact contact{own, other.collider, grid.TicketOf(own.get()), other.ticket};
            pairings.push_back({contact, shape, other.shape, false});
        }
    }
    return pairings;
}

}  // namespace

bool ContactTracker::Contact::isCurrent() const {
    const ColliderGrid& grid = ColliderGrid::Instance();
    return grid.TicketOf(own.get()) == ownTicket && grid.TicketOf(other.get()) == otherTicket;
}

std::vector<ContactTracker::Change> ContactTracker::Follow(const Object& body, std::span<const PreciseVec3> way,
                                                           const Collider* passive) {
    std::vector<Pairing> pairings = FindPairings(body, way, passive);
    std::vector<Change> changes;

    // An old contact that is nowhere near any more ended with a teleport.
    for (const Contact& contact : std::exchange(_contacts, {})) {
        // Tickets are compared too, so a collider that went and came back does not match its old
        // contact. That one is dropped without an exit, and the new spell can enter afresh.
        const auto pairing = std::ranges::find(pairings, contact, &Pairing::contact);
        if (pairing != pairings.end()) {
            pairing->isTouching = true;
        } else if (contact.isCurrent() && contact.own.get() != passive) {
            changes.push_back({contact, false, way.front()});
        }
    }

    for (const PreciseVec3& position : Samples(way)) {
        for (Pairing& pairing : pairings) {
            // Positions form the outer loop so that changes come out in the order of the way.
            // Crossing a thin trigger gives an enter and an exit in one call.
            const bool isTouching = pairing.own.MovedBy(position - way.back()).Overlaps(pairing.other);
            if (std::exchange(pairing.isTouching, isTouching) != isTouching) {
                changes.push_back({pairing.contact, isTouching, position});
            }
        }
    }

    for (const Pairing& pairing : pairings) {
        if (pairing.isTouching) _contacts.push_back(pairing.contact);
    }
    return changes;
}

}  // namespace engine
