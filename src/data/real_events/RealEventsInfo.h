#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/real_events/RealEventInfo.h"
#include "engine/assets/Asset.h"
#include "framework/infos/IScriptableInfo.h"

namespace bw {

// Every real event; the id cache is rebuilt when the asset is enabled (the first record of an id wins).
class RealEventsInfo final : public engine::Asset, public IScriptableInfo<RealEventInfo, const RealEventId*> {
public:
    const InfoList* Infos() const override { return &realEventInfos; }
    const std::optional<InfoCache>& NamedInfos() const override { return namedInfos; }
    void SetNamedInfos(std::optional<InfoCache> value) override { namedInfos = std::move(value); }
    // The records that the id cache keeps, in authored order.
    std::vector<RealEventInfo*> NamedInfosInOrder() const;

    void Fields(engine::FieldVisitor& v) override { v("realEventInfos", realEventInfos); }

protected:
    void OnEnable() override;

private:
    InfoList realEventInfos;
    std::optional<InfoCache> namedInfos;
};

}  // namespace bw
