/*
 * Makes the texts of a money reward from the formatted amount and an optional translation. Title
 * and description share one lookup and differ in the key suffix.
 */
#include "core/rewards/MoneyRewardInfo.h"

#include "core/rewards/RewardInfoExtensions.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "foundation/ClassName.h"
#include "framework/localization/Localizator.h"

namespace bw {

// For a MoneyRewardInfo with currency "Soft" and suffix "_desc" the keys tried are
// "reward_money_soft_desc", then "reward_money_desc". The id comes from the object's dynamic type,
// so a derived kind gets keys of its own.
std::string MoneyRewardInfo::Localized(const std::string& suffix) const {
    const std::string formatted = GetSummary();
    const std::string id = RewardInfoExtensions::GetLocalizationId(*this);
    std::string currency = money ? money->Currency() : std::string();
    for (char& c : currency) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    std::string text;
    // The currency's own key goes first; the other order would let the general text hide it.
    if (Localizator::TryGet(id + "_" + currency + suffix, text) || Localizator::TryGet(id + suffix, text)) {
        try {
            return engine::CompositeFormat::Format(text, formatted);
        } catch (const std::exception& error) {
            // A translation with a broken placeholder still shows its words.
            engine::Log::Exception(error);
            return text;
        }
    }
    return formatted;
}

std::string MoneyRewardInfo::GetTitle() const {
    return Localized("");
}

std::string MoneyRewardInfo::GetSummary() const {
    return money ? money->Formatted() : std::string();
}

std::string MoneyRewardInfo::GetBonus() const {
    return FullClassName(typeid(*this)) + " no implemented GetBonus method";
}

std::string MoneyRewardInfo::GetDescription() const {
    return Localized("_desc");
}

}  // namespace bw
