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

    // True when the SDK will run no fetch in this run (its analytics service was left off: the player did
    // not allow personalised data), so that nobody waits for a fetch that never comes.
    bool RemoteConfigLeftOff() const { return leftOff; }
    // Raised once, when the SDK learns that it runs no fetch in this run.
    engine::Signal<>& OnRemoteConfigLeftOff() { return onRemoteConfigLeftOff; }

    // Sets both flags and raises OnRemoteConfigFetched. Only the first report of a run counts: the
    // flags describe the first fetch, and listeners are promised a single call.
    void ReportRemoteConfigFetched(bool status);
    // Sets RemoteConfigLeftOff and raises its event, once, unless a fetch was already reported.
    void ReportRemoteConfigLeftOff();

private:
    bool fetched = false;
    bool fetchStatus = false;
    bool leftOff = false;
    engine::Signal<bool> onRemoteConfigFetched;
    engine::Signal<> onRemoteConfigLeftOff;
};

}  // namespace bw::platform
