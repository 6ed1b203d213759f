#pragma once

#include <limits>

#include "engine/animation/KeyframeCurve.h"

namespace dashmere {

// A smooth path through points in space, which keeps its end values outside them. With no keys it is zero.
class Curve {
public:
    // Returns the key's place among the keys, or -1 when there is one at that t already.
    int AddKey(float t, engine::Vec3 value, engine::Vec3 inTangent = engine::Vec3(0),
               engine::Vec3 outTangent = engine::Vec3(0));
    void SmoothTangents(int index, float weight);
    engine::Vec3 Evaluate(float t) const;

    // The least and the greatest t of any key.
    float min = std::numeric_limits<float>::infinity();
    float max = -std::numeric_limits<float>::infinity();

private:
    engine::KeyframeCurve curveX, curveY, curveZ;
};

}  // namespace dashmere
