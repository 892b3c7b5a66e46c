#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/shop/BaseOfferUI.h"

namespace bw {

class ChestId;
class ChestsInfo;
class LocationEventConditionInfo;
class LocationEventId;
class SkinChestInfo;
class SkinsController;
class UnitsGroup;

// A staff group whose skins the offer looks at, with the location-event condition that makes the group
// count (only while its probability is above 0).
struct SkinPairEventConditionInfo {
    const UnitsGroup* group = nullptr;
    const LocationEventConditionInfo* conditionInfo = nullptr;

    const UnitsGroup* Group() const { return group; }
    const LocationEventConditionInfo* ConditionInfo() const { return conditionInfo; }
    void Fields(engine::FieldVisitor& v);
};

// An offer of a skin chest while some staff group has at most one unlocked skin and the location's events
// have happened as often as a remote key asks; without the key it never applies.
class SkinOfferUI : public BaseOfferUI {
public:
    std::string offerName;
    std::string groupId;
    std::string eventCountParamKey;
    const ChestId* chestId = nullptr;
    std::vector<const LocationEventId*> locationEventIds;
    std::vector<SkinPairEventConditionInfo> skinPairEvent;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    std::string OfferName() const override { return offerName; }
    bool TryGet(const OfferInfo*& offer) override;
    ModalData GetData() override;

    void UpdateCheckUnitGroups();

protected:
    void Start() override;

private:
    SkinsController* skinsController = nullptr;
    ChestsInfo* chests = nullptr;
    const SkinChestInfo* chestData = nullptr;
    std::optional<int32_t> requiredAmountEvents;
    std::vector<const UnitsGroup*> unitsGroups;
};

// The chest for real money or at a price.
class SkinBuyOfferUI final : public SkinOfferUI {};
class SkinPriceOfferUI final : public SkinOfferUI {};

}  // namespace bw
