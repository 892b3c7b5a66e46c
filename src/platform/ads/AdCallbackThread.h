#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace bw::platform {

// The thread on which the simulated ad networks report to their clients, as a device's ad SDK reports on
// threads of its own: posted work runs there one item at a time, in the order it was posted.
class AdCallbackThread {
public:
    AdCallbackThread();
    // Work still waiting is dropped; the item running is finished first.
    ~AdCallbackThread();
    AdCallbackThread(const AdCallbackThread&) = delete;
    AdCallbackThread& operator=(const AdCallbackThread&) = delete;

    void Post(std::function<void()> work);
    // Returns once everything posted before the call has run (tests use it to settle the reports).
    void WaitIdle();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> pending;
    bool busy = false;
    bool stopping = false;
    std::thread worker;
};

}  // namespace bw::platform
