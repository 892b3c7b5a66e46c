#pragma once

#include <string>

namespace bw::engine {

// How a request ended. A network error means no HTTP answer arrived (refused, unreachable, broken off,
// timed out); an HTTP error means the server answered with a status of 400 or above.
enum class HttpResult { Success, NetworkError, TimedOut, HttpError };

const char* ToString(HttpResult result);

struct HttpResponse {
    HttpResult result = HttpResult::NetworkError;
    long status = 0;    // the HTTP status; 0 when no answer arrived
    std::string error;  // empty on success: the network error, or the status line ("HTTP/1.1 404 Not Found")
    std::string contentType;  // the Content-Type header exactly as the server sent it; empty when absent
    std::string body;         // also kept for an HTTP error

    bool IsSuccess() const { return result == HttpResult::Success; }
    bool IsNetworkError() const {
        return result == HttpResult::NetworkError || result == HttpResult::TimedOut;
    }
    bool IsHttpError() const { return result == HttpResult::HttpError; }
};

}  // namespace bw::engine
