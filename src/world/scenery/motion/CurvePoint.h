#pragma once

#include "engine/scene/Component.h"
#include "world/scenery/motion/Curve.h"

namespace dashmere {

// One key of a curve that is laid out as objects.
class CurvePoint final : public engine::Component {
public:
    static void Describe(engine::Fields<CurvePoint>& fields);

    // Through the active points below `parent`, moved by `offset`.
    static Curve CreateCurve(const engine::Object& parent, engine::Vec3 offset);

private:
    engine::Vec3 TangentTowards(engine::Vec3 local) const;

    float t = 0;
    bool smoothTangents = true;
    float weight = 50;

    // The handles of its tangents.
    engine::Ref<engine::Object> customIn;
    engine::Ref<engine::Object> customOut;
};

}  // namespace dashmere
