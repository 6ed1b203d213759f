/*
 * Calls back once per frame with a value moving evenly from start to end, on game time or real
 * time.
 */
#include "common/motion/pTween.h"

#include "engine/base/maths/Maths.h"
#include "engine/base/time/Time.h"

namespace dashmere {
namespace {

// From 0 to 10 over 2 seconds, the callback gets 2.5 after half a second.
engine::Routine Tween(double (*now)(), float duration, float startValue, float endValue, pTween::Callback callback) {
    const double start = now();
    while (now() < start + duration) {
        callback(engine::Lerp(startValue, endValue, static_cast<float>((now() - start) / duration)));
        co_await engine::NextFrame();
    }
    // Frames rarely land on the exact end, so it is sent separately. A zero duration comes
    // straight here, without the division.
    callback(endValue);
}

}  // namespace

engine::Routine pTween::To(float duration, float startValue, float endValue, Callback callback) {
    return Tween(&engine::Time::Now, duration, startValue, endValue, std::move(callback));
}

engine::Routine pTween::To(float duration, Callback callback) {
    return To(duration, 0, 1, std::move(callback));
}

engine::Routine pTween::RealtimeTo(float duration, float startValue, float endValue, Callback callback) {
    return Tween(&engine::Time::RealNow, duration, startValue, endValue, std::move(callback));
}

}  // namespace dashmere
