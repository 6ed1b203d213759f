#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

// One move of an upright capsule among solids: up, then along, then down. It knows nothing of the scene.
class Walk {
public:
    struct Limits {
        double stepHeight = 0;
        // In degrees.
        double slope = 45;
    };

    // The capsule is to include its skin. The solids must outlive the walk.
    Walk(const Shape& capsule, std::span<const Shape> solids, Limits limits);

    void Go(PreciseVec3 motion);

    // How far the capsule has come, and the corners of its way there, both from where it began.
    PreciseVec3 offset() const { return _way.back(); }
    const std::vector<PreciseVec3>& way() const { return _way; }

    bool isGrounded() const { return _isGrounded; }

private:
    void ClimbOut();
    void Advance(PreciseVec3 motion);
    bool Slide(PreciseVec3 motion);
    void Descend(double depth);

    // Goes straight until a solid is in the way, and tells how it lies.
    std::optional<Separation> Sweep(PreciseVec3 motion);

    bool IsWalkable(const Separation& contact) const { return contact.normal.y >= _leastWalkableNormal; }

    Shape _capsule;
    std::span<const Shape> _solids;
    double _stepHeight;
    double _leastWalkableNormal;
    std::vector<PreciseVec3> _way{PreciseVec3(0)};
    bool _isGrounded = false;
};

}  // namespace engine
