#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

// Questions about the live colliders.
class Physics {
public:
    // The nearest solid along the ray, however far. Triggers, and colliders around the ray's origin, are passed over.
    static std::optional<RaycastHit> Raycast(const Ray& ray);

    // The solids and triggers whose bounds reach into these.
    static std::vector<Ref<Collider>> CollidersIn(const Bounds& bounds);
};

}  // namespace engine
