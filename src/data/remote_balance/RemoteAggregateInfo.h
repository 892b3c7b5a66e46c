#pragma once

#include <string>
#include <vector>

#include "data/location_events/LocationEventId.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// Per location event, the plain remote keys of its odds: the first key carries the probability, every
// further key the largest addition the situation makes to it.
class RemoteAggregateInfo final : public engine::Asset {
public:
    struct LocationEventsAggregateInfo {
        const LocationEventId* eventId = nullptr;
        std::vector<std::string> remoteKeys;

        void Fields(engine::FieldVisitor& v) {
            v("eventId", eventId);
            v("remoteKeys", remoteKeys);
        }
    };

    RemoteAggregateInfo() = default;
    explicit RemoteAggregateInfo(std::vector<LocationEventsAggregateInfo> infos)
        : eventsAggregateInfos(std::move(infos)) {}

    const std::vector<LocationEventsAggregateInfo>& EventsAggregateInfos() const {
        return eventsAggregateInfos;
    }
    // The keys of the event's first entry; false (and none) without one.
    bool TryGet(const LocationEventId* eventId, const std::vector<std::string>*& keys) const;

    void Fields(engine::FieldVisitor& v) override { v("eventsAggregateInfos", eventsAggregateInfos); }

private:
    std::vector<LocationEventsAggregateInfo> eventsAggregateInfos;
};

}  // namespace bw
