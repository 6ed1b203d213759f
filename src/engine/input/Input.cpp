/*
 * Answers from the frame that `InputQueue` has prepared, which the first question in a frame
 * brings up to date. Acceleration is read directly, as last set.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/InputQueue.h"

namespace engine {

std::span<const Touch> Input::Touches() {
    // The span views the queue's own storage, so it must not be kept past this frame.
    return InputQueue::Instance().ThisFrame().touches;
}

std::span<const Touch> Input::WidgetTouches() {
    return InputQueue::Instance().ThisFrame().widgetTouches;
}

bool Input::WasPressed(Key key) {
    return std::ranges::count(InputQueue::Instance().ThisFrame().pressed, key) > 0;
}

bool Input::WasReleased(Key key) {
    return std::ranges::count(InputQueue::Instance().ThisFrame().released, key) > 0;
}

Vec3 Input::Acceleration() {
    return InputQueue::Instance().acceleration;
}

}  // namespace engine
