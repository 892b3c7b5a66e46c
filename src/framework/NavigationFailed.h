#pragma once

#include <stdexcept>
#include <string>

namespace bw {

// Ends a navigation walk that cannot reach its destination: off the mesh, unreachable, or an urgent path
// that could not be set.
class NavigationFailed : public std::runtime_error {
public:
    explicit NavigationFailed(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace bw
