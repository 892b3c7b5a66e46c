#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/trade/IMoney.h"
#include "data/economy/ChestId.h"
#include "data/profiles/RarityId.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"
#include "framework/random/IProbable.h"

namespace bw {

enum class ChestRewardType : int32_t { None = 0, Skin = 1 };

// One possible outcome of a chest: a skin of a rarity, with its probability (a chest's add up to 1).
class ChestRewardInfo final : public IProbable {
public:
    ChestRewardType RewardType() const { return rewardType; }
    const RarityId* Rarity() const { return rarity; }
    float Probability() const override { return probability; }
    int32_t Count() const { return count; }

    void Fields(engine::FieldVisitor& v) {
        v("rewardType", rewardType);
        v("rarity", rarity);
        v("probability", probability);
        v("count", count);
    }

private:
    ChestRewardType rewardType = ChestRewardType::None;
    const RarityId* rarity = nullptr;
    float probability = 0;
    int32_t count = 1;
};

// A chest: its possible outcomes, id, icon and price (the remote balance may change the amount).
class BaseChestInfo : public engine::IReflected {
public:
    const std::vector<ChestRewardInfo>& RewardsInfo() const { return rewardsInfo; }
    const ChestId* Id() const { return id; }
    const std::string& ChestIcon() const { return chestIcon; }
    const IMoney* Price() const { return price.get(); }
    void UpdatePrice(double newValue) {
        if (price) price->SetAmount(newValue);
    }

    void Fields(engine::FieldVisitor& v) override;

private:
    std::vector<ChestRewardInfo> rewardsInfo;
    const ChestId* id = nullptr;
    std::string chestIcon;
    std::unique_ptr<IMoney> price;
};

// A chest of skins, with the texts that describe its odds.
class SkinChestInfo final : public BaseChestInfo {
public:
    // The chest id's localization id, its lower-case name.
    std::string GetAnalyticKey() const;
    using RewardsDescription = std::vector<std::pair<std::string, std::string>>;
    // Built on the first call and kept: per outcome in the chest's order, the localized name of its
    // rarity with the "guaranteed" text (a probability of 0.9 or more) or the drop-chance text with the
    // percentage; a rarity named twice keeps its first outcome.
    const RewardsDescription& GetRewardsDescription() const;

    void Fields(engine::FieldVisitor& v) override;

private:
    std::string guaranteedKey = "guaranteed";
    std::string dropChangeKey = "skin_drop_chance";
    mutable std::optional<RewardsDescription> rewardsDescription;
};

// Every chest of the game.
class ChestsInfo final : public engine::Asset {
public:
    // The first chest of that id; none when there is none.
    const BaseChestInfo* TryGetInfo(const ChestId* chestId) const;
    const std::vector<std::unique_ptr<BaseChestInfo>>& Chests() const { return chestsInfos; }
    std::vector<std::unique_ptr<BaseChestInfo>>& Chests() { return chestsInfos; }

    void Fields(engine::FieldVisitor& v) override { v("chestsInfos", chestsInfos); }

private:
    std::vector<std::unique_ptr<BaseChestInfo>> chestsInfos;
};

}  // namespace bw
