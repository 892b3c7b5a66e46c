#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/loop/FrameLoop.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/MainThreadQueue.h"

namespace bw::engine {

// Where a waiting routine resumes.
enum class Resume { NextFrame, FixedStep, AfterLateUpdate, EndOfFrame };
// Which clock a timed wait counts on.
enum class TimeKind { Scaled, Unscaled, Realtime };

// Resumes waiting routines from the frame loop's phases, on the main thread. One scheduler is current at
// a time (the engine's, or a test's); the waits of engine/tasks/Await.h use it. A wait resumes once: when
// it is over, or, after a cancellation, at the scheduler's next update pass; `*cancelled` tells the routine
// which. Cancellable waits keep a reusable slot that tells a stale queue entry from a live one; the others
// need none, so a frame of many resumptions allocates nothing.
class TaskScheduler {
public:
    explicit TaskScheduler(FrameLoop& loop);
    // Ends every routine still waiting with a cancellation, so none outlives the engine.
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    static TaskScheduler& Current() {
        if (!current) ThrowNoScheduler();
        return *current;
    }
    static bool HasCurrent() { return current != nullptr; }

    FrameLoop& Loop() const { return loop; }
    // Work posted from other threads; drained at the start of every update.
    MainThreadQueue& MainThread() { return mainThread; }
    size_t WaitingCount() const { return waiting; }
    bool IsShuttingDown() const { return shuttingDown; }
    double Now(TimeKind kind) const;

    // Used by the awaiters.
    // The common wait, kept inline: a routine that waits for the next frame without a token.
    void WaitNextFrame(std::coroutine_handle<> handle, bool* cancelled, const CancellationToken& token) {
        if (token.CanBeCanceled() || shuttingDown)
            return WaitFor(Resume::NextFrame, handle, cancelled, token);
        ++waiting;
        nextFrame.push_back({handle, cancelled});
    }
    void WaitFor(Resume when, std::coroutine_handle<> handle, bool* cancelled,
                 const CancellationToken& token);
    void WaitFrames(int64_t frames, std::coroutine_handle<> handle, bool* cancelled,
                    const CancellationToken& token);
    void WaitSeconds(TimeKind kind, double seconds, std::coroutine_handle<> handle, bool* cancelled,
                     const CancellationToken& token);
    void WaitUntil(std::function<bool()> condition, std::coroutine_handle<> handle, bool* cancelled,
                   const CancellationToken& token);

private:
    static constexpr uint32_t NoSlot = UINT32_MAX;
    struct Slot {
        uint32_t generation = 0;
        bool live = false;
        // Set once the wait's token is cancelled: a queue that reaches the wait before the cancelled ones
        // are resumed (a fixed step runs before the update) must still end it as cancelled.
        bool cancelRequested = false;
        Subscription cancellation;
    };
    struct Entry {
        std::coroutine_handle<> handle;
        bool* cancelled;
        uint32_t slot = NoSlot;
        uint32_t generation = 0;
    };
    struct Queued {
        Entry entry;
        int64_t after;  // frame count or fixed step number the wait began in
    };
    struct Timed {
        double deadline;
        uint64_t sequence;  // waits with the same deadline resume in the order they began
        Entry entry;
        bool operator>(const Timed& other) const {
            return deadline != other.deadline ? deadline > other.deadline : sequence > other.sequence;
        }
    };
    using TimedQueue = std::priority_queue<Timed, std::vector<Timed>, std::greater<>>;
    struct Conditional {
        std::function<bool()> condition;
        Entry entry;
    };

    [[noreturn]] static void ThrowNoScheduler();
    inline static TaskScheduler* current = nullptr;

    Entry Park(std::coroutine_handle<> handle, bool* cancelled, const CancellationToken& token);
    bool IsLive(const Entry& e) const {
        return e.slot == NoSlot || (slots[e.slot].live && slots[e.slot].generation == e.generation);
    }
    void ResumeEntry(const Entry& e, bool wasCancelled);
    void CancelEverything();

    void RunUpdate();
    void RunQueued(std::vector<Queued>& queue, int64_t now);
    void RunDueFrame();
    void RunTimed(TimedQueue& queue, double now);
    void RunConditions();
    void RunSwapped(std::vector<Entry>& queue, bool wasCancelled);

    FrameLoop& loop;
    MainThreadQueue mainThread;
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    // Waits for the next frame: those begun in a frame move to `dueFrame` when the next frame starts.
    std::vector<Entry> nextFrame;
    std::vector<Entry> dueFrame;
    std::vector<Queued> fixedStep;
    std::vector<Entry> afterLateUpdate;
    std::vector<Entry> endOfFrame;
    TimedQueue timed[3];
    TimedQueue frames;
    std::vector<Conditional> conditions;
    // The list of the previous check, kept for its capacity: waiting routines cost no allocation a frame.
    std::vector<Conditional> spareConditions;
    std::vector<Entry> cancelledWaits;
    std::vector<Queued> scratch;
    std::vector<Entry> scratchEntries;
    std::vector<Subscription> phases;
    size_t waiting = 0;
    int64_t fixedSteps = 0;
    uint64_t sequence = 0;
    bool shuttingDown = false;
    TaskScheduler* previous = nullptr;
};

}  // namespace bw::engine
