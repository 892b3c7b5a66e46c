/*
 * Keeps the player's skins on top of the saved slot and draws the skins that chests give. The slot
 * decides what is owned; the map of skins by group and the unlock counts are an index built in the
 * constructor and extended by each successful unlock. Selections are written to the slot's records
 * and read back through the index, which shares them. Opening a chest checks for a possible
 * reward, pays, and only then draws and unlocks.
 */
#include "data/economy/SkinsController.h"

#include <algorithm>
#include <string>

#include "core/trade/ITradeReactionBuilder.h"
#include "core/trade/MoneyAds.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"

namespace bw {

// The pointers lead into the given list, so it must outlive the draw. The distribution and the
// randomizer are built before this body runs, while the outcomes are still empty, and the draw
// relies on them seeing what the loop adds.
SkinsController::ChestPicker::ChestPicker(const std::vector<ChestRewardInfo>& rewards) {
    for (const auto& reward : rewards) outcomes.push_back(&reward);
}

SkinsController::SkinsController(SkinsSlot& slot, const SkinsInfo& skins) : slot(slot), skins(skins) {
    // This must come before the indexing loop, or initial skins owned here for the first time
    // would be missing from their groups.
    for (const SkinId* initial : skins.InitialSkins())
        if (initial) slot.TryOwn(initial->Name(), true);
    for (const SkinInfo* skin : skins.All())
        if (auto data = slot.OwnedSkins.Get(skin->Id())) Index(*skin, std::move(data));
}

SkinsController::SkinsController(engine::Container& container)
    : SkinsController(container.Resolve<SkinsSlot>(), container.Resolve<SkinsInfo>()) {}

// Call it once per newly owned skin: a second call would list the skin twice and count it twice.
// The first skin of a group creates both map entries, the count starting from zero.
void SkinsController::Index(const SkinInfo& skin, std::shared_ptr<SkinsSlot::SkinData> data) {
    groupedSkins[skin.Group()].emplace_back(&skin, std::move(data));
    ++unlockCounts[skin.Group()];
}

bool SkinsController::TryUnlockSkin(const SkinInfo& skin) {
    if (!slot.TryOwn(skin.Id(), false)) {
        engine::Log::Error("Skin " + skin.Id() + " already unlocked or not found");
        return false;
    }
    // Listeners run when the slot already owns the skin but the index does not yet hold it, so the
    // group's unlock count still has its old value inside a handler.
    OnUnlockedSkin.Raise(skin);
    Index(skin, slot.OwnedSkins.Get(skin.Id()));
    return true;
}

void SkinsController::SelectedSkin(const SkinInfo& skin) {
    if (auto found = groupedSkins.find(skin.Group()); found != groupedSkins.end()) {
        // The loop does not stop at the first hit, because several initial skins of one group can
        // all start selected. Selecting the skin already worn raises its deselection and then its
        // selection.
        for (const auto& [owned, data] : found->second) {
            if (!data->IsSelected()) continue;
            data->SetSelected(false);
            OnDeselectedSkin.Raise(*owned);
        }
    }
    if (auto data = slot.OwnedSkins.Get(skin.Id())) {
        data->SetSelected(true);
        OnSelectedSkin.Raise(skin);
    }
}

const SkinInfo* SkinsController::TryGetGroupSkin(const UnitsGroup* group) const {
    // Looking up with find keeps this query from adding an empty group to the map.
    const auto found = groupedSkins.find(group);
    if (found == groupedSkins.end()) return nullptr;
    for (const auto& [skin, data] : found->second)
        if (data->IsSelected()) return skin;
    return nullptr;
}

int32_t SkinsController::GetGroupUnlockCount(const UnitsGroup* group) const {
    const auto found = unlockCounts.find(group);
    return found == unlockCounts.end() ? 0 : found->second;
}

bool SkinsController::IsUnlockedSkins(const SkinInfo& skin) const {
    return slot.OwnedSkins.ContainsKey(skin.Id());
}

bool SkinsController::CheckIsUnLockedAllSkins() const {
    return GetLockedSkins().empty();
}

std::vector<std::pair<const UnitsGroup*, std::vector<const SkinInfo*>>> SkinsController::GetSkins() const {
    std::vector<std::pair<const UnitsGroup*, std::vector<const SkinInfo*>>> grouped;
    for (const SkinInfo* skin : skins.All()) {
        auto found = std::find_if(grouped.begin(), grouped.end(),
                                  [skin](const auto& entry) { return entry.first == skin->Group(); });
        if (found == grouped.end()) found = grouped.insert(grouped.end(), {skin->Group(), {}});
        found->second.push_back(skin);
    }
    // Skins without a group come first. Two null groups compare as equal, which the sort's strict
    // ordering requires, and neither null is dereferenced.
    std::stable_sort(grouped.begin(), grouped.end(), [](const auto& a, const auto& b) {
        if (!a.first || !b.first) return a.first == nullptr && b.first != nullptr;
        return a.first->CompareTo(*b.first) < 0;
    });
    return grouped;
}

template <class Keep>
std::vector<const SkinInfo*> SkinsController::Filter(Keep keep) const {
    std::vector<const SkinInfo*> kept;
    for (const SkinInfo* skin : skins.All())
        if (keep(*skin)) kept.push_back(skin);
    return kept;
}

std::vector<const SkinInfo*> SkinsController::GetLockedSkins() const {
    return Filter([this](const SkinInfo& skin) { return !IsUnlockedSkins(skin); });
}

std::vector<const SkinInfo*> SkinsController::GetLockedSkins(const RarityId* rarity) const {
    return Filter(
        [this, rarity](const SkinInfo& skin) { return skin.Rarity() == rarity && !IsUnlockedSkins(skin); });
}

std::vector<const SkinInfo*> SkinsController::GetLockedSkins(const UnitsGroup* group) const {
    return Filter(
        [this, group](const SkinInfo& skin) { return skin.Group() == group && !IsUnlockedSkins(skin); });
}

std::vector<const SkinInfo*> SkinsController::GetLockedSkins(
    const std::vector<const RarityId*>& rarities) const {
    // An empty list of rarities matches no skin, which is why a chest without outcomes can give
    // nothing.
    return Filter([this, &rarities](const SkinInfo& skin) {
        return std::find(rarities.begin(), rarities.end(), skin.Rarity()) != rarities.end() &&
               !IsUnlockedSkins(skin);
    });
}

std::vector<const SkinInfo*> SkinsController::GetRaritySkins(const RarityId* rarity) const {
    return Filter([rarity](const SkinInfo& skin) { return skin.Rarity() == rarity; });
}

std::vector<const SkinInfo*> SkinsController::GetRaritySkins(
    const std::vector<const RarityId*>& rarities) const {
    return Filter([&rarities](const SkinInfo& skin) {
        return std::find(rarities.begin(), rarities.end(), skin.Rarity()) != rarities.end();
    });
}

std::vector<const SkinInfo*> SkinsController::GetUnlockedSkins() const {
    std::vector<const SkinInfo*> unlocked;
    // The result follows the order of the slot's keys, not that of all skins, and an owned id that
    // no skin carries is left out.
    for (const std::string& id : slot.OwnedSkins.Keys()) {
        const auto& all = skins.All();
        const auto found =
            std::find_if(all.begin(), all.end(), [&id](const SkinInfo* skin) { return skin->Id() == id; });
        if (found != all.end()) unlocked.push_back(*found);
    }
    return unlocked;
}

bool SkinsController::CheckIsExistLockedSkinsByRarity(const RarityId* rarity) const {
    return !GetLockedSkins(rarity).empty();
}

// With rarities A, B, C in order, C gives B, B gives A, and A, having none before it, gives B. A
// list of one rarity has no neighbour to give.
const RarityId* SkinsController::GetSkinNewRarity(const RarityId* rarity) {
    const auto& all = RarityIds::All();
    const auto found = std::find(all.begin(), all.end(), rarity);
    if (found == all.end()) return nullptr;
    if (found == all.begin()) return all.size() > 1 ? all[1] : nullptr;
    return *(found - 1);
}

std::vector<const RarityId*> SkinsController::ReachableRarities(const std::vector<ChestRewardInfo>& rewards) {
    std::vector<const RarityId*> rarities;
    auto add = [&rarities](const RarityId* rarity) {
        if (rarity && std::find(rarities.begin(), rarities.end(), rarity) == rarities.end())
            rarities.push_back(rarity);
    };
    // With rarities A, B, C, an outcome of C alone reaches C and B; outcomes of A and B reach just
    // A and B, since repeats are dropped.
    for (const auto& reward : rewards) {
        add(reward.Rarity());
        add(GetSkinNewRarity(reward.Rarity()));
    }
    return rarities;
}

bool SkinsController::CanGiveReward(const std::vector<ChestRewardInfo>& rewards) const {
    return !GetLockedSkins(ReachableRarities(rewards)).empty();
}

const SkinInfo* SkinsController::TryGetRandomReward(const std::vector<ChestRewardInfo>& rewards) {
    if (rewards.empty()) return nullptr;
    picker = std::make_unique<ChestPicker>(rewards);
    const ChestRewardInfo* drawn = picker->randomizer.Pick();
    const RarityId* rarity = drawn ? drawn->Rarity() : nullptr;
    // Say B is drawn from A, B, C: if no skin of B is locked, A is tried instead.
    if (!CheckIsExistLockedSkinsByRarity(rarity)) rarity = GetSkinNewRarity(rarity);
    std::vector<const SkinInfo*> locked = GetLockedSkins(rarity);
    // Both rarities used up: rather than take the price for nothing, give what else the chest can give.
    if (locked.empty()) locked = GetLockedSkins(ReachableRarities(rewards));
    if (locked.empty()) return nullptr;
    return locked[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
}

bool SkinsController::TryOpenChest(const BaseChestInfo& chest, TradeController& trade,
                                   std::function<void(const SkinInfo&)> opened) {
    // The check precedes the payment, so a refused chest costs nothing and `opened` is not called.
    // True means the payment was started, not that a skin was given.
    if (!chest.Price() || !CanGiveReward(chest.RewardsInfo())) return false;
    std::shared_ptr<IMoney> price = chest.Price()->Clone();
    // The captured pointer keeps the cloned price alive until the payment succeeds. The chest, the
    // trade controller and this object are captured by reference or pointer and must live that
    // long too.
    trade.Pay(price.get())->OnSuccess([this, &chest, &trade, price, opened = std::move(opened)] {
        DeliverPaidChest(chest, trade, price.get(), opened);
    });
    return true;
}

bool SkinsController::DeliverPaidChest(const BaseChestInfo& chest, TradeController& trade,
                                       const IMoney* price,
                                       const std::function<void(const SkinInfo&)>& opened) {
    // The draw is made after the payment, against the skins locked now; other unlocks may have
    // used up the last one since the check in TryOpenChest.
    const SkinInfo* skin = TryGetRandomReward(chest.RewardsInfo());
    if (skin && TryUnlockSkin(*skin)) {
        if (opened) opened(*skin);
        return true;
    }
    const std::string name = chest.Id() ? chest.Id()->Name() : std::string();
    // The null test has to stay first, as the currency is read through the pointer.
    const bool refundable =
        price && price->Currency() != "Real" && price->Currency() != MoneyAds::CurrencyName;
    if (refundable) {
        engine::Log::Error("Chest " + name + " has no skin left to give; its price is given back");
        trade.Earn(price);
    } else {
        engine::Log::Error("Chest " + name + " has no skin left to give; its price " + MoneyText(price) +
                           " cannot be given back");
    }
    return false;
}

}  // namespace bw
