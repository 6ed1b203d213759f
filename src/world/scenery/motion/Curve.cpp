#include "world/scenery/motion/Curve.h"

#include <algorithm>

namespace dashmere {

int Curve::AddKey(float t, engine::Vec3 value, engine::Vec3 inTangent, engine::Vec3 outTangent) {
    // The three axes hold keys at the same times, so they agree on the place.
    const int place = curveX.AddKey({t, value.x, inTangent.x, outTangent.x});
    curveY.AddKey({t, value.y, inTangent.y, outTangent.y});
    curveZ.AddKey({t, value.z, inTangent.z, outTangent.z});
    min = std::min(min, t);
    max = std::max(max, t);
    return place;
}

void Curve::SmoothTangents(int index, float weight) {
    for (engine::KeyframeCurve* curve : {&curveX, &curveY, &curveZ}) curve->SmoothTangents(index, weight);
}

engine::Vec3 Curve::Evaluate(float t) const {
    return {curveX.Evaluate(t), curveY.Evaluate(t), curveZ.Evaluate(t)};
}

}  // namespace dashmere
