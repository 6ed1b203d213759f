#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Wait;

// Work that is spread over frames: a coroutine that does nothing until it is started on a component or stepped by
// hand. It outlives its caller's stack, so it takes its arguments by value and is never a capturing lambda.
//
// A routine may `co_await` a `Wait`, a `RoutineHandle` or another routine, which then runs as part of it.
//
// g++ 12 destroys lambda captures and braced aggregates twice when they are temporaries of a `co_await` expression.
// Unless they hold only pointers and numbers, give them a name on the line before.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;

    // Runs to the next wait, whatever the last one asked for, and says whether there is more to do. What the routine
    // throws comes out here. The routine may replace this very object meanwhile: it still finishes its step.
    bool Step();

    // Whether there is more to do.
    explicit operator bool() const;

    // What an unfinished routine waits for.
    const Wait& wait() const;

private:
    struct Frame;

    explicit Routine(std::coroutine_handle<promise_type> handle);

    std::shared_ptr<Frame> _frame;
};

// What a routine waits for. Every wait lasts at least until the next frame, the end of the frame aside.
class [[nodiscard]] Wait {
public:
    enum class Kind { NextFrame, GameTime, RealTime, EndOfFrame, Condition };

    explicit Wait(Kind kind = Kind::NextFrame, double deadline = 0, std::function<bool()> condition = {});

    bool isForEndOfFrame() const { return _kind == Kind::EndOfFrame; }
    bool IsOver() const;

private:
    Kind _kind;
    double _deadline;
    std::function<bool()> _condition;
};

Wait NextFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait EndOfFrame();
Wait Until(std::function<bool()> condition);
Routine Frames(int count);

// A routine that has been started on a component.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<bool> isOver) : _isOver(std::move(isOver)) {}

    bool isRunning() const;
    void Stop() const;

private:
    std::weak_ptr<bool> _isOver;
};

struct Routine::promise_type {
    struct Resumption {
        promise_type& promise;
        bool isImmediate = false;

        bool await_ready() const noexcept { return isImmediate; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const { promise.RethrowFailure(); }
    };

    promise_type();
    ~promise_type();

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Resumption await_transform(const Wait& next);
    Resumption await_transform(const Routine& routine);
    Resumption await_transform(const RoutineHandle& running);

    void RethrowFailure();

    Wait wait;
    Routine inner;
    std::exception_ptr failure;
};

}  // namespace engine
