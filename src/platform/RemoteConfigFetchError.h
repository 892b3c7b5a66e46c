#pragma once

#include <stdexcept>

namespace bw::platform {

// A fetch of the remote configuration that brought no document: no answer in time, an HTTP error, or a
// reply that is not a JSON object of keys.
class RemoteConfigFetchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace bw::platform
