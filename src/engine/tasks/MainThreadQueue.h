#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace bw::engine {

// Work finished on another thread (an HTTP reply) is posted here and run on the main thread, in the
// order it was posted, when the main thread drains the queue (once per frame).
class MainThreadQueue {
public:
    MainThreadQueue() = default;
    // Work still queued runs no more; it is released here, where releasing it may post again.
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    void Post(std::function<void()> work) {
        std::lock_guard lock(mutex);
        pending.push_back(std::move(work));
    }

    // Runs what was posted before the call; work posted while draining waits for the next drain.
    // Returns how many items ran.
    size_t Drain();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

}  // namespace bw::engine
