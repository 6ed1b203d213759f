/*
 * Turns reports that arrive at any time into one steady picture per frame. `ThisFrame` rebuilds it
 * when the frame number has changed: `AdvanceFingers` ages the known fingers and offers each
 * report to `TryApply`, and those that come too early wait for a later frame. Keys are handed over
 * once, and then whatever an alert or a covering dialog hides is dropped.
 */
#include "engine/input/InputQueue.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/base/time/Time.h"
#include "engine/device/NativeAlerts.h"
#include "engine/device/Screen.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

constexpr int SPACE_FINGER = -1;

}  // namespace

// Whoever asks first in a frame brings the input up to date, so no system depends on running after this one.
InputQueue::InputQueue() : _frame(Time::Frame()) {
    // This makes sure that reports are taken in even in a frame where nobody asks.
    Application::Current().On(FramePhase::Input).Add(this, [this] { ThisFrame(); });
}

InputQueue& InputQueue::Instance() {
    return Service<InputQueue>();
}

void InputQueue::FingerDown(int fingerId, Vec2 position) {
    _reports.push_back({fingerId, TouchPhase::Began, position});
}

void InputQueue::FingerMove(int fingerId, Vec2 position) {
    _reports.push_back({fingerId, TouchPhase::Moved, position});
}

void InputQueue::FingerUp(int fingerId, Vec2 position) {
    _reports.push_back({fingerId, TouchPhase::Ended, position});
}

void InputQueue::CancelFingers() {
    // Waiting reports go first, or a tap still in the queue could begin after the cancellation.
    _reports.clear();
    for (const Touch& finger : _fingers) {
        if (!finger.isOver()) _reports.push_back({finger.fingerId, TouchPhase::Canceled, finger.position});
    }
}

void InputQueue::KeyDown(Key key) {
    if (Reaches(key)) _pressed.push_back(key);
    if (key != Key::Space) return;
    // The four reports are spread over four frames by `TryApply`: began, ended, began, ended.
    for (int tap = 0; tap < 2; ++tap) {
        FingerDown(SPACE_FINGER, Screen::Size() / 2.0f);
        FingerUp(SPACE_FINGER, Screen::Size() / 2.0f);
    }
}

void InputQueue::KeyUp(Key key) {
    if (Reaches(key)) _released.push_back(key);
}

bool InputQueue::Reaches(Key key) const {
    // This relies on the order of the enumeration, where the developer's keys start at `A`.
    return key < Key::A || hasDeveloperKeys;
}

const InputQueue::FrameInput& InputQueue::ThisFrame() {
    // Stores the new frame number and compares the old one in a single step, so later calls in a
    // frame get the same input.
    if (std::exchange(_frame, Time::Frame()) == Time::Frame()) return _input;

    AdvanceFingers();
    _input = {.touches = _fingers, .pressed = std::exchange(_pressed, {}), .released = std::exchange(_released, {})};
    std::ranges::copy_if(_fingers, std::back_inserter(_input.widgetTouches),
                         [](const Touch& finger) { return finger.fingerId != SPACE_FINGER; });
    if (isGameCovered || NativeAlerts::Instance().current()) {
        // The back key goes to the alert first, as on a phone.
        if (!isGameCovered && std::ranges::find(_input.pressed, Key::Escape) != _input.pressed.end())
            NativeAlerts::Instance().Cancel();
        // Hidden keys are lost, not postponed. The Escape that cancels an alert is dropped here
        // too, so the game does not react to it as well.
        _input = {.widgetTouches = std::move(_input.widgetTouches)};
    }
    return _input;
}

void InputQueue::AdvanceFingers() {
    // A finger that is over stays for exactly one frame, so that its end can be seen.
    std::erase_if(_fingers, [](const Touch& finger) { return finger.isOver(); });
    for (Touch& finger : _fingers) finger = {finger.fingerId, TouchPhase::Stationary, finger.position};
    // The queue is emptied first, because reports that must wait are pushed back into it in their
    // old order.
    for (const Touch& report : std::exchange(_reports, {})) {
        if (!TryApply(report)) _reports.push_back(report);
    }
}

// False when the report has to wait, because its finger has already begun or ended in this frame.
bool InputQueue::TryApply(const Touch& report) {
    const auto finger = std::ranges::find(_fingers, report.fingerId, &Touch::fingerId);
    if (finger == _fingers.end()) {
        // Moves and ends of an unknown finger are dropped, such as those that follow a
        // cancellation.
        if (report.phase == TouchPhase::Began) _fingers.push_back(report);
        return true;
    }
    if (finger->phase == TouchPhase::Began || finger->isOver()) return false;

    // Moves within a frame add up: from x = 10 to 14 and then 20 gives a delta of 10.
    finger->deltaPosition += report.position - finger->position;
    finger->position = report.position;
    finger->phase = report.isOver() ? report.phase : TouchPhase::Moved;
    return true;
}

}  // namespace engine
