#pragma once

#include "engine/core/Signal.h"

namespace bw::platform {

// The SDK's word on its own first remote-configuration fetch of the run: whether it has ended, how it
// ended, and the notification raised once when it does. Whoever runs that fetch reports it here; readers
// only look. Main thread only.
class FirebaseAnalytics {
public:
    // True once the first fetch-and-activate of the run has ended, whether it succeeded or failed.
    bool RemoteConfigFetched() const { return fetched; }
    // The result of that fetch-and-activate: false when it failed (and before it ended).
    bool RemoteConfigFetchStatus() const { return fetchStatus; }
    // Raised once, right after both flags are set, with the result.
    engine::Signal<bool>& OnRemoteConfigFetched() { return onRemoteConfigFetched; }

    // Sets both flags and raises OnRemoteConfigFetched. Only the first report of a run counts: the
    // flags describe the first fetch, and listeners are promised a single call.
    void ReportRemoteConfigFetched(bool status);

private:
    bool fetched = false;
    bool fetchStatus = false;
    engine::Signal<bool> onRemoteConfigFetched;
};

}  // namespace bw::platform
