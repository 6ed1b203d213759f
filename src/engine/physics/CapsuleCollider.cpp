/*
 * Gives `Collider::shape` a capsule's radius and half the length of its straight part.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(CapsuleCollider);

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Optional("radius", &CapsuleCollider::_radius);
    fields.Optional("height", &CapsuleCollider::_height);
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    NoteChange();
}

void CapsuleCollider::Measure(Shape& shape, Vec3 scale) const {
    shape.radius = _radius * std::max(scale.x, scale.z);
    // Radius 0.5 and height 2 leave 0.5; height 0 would give -0.5 and becomes 0, a ball.
    shape.halfSize.y = std::max(0.0, _height * scale.y / 2 - shape.radius);
}

}  // namespace engine
