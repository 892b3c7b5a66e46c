#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"

namespace bw::engine {

// Ends when every task has ended; then rethrows the first exception among them, if any.
inline Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

// The results in the order of the tasks.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}

namespace detail {
struct WhenAnyState {
    int winner = -1;
    std::coroutine_handle<> waiting;
};

inline Task<> NotifyWhenDone(Task<> task, int index, std::shared_ptr<WhenAnyState> state) {
    try {
        co_await task;
    } catch (const OperationCanceled&) {
    } catch (...) {
        // Nobody else will see this task's outcome.
        Log::Exception(std::current_exception(), "WhenAny");
    }
    if (state->winner >= 0) co_return;
    state->winner = index;
    if (auto waiting = std::exchange(state->waiting, nullptr)) waiting.resume();
}

// g++ 12 destroys an aggregate awaiter that is co_awaited as a temporary twice: awaiters with members that
// own something always declare a constructor.
struct WhenAnyAwaiter {
    explicit WhenAnyAwaiter(std::shared_ptr<WhenAnyState> state) : state(std::move(state)) {}
    std::shared_ptr<WhenAnyState> state;
    bool await_ready() const noexcept { return state->winner >= 0; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { state->waiting = handle; }
    int await_resume() const noexcept { return state->winner; }
};
}  // namespace detail

// Ends when the first of `tasks` ends, with its index (-1 for no tasks). The others run on by themselves.
inline Task<int> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) co_return -1;
    auto state = std::make_shared<detail::WhenAnyState>();
    for (size_t i = 0; i < tasks.size(); ++i) {
        detail::NotifyWhenDone(std::move(tasks[i]), static_cast<int>(i), state).Forget();
    }
    const int winner = co_await detail::WhenAnyAwaiter(state);
    co_return winner;
}

}  // namespace bw::engine
