/*
 * Feeds gestures to the game through the shared InputQueue and steps the session after each
 * change, so that a press and its release fall in different frames. DoubleTap is built on Tap, and
 * Swipe on Drag. All of them use the same finger, so one gesture has to end before the next
 * begins.
 */
#include "playtest/Hand.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Screen.h"
#include "engine/input/InputQueue.h"
#include "playtest/Session.h"

namespace dashmere::playtest {

using engine::InputQueue;
using engine::Screen;
using engine::Vec2;

namespace {

constexpr int FINGER = 0;
constexpr float SWIPE_SHARE_OF_HEIGHT = 0.15f;

Vec2 Centre() {
    return Screen::Size() / 2.0f;
}

Vec2 VectorOf(Direction direction) {
    switch (direction) {
        case Direction::up: return {0, 1};
        case Direction::down: return {0, -1};
        case Direction::left: return {-1, 0};
        default: return {1, 0};
    }
}

}  // namespace

void Hand::Tap(Vec2 point) {
    InputQueue::Instance().FingerDown(FINGER, point);
    _session.Step();
    InputQueue::Instance().FingerUp(FINGER, point);
    _session.Step();
}

void Hand::DoubleTap() {
    Tap(Centre());
    Tap(Centre());
}

void Hand::Drag(Vec2 from, Vec2 to, double seconds) {
    InputQueue::Instance().FingerDown(FINGER, from);
    _session.Step();
    // At least one move is made, however short the drag: 0.3 s at 120 frames a second gives 36
    // moves, and the 0 s of Swipe gives one, straight to the end.
    const long moves = std::max(std::lround(seconds / _session.frameSeconds()), 1L);
    for (long move = 1; move <= moves; ++move) {
        InputQueue::Instance().FingerMove(FINGER, glm::mix(from, to, static_cast<float>(move) / moves));
        _session.Step();
    }
    InputQueue::Instance().FingerUp(FINGER, to);
    _session.Step();
}

void Hand::Swipe(Direction direction) {
    Drag(Centre(), Centre() + VectorOf(direction) * Screen::Size().y * SWIPE_SHARE_OF_HEIGHT, 0);
}

void Hand::Press(engine::Key key) {
    InputQueue::Instance().KeyDown(key);
    _session.Step();
    InputQueue::Instance().KeyUp(key);
    _session.Step();
}

}  // namespace dashmere::playtest
