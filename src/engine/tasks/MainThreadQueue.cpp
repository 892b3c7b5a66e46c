/*
 * Swaps the whole list out under the mutex and runs or releases it unlocked, so an item may post
 * again without deadlock.
 */
#include "engine/tasks/MainThreadQueue.h"

#include "engine/log/Log.h"

namespace bw::engine {

MainThreadQueue::~MainThreadQueue() {
    for (;;) {
        std::vector<std::function<void()>> dropped;
        {
            std::lock_guard lock(mutex);
            dropped.swap(pending);
        }
        if (dropped.empty()) return;
    }
}

size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex);
        work.swap(pending);
    }
    for (auto& item : work) {
        try {
            item();
        } catch (...) {
            // A throwing item does not stop the later ones and still counts as run.
            Log::Exception(std::current_exception(), "MainThreadQueue");
        }
    }
    return work.size();
}

}  // namespace bw::engine
