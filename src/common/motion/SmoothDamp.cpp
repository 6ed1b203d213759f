/*
 * Moves a value towards its target by one damped step per call, carrying the speed over between
 * calls.
 */
#include "common/motion/SmoothDamp.h"

#include <cmath>

#include "engine/base/time/Time.h"

namespace dashmere {
namespace {

void Follow(float& value, float& rate, float target, float smoothTime) {
    const float step = engine::Time::Delta();
    const float omega = 2 / smoothTime;
    const float x = omega * step;
    // A polynomial approximation of exp(-x), which stays between 0 and 1 for x of 0 or more.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = value - target;
    const float push = (rate + omega * change) * step;
    const float newChange = (change + push) * decay;
    // A zero `smoothTime` ends here, with value and rate untouched.
    if (std::isnan(newChange)) return;

    // Opposite signs mean that the step crossed the target.
    const bool overshoots = change * newChange < 0;
    value = overshoots ? target : target + newChange;
    rate = overshoots ? 0 : (rate - omega * push) * decay;
}

}  // namespace

void SmoothDampFloat::Update() {
    Follow(Value, _valueSpeed, Target, SmoothTime);
}

void SmoothDampVector3::Update() {
    for (int axis = 0; axis < 3; ++axis) Follow(Value[axis], Velocity[axis], Target[axis], SmoothTime);
}

}  // namespace dashmere
