#pragma once

#include <stdexcept>
#include <string>

namespace bw::engine {

// A fault in a graph: a malformed asset when it is loaded, or a value of the wrong kind, a missing variable
// or a failed call while a flow runs (which then ends only that flow).
class GraphError : public std::runtime_error {
public:
    explicit GraphError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace bw::engine
