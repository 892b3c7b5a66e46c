#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/trade/TradeController.h"
#include "data/economy/ChestsInfo.h"
#include "data/economy/SkinInfo.h"
#include "data/economy/SkinsInfo.h"
#include "data/economy/SkinsSlot.h"
#include "foundation/Event.h"
#include "framework/random/ProbalityDistribution.h"
#include "framework/random/Randomizer.h"

namespace bw::engine {
class Container;
}

namespace bw {

// The player's skins: which are owned, which one each units group wears, how many each group has unlocked
// and which skin a chest gives. One for the whole game.
class SkinsController {
public:
    using GroupSkins = std::vector<std::pair<const SkinInfo*, std::shared_ptr<SkinsSlot::SkinData>>>;

    // Owns the initial skins selected (owned ones keep their state) and indexes the owned skins by group.
    SkinsController(SkinsSlot& slot, const SkinsInfo& skins);
    explicit SkinsController(engine::Container& container);

    // Owns the skin unselected; false (and an error logged) when it was owned already.
    bool TryUnlockSkin(const SkinInfo& skin);
    // Deselects every selected skin of the skin's group, then selects the skin when it is owned.
    void SelectedSkin(const SkinInfo& skin);
    // The first selected skin of the group; none when the group has no owned or no selected skin.
    const SkinInfo* TryGetGroupSkin(const UnitsGroup* group) const;
    int32_t GetGroupUnlockCount(const UnitsGroup* group) const;
    bool IsUnlockedSkins(const SkinInfo& skin) const;
    bool CheckIsUnLockedAllSkins() const;

    // Every skin by group, each group's skins in the order of all skins, the groups in the groups' order.
    std::vector<std::pair<const UnitsGroup*, std::vector<const SkinInfo*>>> GetSkins() const;
    // The skins not owned, in the order of all skins; the filtered forms keep one rarity, group or list of
    // rarities.
    std::vector<const SkinInfo*> GetLockedSkins() const;
    std::vector<const SkinInfo*> GetLockedSkins(const RarityId* rarity) const;
    std::vector<const SkinInfo*> GetLockedSkins(const UnitsGroup* group) const;
    std::vector<const SkinInfo*> GetLockedSkins(const std::vector<const RarityId*>& rarities) const;
    std::vector<const SkinInfo*> GetRaritySkins(const RarityId* rarity) const;
    std::vector<const SkinInfo*> GetRaritySkins(const std::vector<const RarityId*>& rarities) const;
    // For every owned id, the first skin of that id.
    std::vector<const SkinInfo*> GetUnlockedSkins() const;
    bool CheckIsExistLockedSkinsByRarity(const RarityId* rarity) const;

    // The locked skin a chest of these outcomes gives: a locked skin of the drawn rarity, else of its
    // neighbour, else of any rarity the chest can give; none when the chest can give nothing.
    const SkinInfo* TryGetRandomReward(const std::vector<ChestRewardInfo>& rewards);
    // Whether some locked skin is left for a chest of these outcomes to give.
    bool CanGiveReward(const std::vector<ChestRewardInfo>& rewards) const;
    // Sells a chest: nothing is paid when it can give nothing; once paid, its skin is unlocked and handed
    // to `opened`, and the price is given back should no skin be left to give.
    bool TryOpenChest(const BaseChestInfo& chest, TradeController& trade,
                      std::function<void(const SkinInfo&)> opened);
    // Delivers a chest paid with `price`: its skin is unlocked and handed to `opened`; when no skin is left
    // to give, the error is logged and a price in a game currency is given back (real money and videos
    // cannot be). False when nothing was unlocked.
    bool DeliverPaidChest(const BaseChestInfo& chest, TradeController& trade, const IMoney* price,
                          const std::function<void(const SkinInfo&)>& opened);
    // In the order of the rarities, the one just before the given one; for the first the second; none when
    // the rarity is not listed.
    static const RarityId* GetSkinNewRarity(const RarityId* rarity);

    Event<const SkinInfo&> OnUnlockedSkin;
    Event<const SkinInfo&> OnDeselectedSkin;
    Event<const SkinInfo&> OnSelectedSkin;

private:
    void Index(const SkinInfo& skin, std::shared_ptr<SkinsSlot::SkinData> data);
    // The rarities a chest of these outcomes may give: theirs and their neighbours, without repeats.
    static std::vector<const RarityId*> ReachableRarities(const std::vector<ChestRewardInfo>& rewards);
    template <class Keep>
    std::vector<const SkinInfo*> Filter(Keep keep) const;

    SkinsSlot& slot;
    const SkinsInfo& skins;
    std::map<const UnitsGroup*, GroupSkins> groupedSkins;
    std::map<const UnitsGroup*, int32_t> unlockCounts;

    // The picker of the last chest, over its outcomes.
    struct ChestPicker {
        explicit ChestPicker(const std::vector<ChestRewardInfo>& rewards);
        std::vector<const ChestRewardInfo*> outcomes;
        ProbalityDistribution<const ChestRewardInfo*> distribution{outcomes};
        Randomizer<const ChestRewardInfo*> randomizer{outcomes, distribution};
    };
    std::unique_ptr<ChestPicker> picker;
};

}  // namespace bw
