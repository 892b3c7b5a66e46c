#pragma once

#include <memory>
#include <optional>

#include "data/profiles/IntentInfo.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"
#include "framework/infos/IScriptableInfo.h"

namespace bw {

// Every intent record, looked up by id through a cache rebuilt when the asset is enabled.
class IntentsInfo final : public engine::Asset, public IScriptableInfo<IntentInfo, const IntentId*> {
public:
    IntentsInfo() = default;
    // A ready asset over the given records.
    explicit IntentsInfo(InfoList intents);

    const InfoList* Infos() const override { return &intents; }
    const std::optional<InfoCache>& NamedInfos() const override { return namedInfos; }
    void SetNamedInfos(std::optional<InfoCache> value) override { namedInfos = std::move(value); }

    // False (and none) for an id without record.
    bool TryGet(const IntentId* id, const IntentInfo*& info) const;

    void Fields(engine::FieldVisitor& v) override { v("intents", intents); }

protected:
    void OnEnable() override;

private:
    InfoList intents;
    std::optional<InfoCache> namedInfos;
};

}  // namespace bw
