#pragma once

#include <stdexcept>
#include <string>

namespace bw::engine {

// A service that cannot be resolved: missing, circular, destroyed or asked of a disposed scope.
class ResolutionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace bw::engine
