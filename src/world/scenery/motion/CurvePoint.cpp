/*
 * Turns child objects into the keys of a Curve: a point's t gives the time, its local position
 * plus the offset the value, and its two handles the tangents.
 */
#include "world/scenery/motion/CurvePoint.h"

namespace dashmere {

ENGINE_COMPONENT(CurvePoint);

void CurvePoint::Describe(engine::Fields<CurvePoint>& fields) {
    fields.Required("t", &CurvePoint::t);
    fields.Required("customIn", &CurvePoint::customIn);
    fields.Required("customOut", &CurvePoint::customOut);
    fields.Optional("smoothTangents", &CurvePoint::smoothTangents);
    fields.Optional("weight", &CurvePoint::weight);
}

Curve CurvePoint::CreateCurve(const engine::Object& parent, engine::Vec3 offset) {
    Curve curve;
    for (const auto& point : parent.GetComponentsInChildren<CurvePoint>()) {
        // Points need not stand in the order of their t, so the key is smoothed where it went in.
        const int key = curve.AddKey(point->t, point->object().localPosition() + offset,
                                     point->TangentTowards(-point->customIn->localPosition()),
                                     point->TangentTowards(point->customOut->localPosition()));
        if (point->smoothTangents) curve.SmoothTangents(key, point->weight);
    }
    return curve;
}

engine::Vec3 CurvePoint::TangentTowards(engine::Vec3 local) const {
    // Subtracting the object's own position leaves a direction in world axes. With weight 50 and
    // no rotation or scaling, a customIn at z -1 is negated to 1 and gives a tangent of 50 along
    // z.
    return (object().TransformPoint(local) - object().position()) * weight;
}

}  // namespace dashmere
