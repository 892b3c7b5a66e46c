#include "ConnectionPool.h"

#include <utility>

namespace bw::services {

ConnectionPool::ConnectionPool(std::size_t maxThreads) : maxThreads(maxThreads) {}

ConnectionPool::~ConnectionPool() {
    shutdown();
}

void ConnectionPool::enqueue(std::function<void()> task) {
    std::lock_guard lock(mutex);
    if (stopping) return;
    tasks.push_back(std::move(task));
    // Every idle thread takes one queued task; a task beyond them gets a thread of its own.
    if (tasks.size() > idle && threads.size() < maxThreads) {
        threads.emplace_back([this] { Work(); });
    } else {
        wake.notify_one();
    }
}

void ConnectionPool::shutdown() {
    std::vector<std::thread> ending;
    {
        std::lock_guard lock(mutex);
        stopping = true;
        ending.swap(threads);
    }
    wake.notify_all();
    for (auto& thread : ending) thread.join();
}

void ConnectionPool::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        ++idle;
        wake.wait(lock, [this] { return stopping || !tasks.empty(); });
        --idle;
        if (tasks.empty()) return;  // stopping, and nothing is left to run
        std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace bw::services
