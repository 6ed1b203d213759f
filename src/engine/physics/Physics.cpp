/*
 * Answers ray and box queries by taking candidates from the ColliderGrid; rays then test each
 * candidate's shape, while box queries accept the candidates as they are.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ColliderGrid.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray) {
    // The grid needs a finite box, so the ray is searched as a segment of this length.
    constexpr double REACH = 1e7;
    const PreciseVec3 origin = ray.origin;
    const PreciseVec3 direction = Normalized(ray.direction);
    const PreciseVec3 end = origin + direction * REACH;

    std::optional<RaycastHit> nearest;
    for (const auto& entry : ColliderGrid::Instance().Within(glm::min(origin, end), glm::max(origin, end))) {
        if (entry.collider->isTrigger) continue;
        const std::optional<double> distance = entry.shape.Raycast(origin, direction);
        // The direction has length 1, so distances compare directly. On a tie the collider that
        // became live first stays.
        if (distance && (!nearest || *distance < nearest->distance)) {
            nearest = RaycastHit{entry.collider, Vec3(origin + direction * *distance), static_cast<float>(*distance)};
        }
    }
    return nearest;
}

std::vector<Ref<Collider>> Physics::CollidersIn(const Bounds& bounds) {
    std::vector<Ref<Collider>> colliders;
    for (const auto& entry : ColliderGrid::Instance().Within(bounds.min, bounds.max)) {
        colliders.push_back(entry.collider);
    }
    return colliders;
}

}  // namespace engine
