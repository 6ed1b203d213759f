#include "engine/physics/Walk.h"

#include <algorithm>

namespace engine {
namespace {

// A way that cuts less than this into a solid passes it. That is what carries a capsule over seams.
constexpr double TOLERANCE = 1e-3;

// Ground this near counts as underfoot, so that the smallest downward move finds it.
constexpr double GROUND_REACH = 0.02;

constexpr int MOST_SLIDES = 4;

PreciseVec3 Level(PreciseVec3 vector) {
    return {vector.x, 0, vector.z};
}

PreciseVec3 Upward(double height) {
    return {0, height, 0};
}

struct Impact {
    double fraction;
    Separation contact;
};

// The gap to a convex solid is convex along a straight way, so following its slope never steps past the first touch.
std::optional<Impact> FirstTouch(const Shape& capsule, PreciseVec3 motion, const Shape& solid) {
    constexpr int MOST_STEPS = 16;
    double fraction = 0;
    for (int step = 1;; ++step) {
        const Separation contact = capsule.MovedBy(motion * fraction).SeparationFrom(solid);
        const double closing = -glm::dot(contact.normal, motion);
        const double gap = std::max(contact.gap, 0.0);
        if (closing * (1 - fraction) < gap + TOLERANCE) return std::nullopt;
        if (gap < TOLERANCE / 10 || step == MOST_STEPS) return Impact{fraction, contact};
        fraction += gap / closing;
    }
}

}  // namespace

Walk::Walk(const Shape& capsule, std::span<const Shape> solids, Limits limits)
    : _capsule(capsule),
      _solids(solids),
      _stepHeight(limits.stepHeight),
      _leastWalkableNormal(std::cos(glm::radians(limits.slope))) {}

void Walk::Go(PreciseVec3 motion) {
    ClimbOut();
    if (motion.y > 0) Sweep(Upward(motion.y));

    // What ramps and steps have added is given back, or the capsule would take off from the top of each.
    const double height = offset().y;
    Advance(Level(motion));
    const double depth = std::max(offset().y - height, 0.0) + std::max(-motion.y, 0.0);
    if (motion.y <= 0 || depth > 0) Descend(depth);

    // In the air the three legs stand for one straight flight. As a zigzag it would graze an edge again and again.
    if (!_isGrounded) _way = {_way.front(), _way.back()};
}

// A capsule that was put down or has grown may stand a little way into the floor. One that is deep inside a solid
// has no side to leave it by, and passes through.
void Walk::ClimbOut() {
    for (const Shape& solid : _solids) {
        const Separation contact = _capsule.MovedBy(offset()).SeparationFrom(solid);
        if (contact.gap < -TOLERANCE && IsWalkable(contact)) {
            _way.push_back(offset() + Upward(-contact.gap / contact.normal.y));
        }
    }
}

// Where a wall is in the way, it tries again a step higher and keeps whichever gets further.
void Walk::Advance(PreciseVec3 motion) {
    const PreciseVec3 start = offset();
    Walk stepping = *this;
    if (Slide(motion) || _stepHeight <= 0) return;

    stepping.Sweep(Upward(_stepHeight));
    stepping.Slide(motion);
    const std::optional<Separation> footing = stepping.Sweep(Upward(start.y - stepping.offset().y));
    if (footing && footing->isFromFace && !IsWalkable(*footing)) return;
    if (glm::dot(stepping.offset() - offset(), glm::normalize(motion)) > GROUND_REACH) _way = stepping._way;
}

// Says whether it met no wall.
bool Walk::Slide(PreciseVec3 motion) {
    bool isClear = true;
    for (int slide = 0; slide < MOST_SLIDES; ++slide) {
        const PreciseVec3 from = offset();
        const std::optional<Separation> contact = Sweep(motion);
        if (!contact) break;

        motion = Level(motion - (offset() - from));
        if (IsWalkable(*contact)) {
            motion.y = -glm::dot(contact->normal, motion) / contact->normal.y;
        } else {
            isClear = false;
            const PreciseVec3 wall = Level(contact->normal);
            if (glm::length(wall) < TOLERANCE) break;
            motion -= wall * (glm::dot(motion, wall) / glm::dot(wall, wall));
        }
    }
    return isClear;
}

void Walk::Descend(double depth) {
    _isGrounded = Sweep(Upward(-depth - GROUND_REACH)).has_value();
    if (!_isGrounded) _way.back().y += GROUND_REACH;
}

std::optional<Separation> Walk::Sweep(PreciseVec3 motion) {
    const Shape capsule = _capsule.MovedBy(offset());
    std::optional<Impact> first;
    for (const Shape& solid : _solids) {
        const std::optional<Impact> impact = FirstTouch(capsule, motion, solid);
        if (impact && (!first || impact->fraction < first->fraction)) first = impact;
    }
    _way.push_back(offset() + motion * (first ? first->fraction : 1));
    return first ? std::optional(first->contact) : std::nullopt;
}

}  // namespace engine
