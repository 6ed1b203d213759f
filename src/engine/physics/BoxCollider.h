#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box that turns and scales with its object. A ramp is a box that is tilted.
class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec3 size() const { return _size; }
    void SetSize(Vec3 size);

private:
    void Measure(Shape& shape, Vec3 scale) const override;

    Vec3 _size{1};
};

}  // namespace engine
