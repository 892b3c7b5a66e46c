#pragma once

#include <optional>
#include <vector>

#include "data/location_events/LocationEventInfo.h"
#include "data/schedule/JobId.h"
#include "engine/assets/Asset.h"
#include "framework/infos/IScriptableInfo.h"

namespace bw {

// The catalogue of location events; the id cache is rebuilt when the asset is enabled (the first record
// of an id wins).
class LocationEventsInfo final : public engine::Asset,
                                 public IScriptableInfo<LocationEventInfo, const LocationEventId*> {
public:
    const InfoList* Infos() const override { return &internalEventsInfo; }
    const std::optional<InfoCache>& NamedInfos() const override { return namedInfos; }
    void SetNamedInfos(std::optional<InfoCache> value) override { namedInfos = std::move(value); }

    // The records evaluated at the job, in catalogue order; true also when there is none.
    bool TryGetEvents(const JobId* jobId, std::vector<LocationEventInfo*>& events) const;
    // Every record, in catalogue order.
    bool TryGetEvents(std::vector<LocationEventInfo*>& events) const;

    void Fields(engine::FieldVisitor& v) override { v("internalEventsInfo", internalEventsInfo); }

protected:
    void OnEnable() override;

private:
    InfoList internalEventsInfo;
    std::optional<InfoCache> namedInfos;
};

}  // namespace bw
