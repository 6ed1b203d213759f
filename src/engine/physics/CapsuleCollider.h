#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along its object's y axis. It is never lower than it is wide: with no height it is a ball.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    float radius() const { return _radius; }

    // From tip to tip.
    float height() const { return _height; }
    void SetHeight(float height);

private:
    void Measure(Shape& shape, Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 0;
};

}  // namespace engine
