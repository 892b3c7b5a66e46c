/*
 * Keeps active bonuses as saved names and resolves them through the Bonuses enumeration on every
 * query, so no pointer is stored. Adding and removing compare resolved bonuses, not strings.
 */
#include "data/economy/BonusesSlot.h"

#include <algorithm>

#include "data/economy/Bonuses.h"

namespace bw {

BonusDescriptor BonusDescriptor::Parse(std::string_view name) {
    const Bonus* bonus = nullptr;
    Bonuses::TryGet(name, bonus);
    return BonusDescriptor{bonus};
}

std::vector<BonusDescriptor> BonusesSlot::Bonuses() const {
    std::vector<BonusDescriptor> descriptors;
    descriptors.reserve(bonuses.size());
    for (const std::string& name : bonuses) descriptors.push_back(BonusDescriptor::Parse(name));
    return descriptors;
}

bool BonusesSlot::Contains(const BonusDescriptor& bonus) const {
    return bonus.Id && std::any_of(bonuses.begin(), bonuses.end(), [&](const std::string& name) {
               return BonusDescriptor::Parse(name) == bonus;
           });
}

bool BonusesSlot::TryAddBonus(const BonusDescriptor& bonus) {
    // The Contains check keeps the list free of duplicates.
    if (!bonus.Id || Contains(bonus)) return false;
    bonuses.push_back(bonus.ToString());
    SetDirty();
    // Raised last, so handlers already find the bonus in the list.
    OnBonusAdded.Raise(bonus);
    return true;
}

void BonusesSlot::RemoveBonus(const BonusDescriptor& bonus) {
    // Without this guard a descriptor of none could match saved names that no longer resolve and
    // erase them.
    if (!bonus.Id) return;
    const auto removed = std::erase_if(
        bonuses, [&](const std::string& name) { return BonusDescriptor::Parse(name) == bonus; });
    if (removed == 0) return;
    SetDirty();
    // Raised once, however many entries were erased.
    OnBonusRemoved.Raise(bonus);
}

}  // namespace bw
