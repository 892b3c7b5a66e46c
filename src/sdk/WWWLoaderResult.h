#pragma once

#include <cstdint>
#include <string>

namespace bw {

enum class WWWLoaderResultStatus : int32_t { Success = 0, Fail = 1 };

// How one request of the SDK ended: the reply's body on success, the error text on failure.
struct WWWLoaderResult {
    WWWLoaderResultStatus Status = WWWLoaderResultStatus::Fail;
    std::string Result;
};

}  // namespace bw
