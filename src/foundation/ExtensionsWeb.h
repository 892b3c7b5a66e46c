#pragma once

#include <string>

#include "engine/net/HttpResponse.h"

namespace bw {

class ExtensionsWeb {
public:
    // The Content-Type of a finished download exactly as the server sent it; empty when it sent none.
    static std::string GetContentType(const engine::HttpResponse& download) { return download.contentType; }
};

}  // namespace bw
