#pragma once

#include <mutex>
#include <optional>
#include <queue>
#include <utility>

namespace bw {

// A queue that threads share: every operation holds its lock.
template <class T>
class ConcurrentQueue {
public:
    void Enqueue(T item) {
        std::lock_guard guard(lock);
        queue.push(std::move(item));
    }

    // The oldest item, or none when the queue is empty.
    std::optional<T> TryDequeue() {
        std::lock_guard guard(lock);
        if (queue.empty()) return std::nullopt;
        T item = std::move(queue.front());
        queue.pop();
        return item;
    }

private:
    std::mutex lock;
    std::queue<T> queue;
};

}  // namespace bw
