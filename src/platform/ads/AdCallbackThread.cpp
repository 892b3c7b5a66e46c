/*
 * Runs posted work on one thread, in order. A single mutex guards the queue and both flags, and a
 * single condition variable wakes the worker as well as WaitIdle, hence notify_all throughout.
 */
#include "platform/ads/AdCallbackThread.h"

#include <exception>

#include "engine/log/Log.h"

namespace bw::platform {

// `worker` is the last member declared, so the mutex, queue and flags exist before Run starts.
AdCallbackThread::AdCallbackThread() : worker([this] { Run(); }) {}

AdCallbackThread::~AdCallbackThread() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        pending.clear();
    }
    changed.notify_all();
    worker.join();
}

void AdCallbackThread::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex);
        if (stopping) return;
        pending.push_back(std::move(work));
    }
    changed.notify_all();
}

// Also returns when the thread is stopping. Posted work must not call this: `busy` stays true
// until that work ends.
void AdCallbackThread::WaitIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return stopping || (pending.empty() && !busy); });
}

void AdCallbackThread::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !pending.empty(); });
        if (stopping) return;
        std::function<void()> work = std::move(pending.front());
        pending.pop_front();
        // Set before the lock is released; otherwise WaitIdle could see an empty queue while the
        // item still runs.
        busy = true;
        lock.unlock();
        try {
            work();
        } catch (...) {
            engine::Log::Exception(std::current_exception(), "AdCallbackThread");
        }
        // The work's captures are released outside the lock: releasing an ad may post again.
        work = nullptr;
        lock.lock();
        busy = false;
        changed.notify_all();
    }
}

}  // namespace bw::platform
