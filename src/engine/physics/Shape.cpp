/*
 * Measures boxes grown by a radius against each other and against rays. Each question is turned
 * into the frame of one box, where clamping and per-axis tests are enough. Overlaps rules pairs
 * out by their extents before it pays for SeparationFrom, which sees this shape as a segment along
 * its own y axis.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr double TINY = 1e-9;

// A point this close to a shape counts as inside it.
constexpr double MARGIN = 1e-3;

PreciseVec3 OffsetFromBox(PreciseVec3 point, PreciseVec3 halfSize) {
    // Zero inside the box. With a half size of 1 on each axis, (3, 0, 0) gives (2, 0, 0).
    return point - glm::clamp(point, -halfSize, halfSize);
}

// From a box around the origin to the nearest point of the segment `middle` ± `reach`. The distance is convex along
// the segment, so halving finds its least.
PreciseVec3 OffsetFromBox(PreciseVec3 middle, PreciseVec3 reach, PreciseVec3 halfSize) {
    constexpr int HALVINGS = 32;
    double low = -1, high = 1;
    PreciseVec3 offset{0};
    for (int i = 0; i < HALVINGS; ++i) {
        const double t = (low + high) / 2;
        offset = OffsetFromBox(middle + reach * t, halfSize);
        // Has the sign of the distance's change along the segment: negative means that the nearest
        // point lies further on. It is 0 once the segment is inside the box or has no length.
        const double slope = glm::dot(offset, reach);
        if (slope == 0) break;
        (slope < 0 ? low : high) = t;
    }
    return offset;
}

}  // namespace

PreciseVec3 Shape::extents() const {
    PreciseVec3 extents(radius);
    // A box of half size (3, 1, 1) turned 45 degrees about z reaches 0.707 * 3 + 0.707 * 1 = 2.83
    // along x.
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(axes[axis]) * halfSize[axis];
    return extents;
}

Bounds Shape::bounds() const {
    return {Vec3(center - extents()), Vec3(center + extents())};
}

Shape Shape::MovedBy(PreciseVec3 offset) const {
    return {center + offset, axes, halfSize, radius};
}

Separation Shape::SeparationFrom(const Shape& other) const {
    // The transpose undoes the rotation only while the axes are perpendicular and of length 1.
    const glm::dmat3 toOther = glm::transpose(other.axes);
    const PreciseVec3 offset =
        OffsetFromBox(toOther * (center - other.center), toOther * axes[1] * halfSize.y, other.halfSize);
    const double distance = glm::length(offset);

    Separation separation{.gap = distance - radius - other.radius};
    if (distance > MARGIN) {
        separation.normal = other.axes * (offset / distance);
        // Clamping leaves exactly 0 on an axis where the point is within the box: (0, 2, 0) is off
        // a face, (1, 2, 0) off an edge.
        separation.isFromFace = (offset.x != 0) + (offset.y != 0) + (offset.z != 0) == 1;
    }
    return separation;
}

bool Shape::Overlaps(const Shape& other) const {
    if (glm::any(glm::greaterThan(glm::abs(center - other.center), extents() + other.extents()))) return false;
    return radius == 0 || SeparationFrom(other).gap <= 0;
}

std::optional<double> Shape::Raycast(PreciseVec3 origin, PreciseVec3 direction) const {
    const glm::dmat3 toLocal = glm::transpose(axes);
    const PreciseVec3 from = toLocal * (origin - center);
    const PreciseVec3 along = toLocal * direction;

    double entry = -std::numeric_limits<double>::infinity();
    double exit = -entry;
    for (int axis = 0; axis < 3; ++axis) {
        const double half = halfSize[axis] + radius;
        // A ray parallel to these two sides is between them all along or never, and dividing would
        // blow up.
        if (std::abs(along[axis]) < TINY) {
            if (std::abs(from[axis]) > half) return std::nullopt;
            continue;
        }
        const double first = (-half - from[axis]) / along[axis];
        const double second = (half - from[axis]) / along[axis];
        // The ray is inside from its last entry to its first exit. From 5 away, a half size of 1
        // gives 4 and 6.
        entry = std::max(entry, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    if (entry < MARGIN || entry > exit) return std::nullopt;
    return entry;
}

}  // namespace engine
