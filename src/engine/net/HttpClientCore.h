#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace bw::engine {

class MainThreadQueue;

// The machinery behind HttpClient: one worker thread drives every transfer with libcurl's multi
// interface; finished transfers are posted to the main-thread queue, where their callbacks run.
// Callbacks are kept and dropped on the main thread only; the worker sees requests and answers, never
// callbacks. Destroying the core cancels every request and joins the worker.
class HttpClientCore : public std::enable_shared_from_this<HttpClientCore> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClientCore(MainThreadQueue& queue);
    ~HttpClientCore();
    HttpClientCore(const HttpClientCore&) = delete;
    HttpClientCore& operator=(const HttpClientCore&) = delete;

    uint64_t Start(HttpRequest request, Callback onDone);
    void Cancel(uint64_t id);
    bool IsPending(uint64_t id) const { return callbacks.contains(id); }
    // Some request is still out on the network (its answer not yet posted) before its time-out. Requests
    // to an origin (scheme, host and port) that once let a request reach its time-out unanswered are not
    // counted for the rest of the run: services that never answer must not hold every frame that waits.
    bool AwaitsAnswer() const;

private:
    struct Transfer;

    void Run();
    void Deliver(uint64_t id, const HttpResponse& response);
    void MarkAnswered(uint64_t id);

    MainThreadQueue& queue;
    void* multi = nullptr;  // CURLM*, touched by the worker (curl_multi_wakeup is safe from any thread)
    uint64_t nextId = 1;
    std::unordered_map<uint64_t, Callback> callbacks;  // main thread only
    // When each pending request gives up at the latest; main thread only.
    std::unordered_map<uint64_t, std::chrono::steady_clock::time_point> deadlines;
    // The origin of each pending request, and the origins that let one time out; main thread only.
    std::unordered_map<uint64_t, std::string> origins;
    mutable std::unordered_set<std::string> silentOrigins;

    mutable std::mutex mutex;               // guards the four below
    std::unordered_set<uint64_t> answered;  // posted by the worker, not yet delivered
    std::vector<std::pair<uint64_t, HttpRequest>> starting;
    std::vector<uint64_t> cancelling;
    bool stopping = false;

    std::thread worker;
};

}  // namespace bw::engine
