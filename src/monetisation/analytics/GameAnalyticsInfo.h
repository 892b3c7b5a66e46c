#pragma once

#include "data/AnalyticsInfo.h"
#include "data/schedule/JobId.h"
#include "data/supplies/ItemId.h"
#include "data/units/UnitsGroup.h"

namespace bw {

// The game's analytics settings: beside the base's, the groups of special guests and of staff, the daily
// jobs in which meals are cooked and eaten and clothes are made, and the item that counts as clothes.
class GameAnalyticsInfo final : public AnalyticsInfo {
public:
    const UnitsGroup* guestsSpecialGroup = nullptr;
    const UnitsGroup* staffGroup = nullptr;
    // Kept for the settings' authors; nothing reports it.
    const UnitsGroup* guestsGroup = nullptr;
    const JobId* foodProductionJob = nullptr;
    const JobId* foodConsumptionJob = nullptr;
    const JobId* clothProductionJob = nullptr;
    const ItemId* clothItem = nullptr;

    const UnitsGroup* GuestsSpecialGroup() const { return guestsSpecialGroup; }
    const UnitsGroup* StaffGroup() const { return staffGroup; }
    const UnitsGroup* GuestsGroup() const { return guestsGroup; }
    const JobId* FoodProductionJobId() const { return foodProductionJob; }
    const JobId* FoodConsumptionJobId() const { return foodConsumptionJob; }
    const JobId* ClothProductionJobId() const { return clothProductionJob; }
    const ItemId* ClothItemId() const { return clothItem; }

    void Fields(engine::FieldVisitor& v) override {
        AnalyticsInfo::Fields(v);
        v("guestsSpecialGroup", guestsSpecialGroup);
        v("staffGroup", staffGroup);
        v("guestsGroup", guestsGroup);
        v("foodProductionJob", foodProductionJob);
        v("foodConsumptionJob", foodConsumptionJob);
        v("clothProductionJob", clothProductionJob);
        v("clothItem", clothItem);
    }
};

}  // namespace bw
