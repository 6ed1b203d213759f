#pragma once

#include "engine/base/maths/Maths.h"

namespace dashmere {

// Follows `Target` like a critically damped spring, arriving in about `SmoothTime` seconds and never overshooting.
class SmoothDampFloat {
public:
    explicit SmoothDampFloat(float value = 0, float smoothTime = 0)
        : Value(value), Target(value), SmoothTime(smoothTime) {}

    // One step over this frame's game time.
    void Update();

    float Value;
    float Target;
    float SmoothTime;

private:
    float _valueSpeed = 0;
};

// The same for each of x, y and z.
class SmoothDampVector3 {
public:
    explicit SmoothDampVector3(engine::Vec3 value = engine::Vec3(0), float smoothTime = 0)
        : Value(value), Target(value), SmoothTime(smoothTime) {}

    void Update();

    engine::Vec3 Value;
    engine::Vec3 Target;
    engine::Vec3 Velocity{0};
    float SmoothTime;
};

}  // namespace dashmere
