#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/InputLimits.h"

namespace bw::engine {

enum class HttpMethod { Get, Post };

// One HTTP request: a GET of an address, or a POST of a form (fields sent in order, URL-encoded).
struct HttpRequest {
    using FormFields = std::vector<std::pair<std::string, std::string>>;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    FormFields form;
    // The whole request must finish within this many seconds; 0 means no time-out. Fractions count: a
    // time-out of 0.5 s ends the request after half a second.
    double timeoutSeconds = 0;
    // A longer reply ends the request as a network error before more of it is kept.
    std::size_t maxBodyBytes = InputLimits::RemoteReply().maxBytes;

    static HttpRequest Get(std::string url, double timeoutSeconds = 0) {
        return {HttpMethod::Get, std::move(url), {}, timeoutSeconds};
    }
    static HttpRequest PostForm(std::string url, FormFields form, double timeoutSeconds = 0) {
        return {HttpMethod::Post, std::move(url), std::move(form), timeoutSeconds};
    }
};

}  // namespace bw::engine
