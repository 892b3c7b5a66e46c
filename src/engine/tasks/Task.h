#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/log/Log.h"
#include "engine/tasks/FramePool.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/TaskFwd.h"

namespace bw::engine {

namespace detail {

// Logs an exception that no one will observe; a cancellation is the normal end of cancelled work.
inline void ReportUnobserved(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
    } catch (...) {
        Log::Exception(std::current_exception(), "Task");
    }
}

class PromiseBase {
public:
    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FramePool::Free(frame, size); }

    // A task starts at once and runs synchronously up to its first wait.
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            PromiseBase& p = self.promise();
            p.done = true;
            if (p.continuation) return std::exchange(p.continuation, nullptr);
            if (p.detached) {
                if (p.error) ReportUnobserved(p.error);
                self.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool done = false;
    bool detached = false;
    bool observed = false;
};

template <class T>
class Promise : public PromiseBase {
public:
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T TakeResult() {
        observed = true;
        if (error) std::rethrow_exception(error);
        return std::move(*value);
    }

private:
    std::optional<T> value;
};

template <>
class Promise<void> : public PromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void TakeResult() {
        observed = true;
        if (error) std::rethrow_exception(error);
    }
};

}  // namespace detail

// An awaitable routine that resumes on the main thread. The routine starts when called. Awaiting a task
// gives its result or rethrows its exception. A task that is dropped before it ends goes on running and
// frees itself when done; an exception that nobody awaited is logged then (cancellations are not).
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle(handle) {}
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle = std::exchange(other.handle, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const { return static_cast<bool>(handle); }
    bool IsDone() const { return !handle || handle.promise().done; }
    bool IsFaulted() const { return handle && handle.promise().done && handle.promise().error; }
    bool IsCanceled() const {
        if (!IsFaulted()) return false;
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const OperationCanceled&) {
            return true;
        } catch (...) {
            return false;
        }
    }

    // Lets the routine run on without anyone awaiting it.
    void Forget() { Release(); }

    // The result of a finished task (rethrows its exception).
    decltype(auto) Result() { return handle.promise().TakeResult(); }

    auto operator co_await() & noexcept { return Awaiter{handle}; }
    auto operator co_await() && noexcept { return Awaiter{handle}; }

private:
    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.promise().done; }
        void await_suspend(std::coroutine_handle<> awaiting) noexcept {
            handle.promise().continuation = awaiting;
        }
        T await_resume() {
            if constexpr (std::is_void_v<T>) {
                if (handle) handle.promise().TakeResult();
            } else {
                return handle.promise().TakeResult();
            }
        }
    };

    void Release() {
        if (!handle) return;
        auto& p = handle.promise();
        if (p.done) {
            if (p.error && !p.observed) detail::ReportUnobserved(p.error);
            handle.destroy();
        } else {
            p.detached = true;
        }
        handle = nullptr;
    }

    Handle handle;
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

}  // namespace bw::engine
