#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace dashmere {

// Fans copies of one object around a circle, when it is created.
class CelebrationCircularCloner final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(Axis, X, Y, Z);

    static void Describe(engine::Fields<CelebrationCircularCloner>& fields);

    // From the cloner to that copy, in the cloner's space.
    engine::Vec3 CalcCenterOffset(int index) const;

private:
    void OnCreate() override;

    engine::Ref<engine::Object> _targetObject;
    int _copyCount = 4;
    bool _destroyOriginal = true;
    float _radius = 1;
    Axis _axis = Axis::Z;
    // Each copy looks along the cloner's up direction, with its own towards the centre.
    bool _alignToCloner = true;
};

}  // namespace dashmere
