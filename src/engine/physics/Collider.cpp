/*
 * Lists a collider in the shared grid while it is enabled, and works out its world shape on
 * request. A change to a live collider is just noted; the grid asks for the shape at its next
 * search.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderGrid.h"

namespace engine {

void Collider::Describe(Fields<Collider>& fields) {
    fields.Optional("center", &Collider::_center);
    fields.Optional("isTrigger", &Collider::isTrigger);
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    NoteChange();
}

Shape Collider::shape() const {
    const Vec3 scale = object().worldScale();
    Shape shape;
    shape.axes = glm::mat3_cast(glm::normalize(glm::dquat(object().rotation())));
    shape.center = object().precisePosition() + shape.axes * PreciseVec3(_center * scale);
    // Sizes take the scale without its sign, while the center above keeps it, so a mirrored object
    // has a mirrored center and no negative size.
    Measure(shape, glm::abs(scale));
    return shape;
}

void Collider::OnEnable() {
    ColliderGrid::Instance().Add(*this);
}

void Collider::OnDisable() {
    ColliderGrid::Instance().Remove(*this);
}

void Collider::NoteChange() {
    if (isLive()) ColliderGrid::Instance().MarkChanged(*this);
}

}  // namespace engine
