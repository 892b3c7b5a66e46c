#include "engine/tasks/TaskScheduler.h"

#include <climits>
#include <stdexcept>

#include "engine/log/Log.h"

namespace bw::engine {
TaskScheduler::TaskScheduler(FrameLoop& loop) : loop(loop), previous(current) {
    current = this;
    // Count fixed steps before anything of the step runs, so a wait begun inside a step resumes in the next.
    phases.push_back(loop.Add(
        Phase::FixedUpdate, [this] { ++fixedSteps; }, INT_MIN));
    phases.push_back(loop.Add(
        Phase::FixedUpdate, [this] { RunQueued(fixedStep, fixedSteps); }, PhaseOrder::Tasks));
    phases.push_back(loop.Add(
        Phase::Update,
        [this] {
            dueFrame.swap(nextFrame);
            mainThread.Drain();
        },
        INT_MIN));
    phases.push_back(loop.Add(
        Phase::Update, [this] { RunUpdate(); }, PhaseOrder::Tasks));
    phases.push_back(loop.Add(
        Phase::LateUpdate, [this] { RunSwapped(afterLateUpdate, false); }, PhaseOrder::Tasks));
    phases.push_back(loop.Add(
        Phase::EndOfFrame, [this] { RunSwapped(endOfFrame, false); }, PhaseOrder::Tasks));
}

TaskScheduler::~TaskScheduler() {
    phases.clear();
    shuttingDown = true;
    // Cancelled routines may catch the cancellation and wait again; each new wait is cancelled at once
    // while shutting down, so a few rounds end every routine that does not loop for ever.
    for (int round = 0; round < 100 && waiting > 0; ++round) CancelEverything();
    if (waiting > 0) Log::Error("routines still waiting after the scheduler stopped", "TaskScheduler");
    if (current == this) current = previous;
}

void TaskScheduler::CancelEverything() {
    std::vector<Entry> all;
    all.swap(cancelledWaits);
    for (const auto& q : fixedStep) all.push_back(q.entry);
    fixedStep.clear();
    for (auto* queue : {&nextFrame, &dueFrame, &afterLateUpdate, &endOfFrame}) {
        all.insert(all.end(), queue->begin(), queue->end());
        queue->clear();
    }
    for (auto* queue : {&timed[0], &timed[1], &timed[2], &frames}) {
        for (; !queue->empty(); queue->pop()) all.push_back(queue->top().entry);
    }
    for (const auto& c : conditions) all.push_back(c.entry);
    conditions.clear();
    for (const auto& entry : all) ResumeEntry(entry, true);
}

void TaskScheduler::ThrowNoScheduler() {
    throw std::logic_error("no task scheduler is running");
}

double TaskScheduler::Now(TimeKind kind) const {
    const Time& time = loop.GetTime();
    switch (kind) {
        case TimeKind::Scaled:
            return time.Now();
        case TimeKind::Unscaled:
            return time.UnscaledNow();
        case TimeKind::Realtime:
            return loop.Clock().Now();
    }
    return 0;
}

TaskScheduler::Entry TaskScheduler::Park(std::coroutine_handle<> handle, bool* cancelled,
                                         const CancellationToken& token) {
    ++waiting;
    Entry entry{handle, cancelled};
    // While shutting down the wait is cancelled at once; its caller must not queue it as well, or the
    // routine would be resumed twice, the second time after it ended.
    if (shuttingDown) {
        cancelledWaits.push_back(entry);
        return entry;
    }
    if (!token.CanBeCanceled()) return entry;
    if (freeSlots.empty()) {
        entry.slot = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        entry.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    Slot& slot = slots[entry.slot];
    slot.live = true;
    slot.cancelRequested = false;
    entry.generation = slot.generation;
    slot.cancellation = token.Register([this, entry] {
        if (!IsLive(entry)) return;
        slots[entry.slot].cancelRequested = true;
        cancelledWaits.push_back(entry);
    });
    return entry;
}

void TaskScheduler::ResumeEntry(const Entry& e, bool wasCancelled) {
    if (!IsLive(e)) return;
    --waiting;
    if (e.slot != NoSlot) {
        Slot& slot = slots[e.slot];
        wasCancelled = wasCancelled || slot.cancelRequested;
        slot.live = false;
        ++slot.generation;
        freeSlots.push_back(e.slot);
        // Reset a moved-out copy: unregistering may run code that reuses this slot.
        Subscription cancellation = std::move(slot.cancellation);
        cancellation.Reset();
    }
    *e.cancelled = wasCancelled;
    e.handle.resume();
}

void TaskScheduler::WaitFor(Resume when, std::coroutine_handle<> handle, bool* cancelled,
                            const CancellationToken& token) {
    const Entry id = Park(handle, cancelled, token);
    if (shuttingDown) return;
    switch (when) {
        case Resume::NextFrame:
            nextFrame.push_back(id);
            break;
        case Resume::FixedStep:
            fixedStep.push_back({id, fixedSteps});
            break;
        case Resume::AfterLateUpdate:
            afterLateUpdate.push_back(id);
            break;
        case Resume::EndOfFrame:
            endOfFrame.push_back(id);
            break;
    }
}

void TaskScheduler::WaitFrames(int64_t count, std::coroutine_handle<> handle, bool* cancelled,
                               const CancellationToken& token) {
    const Entry id = Park(handle, cancelled, token);
    if (shuttingDown) return;
    if (count <= 1) {
        nextFrame.push_back(id);
    } else {
        frames.push({static_cast<double>(loop.GetTime().FrameCount() + count), sequence++, id});
    }
}

void TaskScheduler::WaitSeconds(TimeKind kind, double seconds, std::coroutine_handle<> handle,
                                bool* cancelled, const CancellationToken& token) {
    const Entry id = Park(handle, cancelled, token);
    if (shuttingDown) return;
    timed[static_cast<int>(kind)].push({Now(kind) + seconds, sequence++, id});
}

void TaskScheduler::WaitUntil(std::function<bool()> condition, std::coroutine_handle<> handle,
                              bool* cancelled, const CancellationToken& token) {
    const Entry id = Park(handle, cancelled, token);
    if (shuttingDown) return;
    conditions.push_back({std::move(condition), id});
}

void TaskScheduler::RunUpdate() {
    RunSwapped(cancelledWaits, true);
    RunDueFrame();
    RunTimed(frames, static_cast<double>(loop.GetTime().FrameCount()));
    for (int kind = 0; kind < 3; ++kind) RunTimed(timed[kind], Now(static_cast<TimeKind>(kind)));
    RunConditions();
}

void TaskScheduler::RunQueued(std::vector<Queued>& queue, int64_t now) {
    // Resumed routines may wait again; those waits join the queue for a later pass.
    scratch.swap(queue);
    for (size_t i = 0; i < scratch.size(); ++i) {
        const Queued queued = scratch[i];
        if (!IsLive(queued.entry)) continue;
        if (queued.after < now) {
            ResumeEntry(queued.entry, false);
        } else {
            queue.push_back(queued);
        }
    }
    scratch.clear();
}

void TaskScheduler::RunDueFrame() {
    // The hot path of the scheduler: many routines wait one frame at a time, most without a token.
    for (const Entry& entry : dueFrame) {
        if (entry.slot == NoSlot) {
            --waiting;
            entry.handle.resume();
        } else {
            ResumeEntry(entry, false);
        }
    }
    dueFrame.clear();
}

void TaskScheduler::RunSwapped(std::vector<Entry>& queue, bool wasCancelled) {
    scratchEntries.swap(queue);
    for (const Entry& entry : scratchEntries) ResumeEntry(entry, wasCancelled);
    scratchEntries.clear();
}

void TaskScheduler::RunTimed(TimedQueue& queue, double now) {
    // A routine that waits again while this pass runs (a zero delay with no time passing) resumes in the
    // next pass, not in this one over and over.
    const uint64_t begunBefore = sequence;
    while (!queue.empty() && queue.top().deadline <= now && queue.top().sequence < begunBefore) {
        const Entry entry = queue.top().entry;
        queue.pop();
        ResumeEntry(entry, false);
    }
}

void TaskScheduler::RunConditions() {
    // A condition is checked once per update; routines that begin waiting during the pass are checked from
    // the next one.
    std::vector<Conditional> checking = std::move(spareConditions);
    checking.clear();
    checking.swap(conditions);
    for (auto& entry : checking) {
        if (!IsLive(entry.entry)) continue;
        bool met = false;
        try {
            met = entry.condition();
        } catch (...) {
            Log::Exception(std::current_exception(), "TaskScheduler");
            ResumeEntry(entry.entry, true);
            continue;
        }
        if (met) {
            ResumeEntry(entry.entry, false);
        } else {
            conditions.push_back(std::move(entry));
        }
    }
    checking.clear();
    spareConditions = std::move(checking);
}

}  // namespace bw::engine
