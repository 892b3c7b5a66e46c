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
    ResponseAwaiter(HttpClient& client, MainThreadQueue& queue, HttpRequest request, CancellationToken token)
        : client(client), queue(queue), request(std::move(request)), token(std::move(token)) {}

    bool await_ready() const { return token.IsCancellationRequested(); }

    void await_suspend(std::coroutine_handle<> routine) {
        state = std::make_shared<State>();
        state->routine = routine;
        // Destroyed with the callback: when it was dropped unrun, the routine is resumed as cancelled.
        auto guard = std::make_shared<DropGuard>(queue, state);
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
    struct DropGuard {
        DropGuard(MainThreadQueue& queue, std::shared_ptr<State> state)
            : queue(queue), state(std::move(state)) {}
        ~DropGuard() {
            if (state->resumed) return;
            queue.Post([state = state] {
                if (state->resumed) return;
                state->resumed = true;
                state->routine.resume();
            });
        }
        MainThreadQueue& queue;
        std::shared_ptr<State> state;
    };

    HttpClient& client;
    MainThreadQueue& queue;
    HttpRequest request;
    CancellationToken token;
    std::shared_ptr<State> state;
    RequestHandle handle;
    Subscription cancellation;
};

}  // namespace

HttpClient::HttpClient(MainThreadQueue& queue)
    : queue(queue), core(std::make_shared<HttpClientCore>(queue)) {}

HttpClient::~HttpClient() = default;

RequestHandle HttpClient::Send(HttpRequest request, Callback onDone) {
    const uint64_t id = core->Start(std::move(request), std::move(onDone));
    return RequestHandle(core, id);
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    co_return co_await ResponseAwaiter(*this, queue, std::move(request), std::move(token));
}

bool HttpClient::AwaitsAnswer() const {
    return core->AwaitsAnswer();
}

}  // namespace bw::engine
