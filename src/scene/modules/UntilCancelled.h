#pragma once

#include <coroutine>
#include <utility>

#include "engine/core/Subscription.h"
#include "engine/tasks/CancellationToken.h"

namespace bw {

// Suspends a routine until its token is cancelled and resumes it right then, inside the cancellation, so
// that what the routine keeps alive ends with it; at once for a token that is cancelled already or can
// never be.
class UntilCancelled {
public:
    explicit UntilCancelled(engine::CancellationToken token) : token(std::move(token)) {}

    bool await_ready() const { return !token.CanBeCanceled() || token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> routine) {
        registration = token.Register([routine] { routine.resume(); });
    }
    void await_resume() const {}

private:
    engine::CancellationToken token;
    engine::Subscription registration;
};

}  // namespace bw
