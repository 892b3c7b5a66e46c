/*
 * Turns one bonus into the texts a reward shows: title, bare value and description. Each getter
 * picks a format string and hands it to the bonus's own Format, so the layout of the value stays
 * with the bonus kind.
 */
#include "data/economy/BonusRewardInfo.h"

#include <optional>

#include "framework/localization/Localizator.h"

namespace bw {
namespace {

const std::string None = "null";

// The localized short title, when the text exists.
std::optional<std::string> ShortTitle(const Bonus& bonus) {
    // A missing text gives nullopt, not an empty string, so Format can tell that no format was
    // supplied.
    std::string text;
    if (!Localizator::TryGet(bonus.ShortTitleId(), text)) return std::nullopt;
    return text;
}

}  // namespace

std::string BonusRewardInfo::GetTitle() const {
    if (!bonus) return None;
    // This local must outlive the Format call, because the string_view passed below points into
    // it.
    const auto format = ShortTitle(*bonus);
    return bonus->Format(format ? std::optional<std::string_view>(*format) : std::nullopt,
                         std::string_view());
}

std::string BonusRewardInfo::GetTitle(const engine::Color& color) const {
    if (!bonus) return None;
    const auto format = ShortTitle(*bonus);
    return bonus->Format(format ? std::optional<std::string_view>(*format) : std::nullopt, color);
}

std::string BonusRewardInfo::GetBonus() const {
    // A bare placeholder as the format adds no title wording around the value.
    return bonus ? bonus->Format(std::string_view("{0}"), std::string_view()) : None;
}

std::string BonusRewardInfo::GetBonus(const engine::Color& color) const {
    return bonus ? bonus->Format(std::string_view("{0}"), color) : None;
}

std::string BonusRewardInfo::GetDescription() const {
    if (!bonus) return None;
    // Unlike the titles, this lookup has no nullopt path: whatever Get returns becomes the format.
    const std::string format = Localizator::Get(bonus->ToLocalizationDescriptionId());
    return bonus->Format(std::string_view(format), std::string_view());
}

}  // namespace bw
