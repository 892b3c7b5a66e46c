#pragma once

namespace bw::platform {

// The social SDK's own start-up state: it reports itself initialized once its analytics service has
// started it. Main thread only.
class FacebookSdk {
public:
    bool IsInitialized() const { return initialized; }
    void Initialize() { initialized = true; }

private:
    bool initialized = false;
};

}  // namespace bw::platform
