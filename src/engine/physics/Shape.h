#pragma once

#include <optional>

#include "engine/base/maths/Maths.h"

namespace engine {

// How two shapes lie to each other.
struct Separation {
    // Negative when they overlap.
    double gap = 0;

    // Away from the other shape. Zero when they overlap so deeply that there is no telling.
    PreciseVec3 normal{0};

    // The nearest point of the other shape is on one of its faces, not on an edge or a corner.
    bool isFromFace = false;
};

// A collider's volume in the world: a box, grown by a radius. A capsule is such a box with no width and no depth.
struct Shape {
    PreciseVec3 center{0};
    glm::dmat3 axes{1};
    PreciseVec3 halfSize{0};
    double radius = 0;

    // Half the size of the box around it, along the world's axes.
    PreciseVec3 extents() const;
    Bounds bounds() const;

    Shape MovedBy(PreciseVec3 offset) const;

    // This shape must be a capsule.
    Separation SeparationFrom(const Shape& other) const;

    // Exact when this shape is a capsule; otherwise the boxes around the two decide.
    bool Overlaps(const Shape& other) const;

    // The distance at which a ray meets it, rounded edges counting as square. A ray from inside misses.
    std::optional<double> Raycast(PreciseVec3 origin, PreciseVec3 direction) const;
};

}  // namespace engine
