#pragma once

#include <cstdint>
#include <vector>

#include "data/profiles/ProfileId.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// The card of one profile collected when its research completes: soft money for the kinds 1 and 3,
// crystals for any other; an amount of 0 or less pays the base amount of its kind.
class ProfileRewardInfo {
public:
    ProfileRewardInfo() = default;
    ProfileRewardInfo(const ProfileId* id, int32_t typeReward, float incomeReward, float crystalsReward)
        : id(id), typeReward(typeReward), incomeReward(incomeReward), crystalsReward(crystalsReward) {}

    const ProfileId* Id() const { return id; }
    int32_t TypeReward() const { return typeReward; }
    float IncomeReward() const { return incomeReward; }
    float CrystalsReward() const { return crystalsReward; }
    bool PaysSoftMoney() const { return typeReward == 1 || typeReward == 3; }

    void Fields(engine::FieldVisitor& v) {
        v("id", id);
        v("typeReward", typeReward);
        v("incomeReward", incomeReward);
        v("crystalsReward", crystalsReward);
    }

private:
    const ProfileId* id = nullptr;
    int32_t typeReward = 0;
    float incomeReward = 0;
    float crystalsReward = 0;
};

// The base amounts and the cards of every profile.
class ProfilesRewardInfo {
public:
    ProfilesRewardInfo() = default;
    ProfilesRewardInfo(float baseIncomeReward, float baseCrystalsReward, std::vector<ProfileRewardInfo> card)
        : baseIncomeReward(baseIncomeReward), baseCrystalsReward(baseCrystalsReward), card(std::move(card)) {}

    float BaseIncomeReward() const { return baseIncomeReward; }
    float BaseCrystalsReward() const { return baseCrystalsReward; }
    const std::vector<ProfileRewardInfo>& Card() const { return card; }

    // The first card of the profile; false (and none) without one, and for no profile.
    bool TryGetProfileReward(const ProfileId* profile, const ProfileRewardInfo*& reward) const;
    // The amount the card pays in its kind (soft money or crystals).
    float Amount(const ProfileRewardInfo& reward) const;

    void Fields(engine::FieldVisitor& v) {
        v("baseIncomeReward", baseIncomeReward);
        v("baseCrystalsReward", baseCrystalsReward);
        v("card", card);
    }

private:
    float baseIncomeReward = 0;
    float baseCrystalsReward = 0;
    std::vector<ProfileRewardInfo> card;
};

}  // namespace bw
