/*
 * Rebuilds the event catalogue's id cache on enabling and answers queries by scanning the list
 * itself, not the cache.
 */
#include "data/location_events/LocationEventsInfo.h"

#include "framework/infos/ScriptableInfoExtensions.h"

namespace bw {

void LocationEventsInfo::OnEnable() {
    ScriptableInfoExtensions::Recache(*this);
}

bool LocationEventsInfo::TryGetEvents(const JobId* jobId, std::vector<LocationEventInfo*>& events) const {
    events.clear();
    for (const auto& record : internalEventsInfo) {
        // Records without time info are skipped; a null jobId matches those whose time info names
        // no job.
        if (record && record->TimeInfo() && record->TimeInfo()->JobId() == jobId)
            events.push_back(record.get());
    }
    return true;
}

bool LocationEventsInfo::TryGetEvents(std::vector<LocationEventInfo*>& events) const {
    events.clear();
    for (const auto& record : internalEventsInfo) {
        if (record) events.push_back(record.get());
    }
    return true;
}

}  // namespace bw
