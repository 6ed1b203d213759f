#pragma once

#include <functional>

#include "engine/base/Routine.h"

namespace dashmere {

// Routines that call back in every frame with a value on its way from start to end, and last with exactly the end.
// The time runs from their first step; they may be started on a component, awaited or stepped by hand.
class pTween {
public:
    using Callback = std::function<void(float)>;

    static engine::Routine To(float duration, float startValue, float endValue, Callback callback);
    static engine::Routine To(float duration, Callback callback);

    // Goes on while the game is paused.
    static engine::Routine RealtimeTo(float duration, float startValue, float endValue, Callback callback);
};

}  // namespace dashmere
