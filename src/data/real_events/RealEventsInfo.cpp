/*
 * Rebuilds the id cache on enabling and lists the records it holds; before a cache exists the list
 * is empty.
 */
#include "data/real_events/RealEventsInfo.h"

#include "framework/infos/ScriptableInfoExtensions.h"

namespace bw {

void RealEventsInfo::OnEnable() {
    ScriptableInfoExtensions::Recache(*this);
}

std::vector<RealEventInfo*> RealEventsInfo::NamedInfosInOrder() const {
    std::vector<RealEventInfo*> records;
    if (!namedInfos) return records;
    for (const auto& record : realEventInfos) {
        if (!record || !record->Id()) continue;
        const auto found = namedInfos->find(record->Id());
        // Records that repeat an id find another record's address in the cache and are dropped
        // here.
        if (found != namedInfos->end() && found->second == record.get()) records.push_back(record.get());
    }
    return records;
}

}  // namespace bw
