#pragma once

#include <stdexcept>
#include <string>

namespace bw::engine {

// Outside input (a saved file, a reply, a content file) that is larger or nested deeper than its reader
// allows. The message names the source and the bound.
class InputLimitError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace bw::engine
