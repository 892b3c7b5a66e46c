#pragma once

#include <functional>
#include <memory>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/RequestHandle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw::engine {

class HttpClientCore;
class MainThreadQueue;

// HTTP GET and form POST over libcurl. Requests run concurrently on one worker thread; each callback
// runs on the main thread, when the main-thread queue is drained, and only while the request's handle
// lives. Destroying the client cancels every request and joins the worker, so no request outlives it:
// routines still awaiting a response resume then, as cancelled, so that none is left suspended for a
// drain that may never come (the game is quitting). The queue must outlive the client. Send, Cancel and
// the callbacks belong to the main thread.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(MainThreadQueue& queue);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request; onDone gets the response once, unless the handle is cancelled or dropped first.
    RequestHandle Send(HttpRequest request, Callback onDone);

    // The awaitable form: resumes on the main thread with the response. A cancelled token cancels the
    // request and ends the task with OperationCanceled at the next drain of the queue; the destruction of
    // the client while the request is under way ends it so at once.
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {});

    // Whether a request is still out on the network, its answer not yet received, before its time-out
    // (10 s for one without). A run on a manual clock waits for it, so that answers come at the game time
    // they would come at in real time.
    bool AwaitsAnswer() const;

private:
    MainThreadQueue& queue;
    // Set when the client's end begins; shared with the requests under way, which may outlive it.
    std::shared_ptr<bool> ending = std::make_shared<bool>(false);
    std::shared_ptr<HttpClientCore> core;
};

}  // namespace bw::engine
