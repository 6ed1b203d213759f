#pragma once

#include <cmath>

#include "engine/base/maths/Maths.h"

namespace dashmere {

// A few shapes of curve.
class pMath {
public:
    // A square wave of period 1: 0 in the first half, 1 in the second.
    static float Square(float x) { return x - std::floor(x) < 0.5f ? 0.0f : 1.0f; }

    // Rises smoothly from 0 at x = 0 to 1 at x = 0.5, and falls back to 0 at x = 1.
    static float Bell(float x) { return engine::SmoothStep(0, 1, 1 - 2 * std::abs(x - 0.5f)); }

    // Maps the range of x onto the range of y, clamped.
    static float Lerp(float xFrom, float xTo, float x, float yFrom, float yTo) {
        return engine::Lerp(yFrom, yTo, (x - xFrom) / (xTo - xFrom));
    }
};

}  // namespace dashmere
