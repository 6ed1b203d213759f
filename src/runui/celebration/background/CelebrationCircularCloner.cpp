/*
 * Places copies of a target evenly on a circle as children of the cloner, once, on creation.
 * CalcCenterOffset gives each copy its place, and the direction back to the centre gives it its
 * rotation.
 */
#include "runui/celebration/background/CelebrationCircularCloner.h"

#include <cmath>

namespace dashmere {

ENGINE_COMPONENT(CelebrationCircularCloner);

void CelebrationCircularCloner::Describe(engine::Fields<CelebrationCircularCloner>& fields) {
    using Self = CelebrationCircularCloner;
    fields.Optional("targetObject", &Self::_targetObject);
    fields.Optional("copyCount", &Self::_copyCount);
    fields.Optional("destroyOriginal", &Self::_destroyOriginal);
    fields.Optional("radius", &Self::_radius);
    fields.Optional("axis", &Self::_axis);
    fields.Optional("alignToCloner", &Self::_alignToCloner);
}

void CelebrationCircularCloner::OnCreate() {
    if (!_targetObject) return;
    for (int index = 0; index < _copyCount; ++index) {
        const engine::Vec3 offset = CalcCenterOffset(index);
        const auto copy = _targetObject->Instantiate(object());
        copy->SetLocalPosition(offset);
        // The offset is in the cloner's space, so the cloner's own rotation is multiplied in
        // front.
        copy->SetRotation(_alignToCloner ? object().rotation() * engine::LookRotation(engine::UP, -offset)
                                         : _targetObject->rotation());
    }
    // Only after the loop, which still copies the original and reads its rotation.
    if (_destroyOriginal) std::exchange(_targetObject, nullptr)->Destroy();
}

engine::Vec3 CelebrationCircularCloner::CalcCenterOffset(int index) const {
    // Dividing by the count keeps the last copy off the first. With 4 copies, radius 1 and axis Z,
    // index 1 lies at a quarter turn, (0, 1, 0).
    const float angle = 2 * engine::PI * static_cast<float>(index) / static_cast<float>(_copyCount);
    const float along = _radius * std::cos(angle);
    const float across = _radius * std::sin(angle);
    switch (_axis) {
        case Axis::X: return {0, along, across};
        case Axis::Y: return {along, 0, across};
        case Axis::Z: return {along, across, 0};
    }
    return engine::Vec3(0);
}

}  // namespace dashmere
