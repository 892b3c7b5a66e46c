/*
 * Finds the presentation of a location event by id or by name with a linear scan, and picks the
 * argument of its closing line.
 */
#include "data/location_events/LocationEventsModalUIInfo.h"

#include "engine/text/Culture.h"
#include "engine/text/TextCase.h"

namespace bw {

std::string LocationEventModalUIInfo::GetRemainderArgument() const {
    if (paramId) return engine::TextCase::ToLower(paramId->Name(), engine::Culture::Invariant());
    if (unitsGroups) return unitsGroups->ToLocalizationId();
    return {};
}

bool LocationEventsModalUIInfo::TryGetInfo(const LocationEventId* id,
                                           const LocationEventModalUIInfo*& info) const {
    info = nullptr;
    // Without this check a null id would match a record whose own id is unset.
    if (!id) return false;
    for (const auto& record : uiInfos) {
        if (record.Id() != id) continue;
        // Points into uiInfos, so it holds only while that vector is unchanged.
        info = &record;
        return true;
    }
    return false;
}

bool LocationEventsModalUIInfo::TryGetInfo(const std::string& name,
                                           const LocationEventModalUIInfo*& info) const {
    info = nullptr;
    for (const auto& record : uiInfos) {
        if (!record.Id() || record.Id()->Name() != name) continue;
        info = &record;
        return true;
    }
    return false;
}

}  // namespace bw
