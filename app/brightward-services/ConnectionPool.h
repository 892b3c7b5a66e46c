#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace bw::services {

// The server's connection threads, made as connections need them up to a bound: a connection holds its
// thread while its client sends the request, so a fixed small pool lets a crowd of slow clients starve
// everyone else (the game's time request among them). Each connection's reads and writes are bounded by
// the server's time-outs and its whole life by the server's bound (BoundedServer), so every thread comes
// back.
class ConnectionPool final : public httplib::TaskQueue {
public:
    explicit ConnectionPool(std::size_t maxThreads);
    ~ConnectionPool() override;
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    void enqueue(std::function<void()> task) override;
    // Runs what is queued, then ends and joins every thread.
    void shutdown() override;

private:
    void Work();

    const std::size_t maxThreads;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> threads;
    std::size_t idle = 0;
    bool stopping = false;
};

}  // namespace bw::services
