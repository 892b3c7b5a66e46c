#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/tasks/MainThreadQueue.h"

namespace bw::test {

// Drains the main-thread queue, as the frame loop would, until the condition holds; false when it does
// not hold within the limit (a safety net against a hanging test, not a speed check).
inline bool DrainUntil(engine::MainThreadQueue& queue, const std::function<bool()>& done,
                       std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        queue.Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Sends a request and drains the queue until its response has arrived.
inline std::optional<engine::HttpResponse> Fetch(engine::HttpClient& client, engine::MainThreadQueue& queue,
                                                 engine::HttpRequest request) {
    std::optional<engine::HttpResponse> response;
    auto handle = client.Send(std::move(request), [&](const engine::HttpResponse& r) { response = r; });
    DrainUntil(queue, [&] { return response.has_value(); });
    return response;
}

}  // namespace bw::test
