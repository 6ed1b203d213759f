// Where an object is. World poses are worked out when they are read, and a move marks the whole subtree as stale.

#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// The scale along each axis of `rotation`, with its sign.
Vec3 ScaleOf(const Mat3& basis, Quat rotation) {
    // A basis is rotation times scale, so taking the rotation off leaves the scale on the
    // diagonal. A turned object under an unevenly scaled parent also has values off the diagonal,
    // and those are dropped.
    const Mat3 unrotated = glm::mat3_cast(glm::inverse(rotation)) * basis;
    return {unrotated[0].x, unrotated[1].y, unrotated[2].z};
}

// Undoes a basis. Flat objects such as sprites have a scale of 0 on one axis, along which nothing can be undone.
PreciseVec3 Unapply(const Mat3& basis, Quat rotation, PreciseVec3 offset) {
    // Worked out in double precision, so small scales still count as invertible: 0.001 on all axes
    // gives a determinant of about 1e-9.
    if (std::abs(glm::determinant(glm::dmat3(basis))) > 1e-24) return glm::inverse(glm::dmat3(basis)) * offset;
    const Vec3 scale = ScaleOf(basis, rotation);
    PreciseVec3 local = glm::inverse(glm::dquat(rotation)) * offset;
    // With no rotation, scale (2, 3, 0) and offset (4, 6, 5), the result is (2, 2, 0).
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
    return local;
}

}  // namespace

void Object::SetLocalPosition(Vec3 position) {
    if (PreciseVec3(position) == _localPosition) return;
    _localPosition = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    _localRotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    MarkMoved();
}

void Object::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

void Object::SetLocalX(float x) {
    SetLocalPosition({x, _localPosition.y, _localPosition.z});
}

void Object::SetLocalY(float y) {
    SetLocalPosition({_localPosition.x, y, _localPosition.z});
}

void Object::SetLocalZ(float z) {
    SetLocalPosition({_localPosition.x, _localPosition.y, z});
}

void Object::SetRotation(Quat rotation) {
    // A world rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(_parent ? glm::inverse(_parent->rotation()) * rotation : rotation);
}

void Object::LookAt(Vec3 target, Vec3 up) {
    SetRotation(LookRotation(target - position(), up));
}

void Object::SetPrecisePosition(PreciseVec3 position) {
    if (_parent) {
        const WorldPose& above = _parent->World();
        position = Unapply(above.basis, above.rotation, position - above.origin);
    }
    if (position == _localPosition) return;
    _localPosition = position;
    MarkMoved();
}

Vec3 Object::worldScale() const {
    return ScaleOf(World().basis, World().rotation);
}

Mat4 Object::WorldMatrix(PreciseVec3 origin) const {
    Mat4 matrix(World().basis);
    // Subtracting in double before narrowing keeps nearby detail: z 1000000.01 seen from 1000000
    // gives about 0.01, which a float at that distance could not hold.
    matrix[3] = Vec4(World().origin - origin, 1);
    return matrix;
}

Vec3 Object::TransformPoint(Vec3 local) const {
    return World().origin + PreciseVec3(World().basis * local);
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    return Unapply(World().basis, World().rotation, PreciseVec3(world) - World().origin);
}

void Object::ComputeWorld() const {
    Mat3 basis = glm::mat3_cast(_localRotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) basis[axis] *= _localScale[axis];

    if (_parent) {
        // Reading the parent through World() brings stale ancestors up to date first.
        const WorldPose& above = _parent->World();
        _world.origin = above.origin + glm::dmat3(above.basis) * _localPosition;
        _world.basis = above.basis * basis;
        _world.rotation = above.rotation * _localRotation;
    } else {
        _world.origin = _localPosition;
        _world.basis = basis;
        _world.rotation = _localRotation;
    }
    // Counts recomputations, not moves: three moves between two readings raise it by one.
    ++_world.version;
    _hasMoved = false;
}

// A stale object's descendants are all stale already.
void Object::MarkMoved() {
    // Until the pose is read again, further moves end here and call no OnMoved.
    if (std::exchange(_hasMoved, true)) return;
    for (const auto& component : _components) {
        if (component->_wantsMoves) component->OnMoved();
    }
    for (const auto& child : _children) child->MarkMoved();
}

void Object::SetWorldPose(const WorldPose& pose) {
    // The parent may have changed without the cache noticing, so it is marked stale first. Callers
    // pass a copy of the pose, since a recomputation overwrites _world.
    MarkMoved();
    SetPrecisePosition(pose.origin);
    SetRotation(pose.rotation);

    const Vec3 wanted = ScaleOf(pose.basis, pose.rotation);
    // Rotation has to be set by now, because it decides how the parent's scale falls on this
    // object's axes. For a wanted scale of 2 under an inherited 4, the local scale becomes 0.5;
    // where 0 is inherited, the old value stays.
    const Vec3 inherited =
        _parent ? ScaleOf(_parent->World().basis * glm::mat3_cast(_localRotation), pose.rotation) : Vec3(1);
    Vec3 scale = _localScale;
    for (int axis = 0; axis < 3; ++axis) {
        if (inherited[axis] != 0) scale[axis] = wanted[axis] / inherited[axis];
    }
    SetLocalScale(scale);
}

}  // namespace engine
