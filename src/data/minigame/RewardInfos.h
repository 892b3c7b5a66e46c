#pragma once

#include <memory>
#include <vector>

#include "core/rewards/MoneyRewardInfo.h"
#include "data/minigame/MiniGameIds.h"
#include "data/units/UnitId.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::minigame {

// What defeating a unit of a kind pays: a factor on the clinic's profit.
class UnitRewardInfo final {
public:
    const UnitId* ID() const { return id; }
    float Coefficient() const { return coefficient; }

    void Fields(engine::FieldVisitor& v) {
        v("id", id);
        v("coefficient", coefficient);
    }

private:
    const UnitId* id = nullptr;
    float coefficient = 0;
};

// What opening an object of a kind pays: a factor on the clinic's profit and, where set, crystals.
class InteractableRewardInfo final {
public:
    const InteractableId* ID() const { return id; }
    float Coefficient() const { return coefficient; }
    const MoneyRewardInfo* HardRewardInfo() const { return hardRewardInfo.get(); }

    void Fields(engine::FieldVisitor& v) {
        v("id", id);
        v("coefficient", coefficient);
        v("hardRewardInfo", hardRewardInfo);
    }

private:
    const InteractableId* id = nullptr;
    float coefficient = 0;
    std::shared_ptr<MoneyRewardInfo> hardRewardInfo;
};

// The in-play rewards of the mini-games.
class RewardInfos final : public engine::Asset {
public:
    const std::vector<UnitRewardInfo>& UnitRewardInfos() const { return unitRewardInfos; }
    const std::vector<InteractableRewardInfo>& InteractableRewardInfos() const {
        return interactableRewardInfos;
    }

    // The first record of that id; none when there is none.
    const UnitRewardInfo* TryGetUnitInfo(const UnitId* unitId) const;
    const InteractableRewardInfo* TryGetInteractableInfo(const InteractableId* id) const;
    // The first record's coefficient; 0 without a record.
    float GetCoefficient(const UnitId* unitId) const;
    float GetCoefficient(const InteractableId* id) const;

    void Fields(engine::FieldVisitor& v) override {
        v("unitRewardInfos", unitRewardInfos);
        v("interactableRewardInfos", interactableRewardInfos);
    }

private:
    std::vector<UnitRewardInfo> unitRewardInfos;
    std::vector<InteractableRewardInfo> interactableRewardInfos;
};

}  // namespace bw::minigame
