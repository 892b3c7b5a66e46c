/*
 * Looks up reward records by scanning each list in order and comparing id pointers, so the first
 * match wins. The coefficient getters build on those lookups and turn a missing record into 0,
 * which a caller cannot tell from a record that holds 0.
 */
#include "data/minigame/RewardInfos.h"

namespace bw::minigame {

const UnitRewardInfo* RewardInfos::TryGetUnitInfo(const UnitId* unitId) const {
    for (const UnitRewardInfo& info : unitRewardInfos) {
        if (info.ID() == unitId) return &info;
    }
    return nullptr;
}

const InteractableRewardInfo* RewardInfos::TryGetInteractableInfo(const InteractableId* id) const {
    for (const InteractableRewardInfo& info : interactableRewardInfos) {
        if (info.ID() == id) return &info;
    }
    return nullptr;
}

float RewardInfos::GetCoefficient(const UnitId* unitId) const {
    const UnitRewardInfo* info = TryGetUnitInfo(unitId);
    return info ? info->Coefficient() : 0.0f;
}

float RewardInfos::GetCoefficient(const InteractableId* id) const {
    const InteractableRewardInfo* info = TryGetInteractableInfo(id);
    return info ? info->Coefficient() : 0.0f;
}

}  // namespace bw::minigame
