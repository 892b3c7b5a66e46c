#include "engine/net/HttpClient.h"

#include <coroutine>
#include <optional>

#include "engine/net/HttpClientCore.h"
#include "engine/tasks/MainThreadQueue.h"
#include "engine/tasks/OperationCanceled.h"

namespace bw::engine {
namespace {

// Waits for one response. The routine resumes exactly once: with the response, or, when the request was
// cancelled (by the token) or dropped (by the client's end), with OperationCanceled from the queue.
class ResponseAwaiter {
public:
    ResponseAwaiter(HttpClient& client, MainThreadQueue& queue, std::shared_ptr<const bool> clientEnding,
                    HttpRequest request, CancellationToken token)
        : client(client),
          queue(queue),
          clientEnding(std::move(clientEnding)),
          request(std::move(request)),
          token(std::move(token)) {}

    bool await_ready() const { return token.IsCancellationRequested() || *clientEnding; }

    void await_suspend(std::coroutine_handle<> routine) {
        state = std::make_shared<State>();
        state->routine = routine;
        // Destroyed with the callback: when it was dropped unrun, the routine is resumed as cancelled.
        auto guard = std::make_shared<DropGuard>(queue, clientEnding, state);
        handle = client.Send(std::move(request), [state = state, guard](const HttpResponse& response) {
            if (state->resumed) return;
            state->response = response;
            state->resumed = true;
            state->routine.resume();
        });
        cancellation = token.Register([this] { handle.Cancel(); });
    }

    HttpResponse await_resume() {
        if (!state || !state->response) throw OperationCanceled();
        return std::move(*state->response);
    }

private:
    struct State {
        std::coroutine_handle<> routine;
        std::optional<HttpResponse> response;
        bool resumed = false;
    };
    // Resumes the routine as cancelled when the queue runs it, or else when the queue drops it unrun (the
    // queue's own end): a routine left suspended would never free its frame.
    struct PendingResume {
        explicit PendingResume(std::shared_ptr<State> state) : state(std::move(state)) {}
        ~PendingResume() { Resume(); }
        PendingResume(const PendingResume&) = delete;
        PendingResume& operator=(const PendingResume&) = delete;
        void Resume() {
            if (state->resumed) return;
            state->resumed = true;
            state->routine.resume();
        }
        std::shared_ptr<State> state;
    };
    struct DropGuard {
        DropGuard(MainThreadQueue& queue, std::shared_ptr<const bool> clientEnding,
                  std::shared_ptr<State> state)
            : queue(queue), clientEnding(std::move(clientEnding)), state(std::move(state)) {}
        ~DropGuard() {
            if (state->resumed) return;
            // Dropped by the client's end, on the main thread: the routine ends now, not at a later drain.
            if (*clientEnding) {
                state->resumed = true;
                state->routine.resume();
                return;
            }
            queue.Post([pending = std::make_shared<PendingResume>(state)] { pending->Resume(); });
        }
        MainThreadQueue& queue;
        std::shared_ptr<const bool> clientEnding;
        std::shared_ptr<State> state;
    };

    HttpClient& client;
    MainThreadQueue& queue;
    std::shared_ptr<const bool> clientEnding;
    HttpRequest request;
    CancellationToken token;
    std::shared_ptr<State> state;
    RequestHandle handle;
    Subscription cancellation;
};

}  // namespace

HttpClient::HttpClient(MainThreadQueue& queue)
    : queue(queue), core(std::make_shared<HttpClientCore>(queue)) {}

HttpClient::~HttpClient() {
    *ending = true;
    core.reset();
}

RequestHandle HttpClient::Send(HttpRequest request, Callback onDone) {
    // From a routine that the client's end resumed: the request is dropped unrun.
    if (!core) return {};
    const uint64_t id = core->Start(std::move(request), std::move(onDone));
    return RequestHandle(core, id);
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    co_return co_await ResponseAwaiter(*this, queue, ending, std::move(request), std::move(token));
}

bool HttpClient::AwaitsAnswer() const {
    return core->AwaitsAnswer();
}

}  // namespace bw::engine
