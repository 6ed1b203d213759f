/*
 * Builds a curve through space from one keyframe curve per axis. AddKey gives every axis a key at
 * the same time, so one index means the same key in all of them.
 */
#include "world/scenery/Curve.h"

#include <algorithm>

namespace dashmere {

void Curve::AddKey(float t, engine::Vec3 value, engine::Vec3 inTangent, engine::Vec3 outTangent) {
    int axis = 0;
    for (engine::KeyframeCurve& curve : _axes) {
        curve.AddKey({t, value[axis], inTangent[axis], outTangent[axis]});
        ++axis;
    }
    // Keys may come in any order; the range just widens.
    min = std::min(min, t);
    max = std::max(max, t);
}

void Curve::SmoothTangents(int index, float weight) {
    for (engine::KeyframeCurve& curve : _axes) curve.SmoothTangents(index, weight);
}

engine::Vec3 Curve::Evaluate(float t) const {
    return {_axes[0].Evaluate(t), _axes[1].Evaluate(t), _axes[2].Evaluate(t)};
}

}  // namespace dashmere
