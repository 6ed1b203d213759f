/*
 * Drives coroutines step by step and nests them. A step goes first to the awaited routine, if
 * there is one, and resumes the outer coroutine only once that one has ended. The promise records
 * what is waited for, but a step does not test it: whoever steps a routine asks its wait first.
 * Copies of a routine share one frame, which destroys the coroutine when the last copy goes.
 */
#include "engine/base/Routine.h"

#include <utility>

#include "engine/base/time/Time.h"

namespace engine {

struct Routine::Frame {
    explicit Frame(std::coroutine_handle<promise_type> coroutine) : handle(coroutine) {}
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() { handle.destroy(); }

    // Whether the awaited routine goes on. Its failure is raised where it was awaited.
    bool StepInner() const {
        promise_type& promise = handle.promise();
        try {
            if (promise.inner.Step()) return true;
        } catch (...) {
            promise.failure = std::current_exception();
        }
        // Dropped before the outer coroutine resumes, so that a routine found here afterwards is a
        // newly awaited one.
        promise.inner = {};
        return false;
    }

    std::coroutine_handle<promise_type> handle;
    bool isStepping = false;
};

Routine::Routine(std::coroutine_handle<promise_type> handle) : _frame(std::make_shared<Frame>(handle)) {}

bool Routine::Step() {
    if (!*this) return false;
    const std::shared_ptr<Frame> frame = _frame;
    // A step asked for from within the running step does nothing, as a coroutine cannot be resumed
    // while it runs.
    if (frame->isStepping) return true;

    promise_type& promise = frame->handle.promise();
    frame->isStepping = true;
    // A newly awaited routine takes its first step at once, so awaiting `Frames(0)` costs no
    // frame.
    while (!frame->StepInner()) {
        frame->handle.resume();
        if (!promise.inner) break;
    }
    frame->isStepping = false;

    promise.RethrowFailure();
    return !frame->handle.done();
}

Routine::operator bool() const {
    // A coroutine may be asked whether it is done only while it is suspended, so the flag is
    // tested first.
    return _frame && (_frame->isStepping || !_frame->handle.done());
}

const Wait& Routine::wait() const {
    const promise_type& promise = _frame->handle.promise();
    return promise.inner ? promise.inner.wait() : promise.wait;
}

Routine::promise_type::promise_type() = default;
Routine::promise_type::~promise_type() = default;

Routine Routine::promise_type::get_return_object() {
    return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
}

Routine::promise_type::Resumption Routine::promise_type::await_transform(const Wait& next) {
    wait = next;
    return {*this};
}

Routine::promise_type::Resumption Routine::promise_type::await_transform(const Routine& routine) {
    inner = routine;
    return {*this, !routine};
}

Routine::promise_type::Resumption Routine::promise_type::await_transform(const RoutineHandle& running) {
    wait = Until([running] { return !running.isRunning(); });
    return {*this, !running.isRunning()};
}

void Routine::promise_type::RethrowFailure() {
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

Wait::Wait(Kind kind, double deadline, std::function<bool()> condition)
    : _kind(kind), _deadline(deadline), _condition(std::move(condition)) {}

bool Wait::IsOver() const {
    switch (_kind) {
        case Kind::GameTime: return Time::Now() >= _deadline;
        case Kind::RealTime: return Time::RealNow() >= _deadline;
        case Kind::Condition: return _condition();
        // `NextFrame` and `EndOfFrame` hold nothing to test and read as over whenever they are
        // asked.
        default: return true;
    }
}

Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}

Wait Seconds(float seconds) {
    // The deadline is fixed when the wait is made: at time 10, `Seconds(2)` gives 12, even if it
    // is awaited later.
    return Wait(Wait::Kind::GameTime, Time::Now() + seconds);
}

Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, Time::RealNow() + seconds);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

Routine Frames(int count) {
    for (int frame = 0; frame < count; ++frame) co_await NextFrame();
}

bool RoutineHandle::isRunning() const {
    const auto isOver = _isOver.lock();
    return isOver && !*isOver;
}

void RoutineHandle::Stop() const {
    if (const auto isOver = _isOver.lock()) *isOver = true;
}

}  // namespace engine
