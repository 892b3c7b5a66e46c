/*
 * Reads chest records, finds a chest by id and builds the odds text of a skin chest. The odds come
 * from the chest's reward list and the localized texts, and are cached in the chest after the
 * first request, so a later change of language or rewards does not alter them.
 */
#include "data/economy/ChestsInfo.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "framework/localization/Localizator.h"

namespace bw {

void BaseChestInfo::Fields(engine::FieldVisitor& v) {
    v("rewardsInfo", rewardsInfo);
    v("id", id);
    v("chestIcon", chestIcon);
    v("price", price);
}

void SkinChestInfo::Fields(engine::FieldVisitor& v) {
    BaseChestInfo::Fields(v);
    v("guaranteedKey", guaranteedKey);
    v("dropChangeKey", dropChangeKey);
}

std::string SkinChestInfo::GetAnalyticKey() const {
    return Id() ? Id()->ToLocalizationId() : std::string();
}

const SkinChestInfo::RewardsDescription& SkinChestInfo::GetRewardsDescription() const {
    if (rewardsDescription) return *rewardsDescription;
    rewardsDescription.emplace();
    for (const auto& reward : RewardsInfo()) {
        const std::string rarity =
            reward.Rarity() ? Localizator::Get(reward.Rarity()->ToLocalizationId()) : std::string();
        // Duplicates are judged by the localized text, not the id, so outcomes without a rarity
        // share one empty-named line.
        if (std::ranges::any_of(*rewardsDescription,
                                [&rarity](const auto& line) { return line.first == rarity; }))
            continue;
        std::string text;
        if (reward.Probability() >= 0.9f) {
            text = Localizator::Get(guaranteedKey);
        } else {
            text = Localizator::Get(dropChangeKey);
            try {
                // A probability of 0.25 is passed as 25. If formatting throws, the assignment
                // never happens and text keeps the unfilled translation.
                text = engine::CompositeFormat::Format(text, reward.Probability() * 100.0f);
            } catch (const std::exception& error) {
                // A translation with a broken placeholder still shows its words.
                engine::Log::Exception(error);
            }
        }
        rewardsDescription->emplace_back(rarity, std::move(text));
    }
    return *rewardsDescription;
}

const BaseChestInfo* ChestsInfo::TryGetInfo(const ChestId* chestId) const {
    for (const auto& chest : chestsInfos)
        if (chest && chest->Id() == chestId) return chest.get();
    return nullptr;
}

}  // namespace bw
