/*
 * Finds an event's remote keys by walking the entries in order and comparing ids by address.
 */
#include "data/remote_balance/RemoteAggregateInfo.h"

namespace bw {

bool RemoteAggregateInfo::TryGet(const LocationEventId* eventId,
                                 const std::vector<std::string>*& keys) const {
    for (const LocationEventsAggregateInfo& entry : eventsAggregateInfos) {
        if (entry.eventId != eventId) continue;
        // Points into this asset, without copying.
        keys = &entry.remoteKeys;
        return true;
    }
    keys = nullptr;
    return false;
}

}  // namespace bw
