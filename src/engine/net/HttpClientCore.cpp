/*
 * Runs HTTP transfers on one worker thread and hands their results back to the main thread. Start
 * and Cancel record what the main thread needs, put the request or id in a list under the mutex
 * and wake the worker. Run takes both lists, drives the transfers through libcurl, marks a
 * finished one as answered and posts its response to the queue. Deliver then clears the
 * bookkeeping and calls the callback, if Cancel has not removed it. AwaitsAnswer compares the
 * pending deadlines with the answered ids and with the origins known to be silent.
 */
#include "engine/net/HttpClientCore.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/tasks/MainThreadQueue.h"

namespace bw::engine {
namespace {

// "scheme://host:port" of a URL: what the requests to one service share.
std::string OriginOf(std::string_view url) {
    const size_t scheme = url.find("://");
    // The search for the end starts past "://", whose slashes would otherwise cut the origin
    // short. Without a '/', '?' or '#' after that, the whole URL is the origin.
    const size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    return std::string(url.substr(0, url.find_first_of("/?#", start)));
}

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Keeps the last status line ("HTTP/1.1 404 Not Found"): after redirects, the final answer's.
size_t KeepStatusLine(char* data, size_t size, size_t count, void* user) {
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) {
            line.remove_suffix(1);
        }
        *static_cast<std::string*>(user) = line;
    }
    // libcurl aborts a transfer whose header callback reports fewer bytes than it was given, so
    // lines that are not kept are reported as taken too.
    return size * count;
}

std::string EncodeForm(CURL* easy, const HttpRequest::FormFields& form) {
    std::string encoded;
    auto append = [&](const std::string& text) {
        char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
        encoded += escaped ? escaped : "";
        curl_free(escaped);
    };
    for (const auto& [name, value] : form) {
        // The fields a = "1" and b = "x y" become "a=1&b=x%20y".
        if (!encoded.empty()) encoded += '&';
        append(name);
        encoded += '=';
        append(value);
    }
    return encoded;
}

}  // namespace

const char* ToString(HttpResult result) {
    switch (result) {
        case HttpResult::Success:
            return "Success";
        case HttpResult::NetworkError:
            return "NetworkError";
        case HttpResult::TimedOut:
            return "TimedOut";
        case HttpResult::HttpError:
            return "HttpError";
    }
    return "NetworkError";
}

// One request as the worker sees it, from its easy handle to its response. libcurl keeps raw
// pointers to this object and to its buffers, so it must stay at one address while the handle
// lives; Run therefore holds it by unique_ptr.
struct HttpClientCore::Transfer {
    uint64_t id = 0;
    HttpRequest request;
    CURL* easy = nullptr;
    std::string postFields;
    std::string statusLine;
    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;

    // A reply longer than the request allows ends the transfer as it arrives, not once it is all here.
    static size_t AppendBody(char* data, size_t size, size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const size_t length = size * count;
        // With a limit of 10 bytes and 8 kept, a chunk of 3 is refused whole. Returning 0 for it
        // makes libcurl fail the transfer, and tooLarge lets Finish name the real cause.
        if (transfer.response.body.size() + length > transfer.request.maxBodyBytes) {
            transfer.tooLarge = true;
            return 0;
        }
        transfer.response.body.append(data, length);
        return length;
    }

    ~Transfer() {
        // A handle that was added to the multi must be taken off it before this runs; Run does so
        // ahead of each erase and at its end.
        if (easy) curl_easy_cleanup(easy);
    }

    bool Prepare() {
        easy = curl_easy_init();
        if (!easy) return false;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // Without this, libcurl may use signals for time-outs, which does not suit a process with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, KeepStatusLine);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &statusLine);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        if (request.timeoutSeconds > 0) {
            // In milliseconds, and at least one: a fraction of a second must not round down to 0,
            // which libcurl reads as no time-out at all.
            const double ms = std::ceil(request.timeoutSeconds * 1000.0);
            // 0.0004 s becomes 0.4 ms and is rounded up to 1. The upper bound keeps the value
            // within a 32-bit long.
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::clamp(ms, 1.0, 2.0e9)));
        }
        if (request.method == HttpMethod::Post) {
            postFields = EncodeForm(easy, request.form);
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // libcurl does not copy this buffer, so the encoded form is a member that lasts as
            // long as the transfer.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, postFields.c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postFields.size()));
        }
        return true;
    }

    void Finish(CURLcode code) {
        if (code != CURLE_OK) {
            response.result =
                code == CURLE_OPERATION_TIMEDOUT ? HttpResult::TimedOut : HttpResult::NetworkError;
            // The most specific text wins: the size limit first, then libcurl's detail for this
            // transfer, then its general text for the code.
            response.error = tooLarge ? "the reply is larger than the " +
                                            std::to_string(request.maxBodyBytes) + " bytes allowed"
                             : errorBuffer[0] ? errorBuffer
                                              : curl_easy_strerror(code);
            // Part of a reply may have arrived before the failure; it is not passed on.
            response.body.clear();
            return;
        }
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        char* contentType = nullptr;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &contentType);
        response.contentType = contentType ? contentType : "";
        if (response.status >= 400) {
            response.result = HttpResult::HttpError;
            response.error =
                statusLine.empty() ? std::string("HTTP ") + std::to_string(response.status) : statusLine;
        } else {
            response.result = HttpResult::Success;
        }
    }
};

HttpClientCore::HttpClientCore(MainThreadQueue& queue) : queue(queue) {
    InitialiseCurlOnce();
    multi = curl_multi_init();
    // Started last, because Run uses the multi handle at once.
    worker = std::thread([this] { Run(); });
}

HttpClientCore::~HttpClientCore() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    // The flag is set before the wake-up, so the worker finds it when its poll returns. The join
    // comes before the cleanup, since Run uses the multi handle up to its last line.
    curl_multi_wakeup(static_cast<CURLM*>(multi));
    worker.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi));
}

uint64_t HttpClientCore::Start(HttpRequest request, Callback onDone) {
    const uint64_t id = nextId++;
    // The main thread's records are complete before the worker can see the request, so Deliver
    // finds them however soon the answer comes.
    callbacks.emplace(id, std::move(onDone));
    // A request without a time-out of its own is awaited no longer than this.
    constexpr double unboundedWait = 10;
    const double wait = request.timeoutSeconds > 0 ? request.timeoutSeconds : unboundedWait;
    deadlines.emplace(id, std::chrono::steady_clock::now() +
                              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(wait)));
    origins.emplace(id, OriginOf(request.url));
    {
        std::lock_guard lock(mutex);
        starting.emplace_back(id, std::move(request));
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi));
    return id;
}

void HttpClientCore::Cancel(uint64_t id) {
    // An id that was cancelled or delivered before has no callback left, so a repeated Cancel does
    // nothing.
    if (callbacks.erase(id) == 0) return;
    deadlines.erase(id);
    origins.erase(id);
    {
        std::lock_guard lock(mutex);
        cancelling.push_back(id);
        answered.erase(id);
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi));
}

bool HttpClientCore::AwaitsAnswer() const {
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(mutex);
    bool awaits = false;
    for (const auto& [id, deadline] : deadlines) {
        if (answered.contains(id)) continue;
        const auto origin = origins.find(id);
        if (origin != origins.end() && silentOrigins.contains(origin->second)) continue;
        // The loop runs on after a hit so that overdue requests are noted as well. A request
        // without a time-out stops counting after 10 s and silences its origin, although its
        // transfer goes on.
        if (deadline > now) {
            awaits = true;
        } else if (origin != origins.end()) {
            silentOrigins.insert(origin->second);
        }
    }
    return awaits;
}

void HttpClientCore::Deliver(uint64_t id, const HttpResponse& response) {
    deadlines.erase(id);
    if (const auto origin = origins.find(id); origin != origins.end()) {
        if (response.result == HttpResult::TimedOut) silentOrigins.insert(origin->second);
        origins.erase(origin);
    }
    {
        std::lock_guard lock(mutex);
        // Done even for a cancelled request: the worker may have marked the id again after Cancel
        // erased it.
        answered.erase(id);
    }
    const auto it = callbacks.find(id);
    if (it == callbacks.end()) return;  // cancelled after the transfer finished
    // The callback leaves the map before it runs, so it can start or cancel requests without
    // disturbing the entry in use.
    Callback onDone = std::move(it->second);
    callbacks.erase(it);
    if (onDone) onDone(response);
}

void HttpClientCore::MarkAnswered(uint64_t id) {
    std::lock_guard lock(mutex);
    answered.insert(id);
}

void HttpClientCore::Run() {
    CURLM* m = static_cast<CURLM*>(multi);
    std::unordered_map<uint64_t, std::unique_ptr<Transfer>> transfers;
    auto remove = [&](uint64_t id) {
        const auto it = transfers.find(id);
        if (it == transfers.end()) return;
        curl_multi_remove_handle(m, it->second->easy);
        transfers.erase(it);
    };
    for (;;) {
        std::vector<std::pair<uint64_t, HttpRequest>> started;
        std::vector<uint64_t> cancelled;
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
            // The lists are swapped out so that the lock is not held while transfers are prepared
            // and run.
            started.swap(starting);
            cancelled.swap(cancelling);
        }
        // Starts come before cancels: an id in both lists is added and then removed. In the other
        // order the cancel would find nothing and the request would run.
        for (auto& [id, request] : started) {
            auto transfer = std::make_unique<Transfer>();
            transfer->id = id;
            transfer->request = std::move(request);
            if (!transfer->Prepare() || curl_multi_add_handle(m, transfer->easy) != CURLM_OK) {
                transfer->response.result = HttpResult::NetworkError;
                transfer->response.error = "cannot start the request";
                MarkAnswered(id);
                queue.Post([core = weak_from_this(), id, response = std::move(transfer->response)] {
                    if (auto self = core.lock()) self->Deliver(id, response);
                });
                continue;
            }
            transfers.emplace(id, std::move(transfer));
        }
        // A request can be cancelled before the worker has seen it start; it then never starts.
        for (uint64_t id : cancelled) remove(id);

        int running = 0;
        curl_multi_perform(m, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->Finish(message->data.result);
            // Marked before posting: otherwise Deliver could erase the id first, and the late mark
            // would stay in the set for good.
            MarkAnswered(transfer->id);
            queue.Post(
                [core = weak_from_this(), id = transfer->id, response = std::move(transfer->response)] {
                    // The weak pointer lets a response that arrives after the core's end fall
                    // away. The locked one keeps the core alive until the callback returns, even
                    // if the callback destroys the client.
                    if (auto self = core.lock()) self->Deliver(id, response);
                });
            // Must come last: it frees the transfer, and taking the handle off the multi ends the
            // life of the message too.
            remove(transfer->id);
        }
        // Sleeps until a socket is ready, a wake-up comes or a second has passed. A wake-up sent
        // just before the call is not lost; it makes the poll return at once.
        curl_multi_poll(m, nullptr, 0, 1000, nullptr);
    }
    // Transfers still under way at the stop end here without a response being posted.
    for (auto& [id, transfer] : transfers) curl_multi_remove_handle(m, transfer->easy);
}

}  // namespace bw::engine
