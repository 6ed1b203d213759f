/*
 * Gives `Collider::shape` the half size of a box, and reports a new size through `NoteChange`.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Optional("size", &BoxCollider::_size);
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    NoteChange();
}

void BoxCollider::Measure(Shape& shape, Vec3 scale) const {
    // A size of 2 at scale 3 gives 3.
    shape.halfSize = _size * scale / 2.0f;
}

}  // namespace engine
