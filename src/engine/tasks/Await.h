#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/TaskScheduler.h"

namespace bw::engine {

namespace detail {

// The common part of every wait: a cancelled token ends the wait with OperationCanceled, or, after
// NoThrow(), with `false` as the result of the co_await.
template <class Derived>
class WaitAwaiter {
public:
    explicit WaitAwaiter(CancellationToken token) : token(std::move(token)) {}

    Derived NoThrow() && {
        throws = false;
        return std::move(static_cast<Derived&>(*this));
    }

    bool await_ready() const noexcept { return token.IsCancellationRequested(); }
    // True when the wait ran to its end, false when it was cancelled (NoThrow only).
    bool await_resume() {
        if (!suspended) cancelled = token.IsCancellationRequested();
        if (cancelled && throws) throw OperationCanceled();
        return !cancelled;
    }

protected:
    void MarkSuspended() { suspended = true; }
    CancellationToken token;
    bool cancelled = false;

private:
    bool throws = true;
    bool suspended = false;
};

class PhaseAwaiter : public WaitAwaiter<PhaseAwaiter> {
public:
    PhaseAwaiter(Resume when, CancellationToken token) : WaitAwaiter(std::move(token)), when(when) {}
    void await_suspend(std::coroutine_handle<> handle) {
        MarkSuspended();
        if (when == Resume::NextFrame) {
            TaskScheduler::Current().WaitNextFrame(handle, &cancelled, token);
        } else {
            TaskScheduler::Current().WaitFor(when, handle, &cancelled, token);
        }
    }

private:
    Resume when;
};

class FramesAwaiter : public WaitAwaiter<FramesAwaiter> {
public:
    FramesAwaiter(int64_t count, CancellationToken token) : WaitAwaiter(std::move(token)), count(count) {}
    void await_suspend(std::coroutine_handle<> handle) {
        MarkSuspended();
        TaskScheduler::Current().WaitFrames(count, handle, &cancelled, token);
    }

private:
    int64_t count;
};

class SecondsAwaiter : public WaitAwaiter<SecondsAwaiter> {
public:
    SecondsAwaiter(TimeKind kind, double seconds, CancellationToken token)
        : WaitAwaiter(std::move(token)), kind(kind), seconds(seconds) {}
    void await_suspend(std::coroutine_handle<> handle) {
        MarkSuspended();
        // Nothing to time: the cheap wait for the next update, where a timer of no length would end too.
        if (seconds <= 0) return TaskScheduler::Current().WaitNextFrame(handle, &cancelled, token);
        TaskScheduler::Current().WaitSeconds(kind, seconds, handle, &cancelled, token);
    }

private:
    TimeKind kind;
    double seconds;
};

class ConditionAwaiter : public WaitAwaiter<ConditionAwaiter> {
public:
    ConditionAwaiter(std::function<bool()> condition, CancellationToken token)
        : WaitAwaiter(std::move(token)), condition(std::move(condition)) {}
    bool await_ready() const { return WaitAwaiter::await_ready() || condition(); }
    void await_suspend(std::coroutine_handle<> handle) {
        MarkSuspended();
        TaskScheduler::Current().WaitUntil(std::move(condition), handle, &cancelled, token);
    }

private:
    std::function<bool()> condition;
};

}  // namespace detail

// Resumes in the next frame's update.
inline detail::PhaseAwaiter NextFrame(CancellationToken token = {}) {
    return {Resume::NextFrame, std::move(token)};
}
// Resumes in the update of the frame `count` frames from now (frames are counted at their start).
inline detail::FramesAwaiter Frames(int64_t count, CancellationToken token = {}) {
    return {count, std::move(token)};
}
// Resumes after the components of the next fixed step.
inline detail::PhaseAwaiter NextFixedStep(CancellationToken token = {}) {
    return {Resume::FixedStep, std::move(token)};
}
// Resumes after this frame's late update (the next one, when called after it).
inline detail::PhaseAwaiter AfterLateUpdate(CancellationToken token = {}) {
    return {Resume::AfterLateUpdate, std::move(token)};
}
// Resumes at the end of this frame (the next one, when called after it).
inline detail::PhaseAwaiter EndOfFrame(CancellationToken token = {}) {
    return {Resume::EndOfFrame, std::move(token)};
}
// Resumes once `seconds` have passed on the given clock; scaled time stands still at time scale 0.
inline detail::SecondsAwaiter Delay(double seconds, TimeKind kind = TimeKind::Scaled,
                                    CancellationToken token = {}) {
    return {kind, seconds, std::move(token)};
}
inline detail::SecondsAwaiter Delay(double seconds, CancellationToken token) {
    return {TimeKind::Scaled, seconds, std::move(token)};
}
// Resumes in the first update in which `condition` holds (checked once per update); at once when it
// already holds.
inline detail::ConditionAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
    return {std::move(condition), std::move(token)};
}

}  // namespace bw::engine
