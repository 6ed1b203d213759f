/*
 * Holds one set of frame clocks as a service; the readers look it up on each call, and `Advance`
 * alone moves time on.
 */
#include "engine/base/time/Time.h"

#include <algorithm>

#include "engine/base/Services.h"

namespace engine {
namespace {

struct FrameClocks {
    double now = 0;
    float delta = 0;
    double realNow = 0;
    float realDelta = 0;
    std::int64_t frame = 0;
    float scale = 1;
};

FrameClocks& Clocks() {
    return Service<FrameClocks>();
}

}  // namespace

double Time::Now() {
    return Clocks().now;
}

float Time::Delta() {
    return Clocks().delta;
}

double Time::RealNow() {
    return Clocks().realNow;
}

float Time::RealDelta() {
    return Clocks().realDelta;
}

std::int64_t Time::Frame() {
    return Clocks().frame;
}

float Time::Scale() {
    return Clocks().scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, so game time can stop but not run backwards.
    Clocks().scale = std::max(scale, 0.0f);
}

void Time::Advance(double realSeconds) {
    FrameClocks& clocks = Clocks();
    ++clocks.frame;
    // Takes the full length, while the deltas are capped: a stall of 0.5 s adds 0.5 here, but at
    // scale 0.5 moves `now` by only 0.05.
    clocks.realNow += realSeconds;
    clocks.realDelta = std::min(static_cast<float>(realSeconds), LONGEST_FRAME);
    clocks.delta = clocks.realDelta * clocks.scale;
    clocks.now += clocks.delta;
}

}  // namespace engine
