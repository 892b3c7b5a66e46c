#pragma once

#include "engine/tasks/Await.h"

namespace bw {

// The waits that routines on the frame loop share: each is one object, made once, that every routine may
// await at the same time (co_await WaitFor::Second), since awaiting it starts a wait of its own.
struct WaitFor {
    // Resumes after the components of the next fixed step.
    struct FixedUpdateWait {
        engine::detail::PhaseAwaiter operator co_await() const { return engine::NextFixedStep(); }
    };
    // Resumes at the end of the current frame.
    struct EndOfFrameWait {
        engine::detail::PhaseAwaiter operator co_await() const { return engine::EndOfFrame(); }
    };
    // Resumes after one second of scaled time.
    struct SecondWait {
        engine::detail::SecondsAwaiter operator co_await() const { return engine::Delay(1.0); }
    };

    static constexpr FixedUpdateWait FixedUpdate{};
    static constexpr EndOfFrameWait EndOfFrame{};
    static constexpr SecondWait Second{};
};

}  // namespace bw
