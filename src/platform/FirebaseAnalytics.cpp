/*
 * Latches the remote-configuration reports; flags are set before raising, so a listener that
 * reports again changes nothing.
 */
#include "platform/FirebaseAnalytics.h"

namespace bw::platform {

void FirebaseAnalytics::ReportRemoteConfigFetched(bool status) {
    if (fetched) return;
    fetched = true;
    fetchStatus = status;
    onRemoteConfigFetched.Raise(status);
}

void FirebaseAnalytics::ReportRemoteConfigLeftOff() {
    if (fetched || leftOff) return;
    leftOff = true;
    onRemoteConfigLeftOff.Raise();
}

}  // namespace bw::platform
